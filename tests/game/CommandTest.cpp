/*
 * Checks what commands put into their requests and what they make of replies, against a scripted
 * server inside the process. A test sets entries, metadata or fate, usually after load has given
 * it a known player, then sends commands. Each request passes through serve, which records it
 * before building the reply, and sent turns the record into text. Expectations then cover three
 * things: the requests, the notices in the log and the state of the model.
 */
#include "CommandFixture.h"
#include "game/business/UserActionManager.h"
#include "game/business/battle/BattleCommands.h"
#include "game/business/building/TrainingCommands.h"
#include "game/business/pay/PaymentProxyCommand.h"
#include "game/business/quest/QuestCommands.h"
#include "game/business/user/GemCommands.h"
#include "game/business/user/LogCommands.h"
#include "game/business/user/LoginCommands.h"
#include "game/control/GameLoop.h"
#include "game/model/GameState.h"
#include "game/model/PlayerGarbage.h"
#include "game/model/PlayerOutputBuilding.h"
#include "game/model/PlayerWorkerBuilding.h"
#include "platform/amf/AmfPacket.h"
#include "platform/http/Transfer.h"
#include "platform/value/Json.h"
#include "rules/Signing.h"
#include "services/config/AppConfig.h"
#include "services/utils/DateUtil.h"

#include "services/utils/GameLog.h"
#include <fmt/core.h>

#include <gmock/gmock.h>

namespace tavrenn::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Texts = std::vector<std::string>;

// Tests spell out these figures: 100 coin, 200 oil, 30 points and data id 4 for the output
// building. Changing one here changes their expected results. The ids 2, 4 and 11 are taken; 9 is
// used for a building that does not exist.
constexpr const char* PLAYER_RECORD = R"({
    "gameuid": "g1", "updatetime": 1000000, "coin": 100, "oil": 200, "points": 30, "exp": 0,
    "workerBuildings": [{"dataid": 2, "itemid": "210001", "level": 1}],
    "outputBuildings": [{"dataid": 4, "itemid": "230002", "level": 1, "harvesttime": 990000}],
    "garbages": [{"dataid": 11, "itemid": "600001"}],
    "pets": [{"itemid": "910101", "number": 3}]})";

/// Commands in front of a server that answers each name with a given entry, and the others with
/// a success that has no data.
struct Commands : CommandFixture {
    Commands() {
        useGateway("http://gateway/");
        Transfers::instance().route("http://gateway/",
                                    [this](const HttpRequest& request) { return serve(request); });
    }

    RoutedReply serve(const HttpRequest& http) {
        // Recorded before the reply is built, so a request shows in sent even when its fate is to
        // get no answer.
        requests.push_back(decodePacket(*http.body).messages.at(0).body["request"]);
        Value response = Value::list();
        // One request may carry several commands, and the reply holds an entry for each in the
        // same order.
        for (const Value& call : requests.back()["data"].items()) {
            const std::string name = call["commandName"].toText();
            Value entry = entries.has(name) ? entries[name] : Value::object({{"status", 1}});
            // The name is added here, so scripted entries need not repeat it.
            entry.set("commandName", name);
            response.push(entry);
        }
        const Value body = Value::object({{"metadata", metadata}, {"response", response}});
        return {.body = encodePacket({.messages = {{"/0/onResult", "null", body}}}), .fate = fate};
    }

    void answer(const std::string& name, const std::string& dataJson) {
        // Wraps the data in a success. A refusal has to be written into entries directly, with its
        // own status.
        entries.set(name, Value::object({{"status", 1}, {"data", parseJson(dataJson).value()}}));
    }

    void load() {
        answer("LoadGame", PLAYER_RECORD);
        send<LoadGameCommand>(nullptr);
        // Dropped so that sent starts with the commands of the test itself. The scripted LoadGame
        // answer stays in place for later loads.
        requests.clear();
    }

