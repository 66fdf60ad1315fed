/*
 * Plays whole sequences of commands against a gateway listening on a socket, and checks that
 * client and server arrive at the same totals. The constructor logs in and loads a new account. A
 * step then changes the model first, as a window would, and sends the matching command;
 * expectReloadAgrees loads the player again and compares. Time on the server moves just through
 * wait, and edit changes the account behind the client's back.
 */
#include "CommandFixture.h"
#include "game/achieve/AchievementManager.h"
#include "game/business/UserActionManager.h"
#include "game/business/battle/BattleCommands.h"
#include "game/business/building/TrainingCommands.h"
#include "game/business/pay/PaymentProxyCommand.h"
#include "game/business/quest/QuestCommands.h"
#include "game/business/user/GemCommands.h"
#include "game/business/user/LoginCommands.h"
#include "game/model/PlayerBarrackBuilding.h"
#include "game/model/PlayerGarbage.h"
#include "game/model/PlayerOutputBuilding.h"
#include "game/model/PlayerTownBuilding.h"
#include "game/model/PlayerWorkerBuilding.h"
#include "gateway/Gateway.h"
#include "gateway/GatewayServer.h"
#include "platform/time/Clock.h"
#include "platform/value/Convert.h"
#include "platform/value/Json.h"
#include "services/config/AppConfig.h"
#include "services/config/ContentFile.h"
#include "services/utils/DateUtil.h"
#include "services/utils/GameLog.h"

#include <fmt/core.h>

#include <atomic>

namespace tavrenn::test {
namespace {

using enum BuildingStatus;

constexpr const char* WORKMAN = "910101";

/// The client's commands against the real gateway on a real socket. Each test does to the model
/// what the windows and managers do, and then checks that the server has come to the same totals.
struct OverHttp : CommandFixture {
    /// The server's clock is an hour ahead of the device's.
    static constexpr double SKEW = HOUR;

    OverHttp() {
        // Both settings are read before the login. The server is a member, so it is built by now
        // and its address is known.
        AppConfig::env().populate(readFile(builtInFile("game_env")).value());
        AppConfig::game().populate(readFile(builtInFile("game_setting")).value());
        GameLog::setConsole([](GameLog::Level level, const std::string& line) {
            // An error line logged anywhere during a test fails it, even if the totals agree.
            EXPECT_NE(level, GameLog::Level::Error) << line;
        });
        useGateway(server.url());
        send<UserLoginCommand>(nullptr);
        reload();
    }

    void reload() { send<LoadGameCommand>(nullptr); }

    void wait(double milliseconds) {
        skip(milliseconds);
        // Taken from the device's clock after the skip, so the server stays exactly one hour
        // ahead. Time that passes through run or settle does not reach the server until the next
        // wait.
        serverTime = deviceTime() + SKEW;
    }

    static std::string totals() {
        // The troops are counted through the player's entry for this one kind, which must exist.
        return fmt::format("{} coin, {} oil, {} gems, {} troops", player().coin(), player().oil(),
                           player().points(), player().getPlayerPetById(WORKMAN)->number());
    }

    /// The totals must have changed since the last load, and a new one must confirm them.
    void expectReloadAgrees(const char* after) {
        settle();
        const std::string held = totals();
        // The exchange stores the new totals and returns the old ones, so this fails when the step
        // changed nothing. Without it, a command that neither side carried out would pass as
        // agreement.
        EXPECT_NE(held, std::exchange(confirmed, held)) << after;
        // Buildings fetched earlier belong to the player before this load, so look them up again
        // by data id.
        reload();
        EXPECT_EQ(totals(), held) << after;
        EXPECT_EQ(above->log, "") << after;
    }

    void edit(const std::function<void(gateway::Account&)>& change) {
        // The change is made on the server alone; the reload brings it to the client. The new
        // totals then become the baseline, so the edit itself does not count as the change that
        // the next check asks for.
        gateway.editAccount(USER, change);
        reload();
        confirmed = totals();
    }

    static Ref<PlayerBuilding> first(const std::string& itemid) {
        return player().getBuildingsByItemId(itemid).at(0);
    }

    /// Returns the data id of the new building.
    int buy(const std::string& itemid, GridPoint cell) {
        const auto building = newBuilding(itemid);
        UserActionManager::getInstance().moveBuilding(building, cell);
        // Takes the price from the model. The command that follows only tells the server, so
        // leaving this out would make the totals differ.
        EXPECT_TRUE(building->shopItem()->doBuy());
        send<BuyBuildingCommand>(building->shopItem()->id, building, cell);
        // The id comes with the server's reply, and send has waited for that.
        return building->dataid();
    }