    /// Each request so far, as its commands' names and parameters.
    Texts sent() const {
        Texts lines;
        for (const Value& request : requests) {
            // One line per request, not per command: commands that travel together are joined in
            // one line, so the number of lines tells how they were batched. Just the first
            // parameter is shown.
            lines.emplace_back();
            for (const Value& call : request["data"].items()) {
                lines.back() += call["commandName"].toText() + " " + toJson(call["params"].at(0));
            }
        }
        return lines;
    }

    Callback note(std::string word) {
        return [this, word] { above->log += word; };
    }

    Value entries;
    // Goes out with each reply. Log records repeat the 5000, and their token is hashed from it.
    Value metadata = Value::object({{"server_time", 5000}});
    RoutedReply::Fate fate = RoutedReply::Fate::Delivered;
    Value::List requests;
};

TEST_F(Commands, ALoginFillsTheSessionAndSendsItsRecordsWithoutLoggingSecrets) {
    // The handler shares ownership of the text, so a line logged after this body has ended still
    // has somewhere to go.
    const auto console = std::make_shared<std::string>();
    GameLog::setConsole([console](GameLog::Level, const std::string& line) { *console += line; });
    answer("Login",
           R"({"authcode": "918273645", "gameuid": 77, "isnew": 1, "version": {"code": 2}})");
    send<UserLoginCommand>(note("in"));

    EXPECT_EQ(above->log, "in");
    EXPECT_EQ(objects().gameVersion["code"], Value(2));
    // Four requests: the login itself, then three log records, each in a request of its own.
    EXPECT_THAT(sent(),
                ElementsAre(R"(Login {"snsname":"debugUserName","snsuerphoto":"","language":"cn"})",
                            HasSubstr("Init,5000,UserInit,time,16"), HasSubstr("User,5000,Login"),
                            HasSubstr("User,5000,Reg")));
    const Value& record = requests.back()["data"].at(0)["params"].at(0);
    // The token is the MD5 of the server time followed directly by the salt, here "5000" and "a
    // salt".
    EXPECT_EQ(record["token"].toText(), rules::md5Hex("5000a salt"));
    EXPECT_EQ(record["userInfo"].toText(),
              R"({"uid":"ann","gameuid":"77","version":"1.2","os":"Linux"})");
    // The reply gave the code as text, but requests carry it as a number.
    EXPECT_EQ(requests.back()["authcode"], Value(918273645));

    // Proves that the console was captured at all; with an empty text the checks for secrets below
    // would pass without meaning.
    EXPECT_THAT(*console, HasSubstr("Login"));
    for (const char* secret : {"918273645", SIGNING_KEY, LOG_SALT}) {
        EXPECT_THAT(*console, testing::Not(HasSubstr(secret)));
    }
}

TEST_F(Commands, AFullServerAndAShieldedOpponentSkipTheCompletion) {
    answer("Login", R"({"is_access": "1"})");
    answer("battle/GetPvpInfo", R"({"underprotected": "1"})");
    send<UserLoginCommand>(note("in"));
    send<GetPvpInfoCommand>("rival", 5, [this](const Value&) { above->log += "opponent"; });
    // Neither "in" nor "opponent" appears, so both completions were skipped. The shielded opponent
    // also sends the player home.
    EXPECT_EQ(above->log, "full shielded home ");
    // The refused login sends no log records after it, unlike a successful one.
    EXPECT_EQ(requests.size(), 2U);
}