    void upgrade(const Ref<PlayerBuilding>& building) {
        // Paid before the command goes out, as the cost is read from the building at its present
        // level.
        objects().changeResources(
            {{BuildingUpgrade::getCostType(*building), -BuildingUpgrade::getCostNum(*building)}});
        send<UpgradeBuildingCommand>(building);
    }

    void speedUp(const Ref<PlayerBuilding>& building, BuildingStatus job,
                 const TimePeriod& period) {
        // Calculated once and used for both the price and the command, so client and server charge
        // for the same number of seconds.
        const int secondsLeft = toInt(period.timeLeft() / 1000);
        objects().changeResources(
            {{Resource::Points, -objects().getSpeedUpCostByLeftTime(secondsLeft)}});
        send<SpeedUpWorkerCommand>(building, secondsLeft, job);
    }

    /// Spends all of a resource, and gems for the rest of a price.
    static void payWithGems(Resource resource, int price) {
        // With 10 coin and a price of 250, all 10 go and gems pay for the other 240. The price
        // must be above what is owned, or there is no shortfall to convert.
        const int owned = player().amountOf(resource);
        objects().changeResources(
            {{resource, -owned},
             {Resource::Points, -GameObjectManager::coinOrOil2Cash(price - owned, resource)}});
    }

    static std::string deploy(int count) {
        for (int troop = 0; troop < count; ++troop) {
            // Takes one troop from the model per round. The text returned reports the same count
            // to the server, such as [{"itemid":"910101","count":3}].
            player().updatePetNumberByDataId(WORKMAN);
        }
        return toJson(Value::list({Value::object({{"itemid", WORKMAN}, {"count", count}})}));
    }