TEST_F(Commands, ARepliesCountOfWhatWasTakenOrCollectedIsBelievedOnlyWhenItIsAnAmount) {
    // The player has 100 coin left after paying 10 for a search, or after being credited 10 for
    // a harvest.
    const std::pair<const char*, int> SEARCHES[]{{"-30", 80},       {"-10", 100},    {"50", 100},
                                                 {R"("-30")", 100}, {"-1e300", 100}, {"null", 100}};
    for (const auto& [coin, left] : SEARCHES) {
        load();
        answer("battle/GetPvpInfo",
               fmt::format(R"({{"gameuid": "g2", "accountChange": {{"coin": {}}}}})", coin));
        send<GetPvpInfoCommand>(nullptr, 10);
        EXPECT_EQ(player().coin(), left) << "search " << coin;
    }
    // The harvest was credited with 10 in advance. If the server collected 4, the surplus 6 is
    // taken back and 94 remain; 10 confirms the credit. Negative, huge or non-numeric counts leave
    // the credit alone.
    const std::pair<const char*, int> HARVESTS[]{
        {"4", 94}, {"10", 100}, {"-5", 100}, {"-2147483648", 100}, {"1e300", 100}, {"{}", 100}};
    for (const auto& [coin, left] : HARVESTS) {
        // Loads again in each round, so every case starts from 100 coin.
        load();
        answer("building/Harvest", fmt::format(R"({{"outputs": {{"coin": {}}}}})", coin));
        send<HarvestBuildingCommand>(player().outputBuildings().front(), 5,
                                     ResourceAmount{Resource::Coin, 10});
        EXPECT_EQ(player().coin(), left) << "harvest " << coin;
    }
}

TEST_F(Commands, ALoadSetsTheClockAndAppliesTheAccountAfterItsCompletion) {
    metadata.set("Account", Value::object({{"coin", 555}}));
    answer("LoadGame", PLAYER_RECORD);
    int coinAtCompletion = 0;
    send<LoadGameCommand>([&](const Ref<Player>& loaded) { coinAtCompletion = loaded->coin(); });

    // The completion still sees the 100 coin of the record; the 555 from the metadata replaces
    // them afterwards.
    EXPECT_EQ(coinAtCompletion, 100);
    EXPECT_EQ(player().coin(), 555);
    // The updatetime of the record, 1000000 seconds, sets the clock to 1e9 milliseconds. The 5000
    // in the metadata would have given a far earlier time.
    EXPECT_NEAR(DateUtil::serverNow(), 1e9, 100);
    EXPECT_THAT(sent(), ElementsAre(R"(LoadGame {"name":"你好"})", "LoadNecessary null"));
    EXPECT_THAT(device.analytics->events(), testing::Contains("game_action login_success"));
}

TEST_F(Commands, AReplyWithoutDataFailsTheLoadsAndChangesNothingElsewhere) {
    load();
    const Ref<Player> loaded = objects().activePlayer();
    const auto mine = player().outputBuildings().front();
    // With no entries left, each command gets a success without data.
    entries = {};
    send<UserLoginCommand>(note("in"));
    send<LoadGameCommand>(nullptr);
    send<GetPvpInfoCommand>("", 0, nullptr);
    // Login, load and opponent search cannot do without data, so each reports an error. The loaded
    // player stays active.
    EXPECT_EQ(above->log, "error error error ");
    EXPECT_EQ(objects().activePlayer(), loaded);

    int oilChange = 0;
    // Set in seconds and read back in milliseconds, hence the 7000 below. An upgrade that took a
    // time from the empty reply would overwrite it.
    mine->setUpdatetime(7);
    send<UpgradeBuildingCommand>(mine);
    send<StartUpgradeRegardlessLackResources>(4, BuildingType::Output);
    send<BuyBuildingCommand>("503001", mine, GridPoint{1, 1});
    send<HarvestBuildingCommand>(mine, 5);
    send<SpeedUpWorkerCommand>(mine, 5, BuildingStatus::ST_UPGRADING);
    send<StopWorker>(mine);
    send<RemoveGarbageCommand>(player().garbages().front(), RemoveGarbageCommand::Type::Reward);
    send<SellBuildingCommand>(9, BuildingType::Bomb);
    send<ProducePetCommand>(9, oilChange);
    send<PveBattleLogCommand>(PveBattleLog{});
    send<BuySouceByPointsCommand>("502001");
    send<BuyShieldByPointsCommand>("506001");
    send<CleanTombCommand>();
    send<GetAchieveRewardCommand>("1", 1);
    send<ActivityCommand>("activity_first_pay");
    send<PromotionAPICommand>();
    // Still the same three errors: none of the commands since then showed a dialog.
    EXPECT_EQ(above->log, "error error error ");
    EXPECT_EQ(std::tuple(player().coin(), player().oil(), player().points()),
              std::tuple(100, 200, 30));
    EXPECT_EQ(std::tuple(mine->dataid(), mine->updatetime(), mine->harvesttime()),
              std::tuple(4, 7000, 990000));
    EXPECT_TRUE(player().achievementArr().empty());
}