    // The order of these members matters: the gateway's clock reads this value and the server uses
    // the gateway, so each is built after what it needs and destroyed before it. Atomic, because
    // the gateway may read it while a test sets it.
    std::atomic<double> serverTime = START_TIME + SKEW;
    // The secrets match those of the session, without which signatures would not agree. The fixed
    // seed makes the random choices repeat.
    gateway::Gateway gateway{{.databaseFile = databaseFile(),
                              .dataDir = dataDir() + "/server",
                              .secrets = {SIGNING_KEY, LOG_SALT},
                              .clock = [this] { return serverTime.load(); },
                              .seed = 1}};
    gateway::GatewayServer server{gateway};
    std::string confirmed;
};

TEST_F(OverHttp, ANewPlayerBuysUpgradesSpeedsUpCancelsAndHarvests) {
    EXPECT_EQ(GameSession::activeSession().isNewUser, 1);
    EXPECT_NEAR(DateUtil::serverNow(), serverTime, SECOND);
    EXPECT_EQ(player().beAttackedLogs().size(), 1U);
    // Sets the baseline by hand, since no edit or earlier check has done so.
    confirmed = totals();

    const int cannon = buy("240001", {24, 10});
    expectReloadAgrees("buying");
    const auto site = player().getBuildingByDataId(cannon);
    speedUp(site, ST_CONSTRUCTING, site->constructionTimePeriod());
    expectReloadAgrees("speeding up");
    upgrade(player().getBuildingByDataId(cannon));
    expectReloadAgrees("upgrading");
    // The test pays nothing back itself; the refund has to come from the command and match the
    // server's.
    send<StopWorker>(player().getBuildingByDataId(cannon));
    expectReloadAgrees("cancelling");

    upgrade(player().getBuildingByDataId(cannon));
    UserActionManager::getInstance().moveBuilding(player().getBuildingByDataId(cannon), {23, 9});
    // The server must have received the upgrade before its clock jumps, or the two hours would not
    // count towards it.
    settle();
    wait(2 * HOUR);
    // The change in totals here is the price of the second upgrade, paid before the wait.
    expectReloadAgrees("a finished upgrade");
    EXPECT_EQ(player().getBuildingByDataId(cannon)->level(), 2);
    // The move was made while the upgrade was running and must survive it.
    EXPECT_EQ(player().getBuildingByDataId(cannon)->gridX(), 23);

    for (const auto& producer : player().outputBuildings()) {
        // Credits the model at once and sends the harvests, which the settle inside the check
        // waits for.
        producer->startHarvest();
    }
    expectReloadAgrees("harvesting");
}

TEST_F(OverHttp, AHarvestKeepsWhatTheServerCollectedWhereTheStoragesDisagree) {
    const int cap = GameObjectManager::getInstance().getMaxLimitByProduceType(Resource::Coin);
    // The server's coin storage is full, so a harvest can collect nothing there.
    edit([cap](gateway::Account& account) { account.coin = cap; });
    wait(2 * HOUR);
    // As if coin spent here were still on its way to the server, whose storages are full.
    GameObjectManager::getInstance().changeResources({{Resource::Coin, -500}});
    const int before = player().coin();
    player().outputBuildings().front()->startHarvest();
    // The client has 500 coin less and therefore room, so it credits the harvest straight away.
    EXPECT_GT(player().coin(), before);
    settle();
    // The reply says that nothing was collected, so the credit is withdrawn and the client is back
    // where it stood.
    EXPECT_EQ(player().coin(), before);
}

TEST_F(OverHttp, GemsMakeUpForShortfallsAndBuyResourcesAndShields) {
    PaymentProxyCommand::doPayment(PaymentProxyCommand::getPayInfo().at(1));
    // Gives the payment time to go through; settle waits for commands alone.
    run(2 * SECOND);
    expectReloadAgrees("buying gems");
    EXPECT_GT(player().points(), 1650);

    // Too little for the cannon, so gems have to cover the rest.
    edit([](gateway::Account& account) { account.coin = 10; });
    const auto cannon = newBuilding("240001");
    payWithGems(Resource::Coin, cannon->shopItem()->coin_cost);
    send<StartConstructRegardlessLackResources>(cannon->shopItem()->id, cannon, GridPoint{24, 10});
    expectReloadAgrees("buying with gems");

    const auto hall = first(rules::TOWN_HALL_ID);
    payWithGems(BuildingUpgrade::getCostType(*hall), BuildingUpgrade::getCostNum(*hall));
    send<StartUpgradeRegardlessLackResources>(hall->dataid(), hall->type());
    expectReloadAgrees("upgrading with gems");

    // No price is taken from the model first: here the reply brings both the coin and the cost in
    // gems.
    send<BuySouceByPointsCommand>("502002");
    expectReloadAgrees("buying coin");
    send<BuyShieldByPointsCommand>("506001");
    EXPECT_TRUE(player().isShielded());
    expectReloadAgrees("buying a shield");

    // A gem spent on a command that is still queued behind the shield's stays spent.
    const ResourceChange price =
        GameObjectManager::getInstance().shopItemMap().at("Shield").at("506001").price();
    GameObjectManager::getInstance().changeResources({{Resource::Points, -1}});
    const int before = player().points();
    send<BuyShieldByPointsCommand>("506001", price);
    // The price is a negative change, hence the plus. With 1000 gems and a price of 50, the extra
    // gem leaves 999 and the shield 949. The server knows nothing of that gem and counts 950,
    // which must not be taken over.
    EXPECT_EQ(player().points(), before + price.at(0).num);
}

TEST_F(OverHttp, GarbageIsClearedATrapSoldAndAnAchievementClaimed) {
    edit([](gateway::Account& account) { account.base.find(1)->level = 2; });
    for (int round = 0; round < 3; ++round) {
        const int dataid = player().garbages().front()->dataid();
        send<RemoveGarbageCommand>(player().garbages().front());
        EXPECT_EQ(player().garbages().front()->status(), ST_RECYCLING);
        expectReloadAgrees("starting to clear");
        const auto garbage = as<PlayerGarbage>(player().getBuildingByDataId(dataid));
        // The first round ends the clearing with gems; the other two wait it out and then collect
        // the reward.
        if (round == 0) {
            speedUp(garbage, ST_RECYCLING, garbage->recycleTimePeriod().value());
        } else {
            wait(garbage->record().clean_time * SECOND);
            send<RemoveGarbageCommand>(garbage, RemoveGarbageCommand::Type::Reward);
        }
        // What lies under garbage is drawn, and may be nothing.
        confirmed.clear();
        // An empty baseline differs from any totals, so the first check passes even when nothing
        // was found, and the agreement after the reload is what counts.
        expectReloadAgrees("clearing");
        EXPECT_EQ(player().getBuildingByDataId(dataid), nullptr);
    }

    // Behind a purchase whose reply takes its gems, which the claim's total counts already, and
    // ahead of a shield paid at the tap, whose gems it does not count yet.
    make<PromotionAPICommand>()->execute();
    make<BuySouceByPointsCommand>("502002")->execute();
    make<GetAchieveRewardCommand>(AchievementManager::GARBAGE_CLEARED, 1)->execute();
    const ResourceChange price =
        GameObjectManager::getInstance().shopItemMap().at("Shield").at("506001").price();
    // All four commands are executed without settling in between, so that each is queued while the
    // earlier ones are still open.
    make<BuyShieldByPointsCommand>("506001", price)->execute();
    settle();
    EXPECT_EQ(AchievementManager::getInstance().getAchievementRewardLevel("4"), 1);
    expectReloadAgrees("claiming");

    const int trap = buy("270001", {24, 10});
    expectReloadAgrees("buying a trap");
    send<SellBuildingCommand>(trap, BuildingType::Bomb);
    expectReloadAgrees("selling");
}

TEST_F(OverHttp, TroopsAreTrainedAndFinishedForGems) {
    const int barrack = player().barrackBuildings().at(0)->dataid();
    // Negative, as it is a change: three troops at the price of one each.
    int oilChange = -3 * player().getPlayerPetById(WORKMAN)->oil_cost();
    objects().changeResources({{Resource::Oil, oilChange}});
    above->queues[barrack] = "910101:3";
    // The times are in seconds, while serverNow gives milliseconds.
    above->times[barrack] = DateUtil::serverNow() / 1000;
    send<ProducePetCommand>(barrack, oilChange);
    expectReloadAgrees("queueing");
    EXPECT_EQ(player().barrackBuildings().at(0)->producepets(), "910101:3");

    const int trainingSeconds = toInt(objects().getPetById(WORKMAN)->producetime);
    wait(trainingSeconds * SECOND);
    // One troop is finished after this wait, so it is added here and the queue drops from three to
    // two.
    player().addProducePet(WORKMAN);
    above->queues[barrack] = "910101:2";
    above->times[barrack] += trainingSeconds;
    // This command has nothing to do with training. The queues travel in the metadata of its
    // request, and that is how the server learns of the finished troop.
    send<CleanTombCommand>();
    expectReloadAgrees("a troop that another request reported");

    // Two troops are still in training, so the price covers twice the time of one.
    const int price = objects().getSpeedUpCostByLeftTime(2 * trainingSeconds);
    objects().changeResources({{Resource::Points, -price}});
    player().addProducePet(WORKMAN);
    player().addProducePet(WORKMAN);
    above->queues[barrack] = "";
    send<FinishProducePets>(barrack, price);
    expectReloadAgrees("finishing");
}

TEST_F(OverHttp, BothKindsOfBattleSpendTroopsOnceAndBringLoot) {
    edit([](gateway::Account& account) { account.coin = account.oil = 500; });
    // The loot, 40 oil and 60 coin, is credited here and reported below in the same order.
    // Starting from 500 leaves troops as the other thing that the battle costs.
    objects().changeResources({{Resource::Oil, 40}, {Resource::Coin, 60}});
    send<PveBattleLogCommand>(
        PveBattleLog{player().gameuid(), "1010101", deploy(3), R"([{"dataid": 1}])", 40, 60});
    EXPECT_EQ(player().pvelog()->entryOf(1010101).coin, 60);
    expectReloadAgrees("a campaign battle");

    // A player of its own, filled from the reply, so the active one is not touched.
    const auto opponent = make<Player>();
    objects().changeResources({{Resource::Coin, -objects().getPvpCostById(1)->cost}});
    // Holds a reference to a local, which is fine because send does not return before the command
    // has had its outcome.
    send<GetPvpInfoCommand>("", 0, [&](const Value& record) { opponent->applyRecord(record); });
    ASSERT_TRUE(opponent->getPlayerTownBuilding());
    // Reports 5 taken from the opponent's town hall, which matches the 5 coin credited to the
    // model below.
    const std::string hall = fmt::format(R"([{{"dataid": {}, "number": 5}}])",
                                         opponent->getPlayerTownBuilding()->dataid());
    objects().changeResources({{Resource::Coin, 5}});
    send<BattleLogCommand>(BattleLog{.defencelog = "{}",
                                     .attakinglog = "[]",
                                     .from = player().gameuid(),
                                     .to = opponent->gameuid(),
                                     .died = deploy(4),
                                     .destroy = hall,
                                     .time = MINUTE,
                                     .invadeCoin = hall});
    expectReloadAgrees("a battle against a player");
    EXPECT_GT(player().cup(), 0);
}

TEST_F(OverHttp, TheMapEditorsLayoutIsStored) {
    const int wall = buy("260001", {24, 10});
    send<MapEditCommand>(
        std::vector<MapEditCommand::Placed>{{first("240001"), {24, 7}}},
        std::vector<MapEditCommand::Placed>{{player().getBuildingByDataId(wall), {24, 12}}});
    // Moving costs nothing, so the totals could not show a difference. The positions are read
    // after a new load and therefore come from the server.
    reload();
    EXPECT_EQ(first("240001")->gridY(), 7);
    EXPECT_EQ(player().getBuildingByDataId(wall)->gridY(), 12);
}

} // namespace
} // namespace tavrenn::test