TEST_F(Commands, ARefusalShowsTheDialogThatFitsItExceptForLogRecords) {
    load();
    // Covers two forms of refusal: a status of 0, and a status of 1 whose data holds an error
    // code.
    entries = *parseJson(R"({"Log": {"status": 0}, "ReportEvent": {"status": 0, "errorCode": 3},
                             "building/Harvest": {"status": 1, "data": {"errorCode": 3}}})");
    const auto mine = player().outputBuildings().front();
    sendUserLog("Login");
    sendShellLog("LocalInit", 12.5);
    make<ServerLog>("action", "message")->execute();
    mine->startHarvest();
    // Counted before settle, while the harvest still waits for its reply.
    EXPECT_EQ(HarvestBuildingCommand::waitingCount(), 1);
    settle();

    EXPECT_EQ(above->log, "refresh error ");
    EXPECT_EQ(HarvestBuildingCommand::waitingCount(), 0);
    // A refusal has to end the waiting as well, or the building would go on expecting a reply.
    EXPECT_FALSE(mine->isAwaitingHarvestReply());
    // The 12.5 is cut to 12. The gameuid is 0 because this test loads a player without logging in,
    // and its quote is escaped because the user info is JSON inside a text.
    EXPECT_THAT(sent().at(1),
                testing::AllOf(HasSubstr("LocalInit,time,12"), HasSubstr(R"(gameuid\":0)")));
}

TEST_F(Commands, APurchasesMovesWaitForItsDataIdAndKeepTheirOrder) {
    load();
    answer("building/Buy", R"({"dataid": 30, "updatetime": 1000001.9})");
    UserActionManager& actions = UserActionManager::getInstance();
    const auto mine = newBuilding("230002");
    // -1 stands for a building that has no data id yet; the reply to the purchase must turn it
    // into 30.
    player().workerBuildings().front()->setBuildDataid(-1);
    actions.moveBuilding(mine, {1, 2});
    make<BuyBuildingCommand>("503001", mine, GridPoint{1, 2})->execute();
    actions.moveBuilding(mine, {3, 4});
    // The model moves at once, although the request for the move has to wait.
    EXPECT_EQ(mine->gridY(), 4);
    storeGameState(GameState::MAP_EDITE);
    // A move made in this state is not sent, so just two moves appear below.
    actions.moveBuilding(mine, {5, 6});
    settle();

    EXPECT_THAT(
        sent(),
        ElementsAre(
            R"(building/Buy {"itemid":"503001","itemtype":"Output","iso_x":1,"iso_y":2})",
            R"(building/Move {"dataid":30,"iso_x":1,"iso_y":2,"itemid":"230002","itemtype":"Output"})",
            HasSubstr(R"("dataid":30,"iso_x":3)")));
    EXPECT_EQ(player().workerBuildings().front()->build_dataid(), 30);
    // The updatetime of the reply, 1000001.9, becomes the harvest time without its fraction.
    EXPECT_EQ(as<PlayerOutputBuilding>(mine)->harvesttime(), 1000001);
}

TEST_F(Commands, TrainingOilIsReportedOnceAndOtherRequestsCarryTheQueues) {
    load();
    above->queues = {{-1, "unknown"}, {2, "910101:2"}};
    above->times = {{2, 99.5}};
    // Passed by reference: the first command reports -50, and the second, given the same variable,
    // reports 0. That way the oil is not charged twice.
    int oilChange = -50;
    send<ProducePetCommand>(2, oilChange);
    send<ProducePetCommand>(3, oilChange);
    send<FinishProducePets>(2, 4);

    EXPECT_THAT(
        sent(),
        ElementsAre(
            R"(building/ProducePets {"dataid":2,"producepets":"910101:2","producetime":99,"oil":-50,"updatePets":"910101:3"})",
            HasSubstr(R"("producepets":"","producetime":0,"oil":0)"),
            R"(building/FinishProducePets {"dataid":2,"checkmoney":4})"));
    // The position in the list is the data id, so building 2 comes third after two nulls. The
    // queue under -1 is left out.
    EXPECT_EQ(toJson(requests.back()["metadata"]["updateProducePet"]), R"([null,null,"910101:2"])");
}

TEST_F(Commands, TwoPurchasesUnderWayAreEachCreditedAndReported) {
    load();
    answer("NorvPay", R"({"status": "1", "points": 50})");
    PaymentProxyCommand& payments = PaymentProxyCommand::instance();
    payments.addEventListener(PaymentEvent::FINISHED_PAYMENT, &payments, note("finished "));
    payments.addEventListener(PaymentEvent::FAILED_PAYMENT, &payments, note("failed "));
    // The second purchase starts before the first has finished, so each must keep its own details.
    PaymentProxyCommand::doPayment({.id = 1, .redgemnum = 60, .cashnum = 0.99});
    PaymentProxyCommand::doPayment({.id = 3, .redgemnum = 300, .cashnum = 30});
    run(5 * SECOND);
    device.payment->setOutcome(PaymentStandIn::Outcome::Cancelled);
    PaymentProxyCommand::doPayment({.id = 2});
    run(5 * SECOND);

    // Two records for each paid purchase, which stay together although the purchases overlap, and
    // one for the cancelled payment.
    EXPECT_THAT(sent(),
                ElementsAre(HasSubstr("coin_id_60:"), HasSubstr(R"(ok","msg":"1::0.99::0.99::60")"),
                            HasSubstr("coin_id_300:"), HasSubstr(R"(ok","msg":"3::30::30::300")"),
                            HasSubstr("payPlix-failed")));
    EXPECT_EQ(above->log, "finished finished failed ");
    // 30 points plus 50 for each paid purchase. The credit is what the server answers, not the 60
    // and 300 gems that the purchases name.
    EXPECT_EQ(player().points(), 130);
    EXPECT_EQ(player().payNum(), 100);
}

TEST_F(Commands, TheTickSendsWhatWaitsAndSwitchesTheTimeOutsOn) {
    // Not synchronous and always under the same key, so a later value takes the place of one that
    // still waits.
    struct Setting : AbstractSynchronousAmfCommand, ISquashDataAmfCommand {
        explicit Setting(int level) : AbstractSynchronousAmfCommand("Set", level) {}
        bool isSynchronous() const override { return false; }
        std::string key() const override { return "volume"; }
        Value value() const override { return params().front(); }
    };
    AppConfig::game().populate("BATCH_SERVER_SEND_INTERVAL_MILLIS=2000");
    // The request arrives but is never answered, so it can end just by timing out.
    fate = RoutedReply::Fate::Silent;
    GameLoop::instance().start();
    make<Setting>(1)->execute();
    make<Setting>(2)->execute();
    run(1900);
    // 1900 ms is short of the 2000 ms interval, so nothing may have gone out.
    EXPECT_THAT(sent(), ElementsAre());
    // Long enough for the batch to leave and for its time-out to pass. Only the second value is
    // sent, and the silence ends in one error.
    run(31 * SECOND);
    EXPECT_THAT(sent(), ElementsAre("Set 2"));
    EXPECT_EQ(above->log, "error ");
}

} // namespace
} // namespace tavrenn::test
