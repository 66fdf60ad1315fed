/*
 * Plays whole battles and checks that the client and the server's account agree afterwards on
 * coins, troops, stars and prices. A test prepares the account before or after the launch, enters
 * a map from the attack window, lands troops and waits for the result. What happens meanwhile is
 * read from shared managers, such as the landed troops and the fight's records, so those checks
 * belong between entering the map and leaving it. Several tests then reload or restart, to see
 * that the outcome was stored and not just shown.
 */
#include "play/Battle.h"

#include "engine/iso/actions/CharacterSheet.h"
#include "game/business/pay/PaymentProxyCommand.h"
#include "game/control/GameController.h"
#include "game/control/area/IsoHeroManager.h"
#include "game/control/battle/FightController.h"
#include "game/model/GameObjectManager.h"
#include "game/view/gui/GUI.h"
#include "game/view/gui/battle/AttackedPlayerInfoUI.h"
#include "game/view/gui/battle/BattlePetsUI.h"
#include "game/view/iso/character/IsoHeroCharacter.h"
#include "game/view/popup/PopupManager.h"
#include "gateway/BaseGenerator.h"
#include "platform/clip/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "platform/value/Convert.h"
#include "rules/BattleMapInfo.h"
#include "services/sound/NorvSoundManager.h"

namespace tavrenn::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int FIRST_MAP = rules::BattleMapInfo::FIRST_MAP_ID;

const MovieClip& island(int number) {
    return dynamic_cast<MovieClip&>(*Battle::find("pve" + std::to_string(number)));
}

bool isOpen(const MovieClip& island) {
    return island.clip("pvebri")->visible();
}

// A star counts when its bright picture shows and its dark one does not, so a star with both
// visible is not counted.
int starsOn(const MovieClip& island) {
    int stars = 0;
    for (const std::string star : {"1", "2", "3"}) {
        if (island.clip("bristar" + star)->visible() && !island.clip("darstar" + star)->visible()) {
            ++stars;
        }
    }
    return stars;
}

const IsoHeroManager::Troops& troops() {
    return IsoHeroManager::instance().heros();
}

TEST_F(Battle, AStorageFinishedBehindTheAttackWindowCountsInTheBattle) {
    launch();
    // Holding the home building keeps its level readable after the map has changed to the
    // opponent's.
    const Ref<PlayerBuilding> storage = refOf(&building("GoldStorage"));
    tapBuilding(*storage);
    tapButton("upgrade");
    tapButton("confirm");
    tapButton("attack");
    passTime(HOUR);
    // The hour is long enough for the upgrade, yet the open window holds the level at 1. The rise
    // seen below therefore comes with entering the battle.
    ASSERT_EQ(storage->level(), 1);
    tapButton("attackIsland");
    waitForMap();
    EXPECT_EQ(storage->level(), 2);
}

/// A new player whose town hall is rising to level 2, with the attack window open.
class RisingHall : public Battle {
protected:
    // The upgrade starts before the window opens, so each test begins with the price of level 1 on
    // show and the rise still to come.
    void SetUp() override {
        launch();
        tapBuilding("Senate");
        tapButton("upgrade");
        tapButton("confirm");
        tapButton("attack");
    }

    // Reads the label on screen and not the model, so a price that was not redrawn is noticed.
    static int shownPrice() {
        return toInt(dynamic_cast<const TextField&>(*find("matchcost")).text());
    }
    static int priceAt(int hallLevel) {
        return GameObjectManager::getInstance().getPvpCostById(hallLevel)->cost;
    }
    // Compares the client's coins and the server's with the same sum, so a search charged on one
    // side only, or charged twice, fails.
    void expectSearchFor(int price) {
        const int coin = player().coin();
        tapButton("findMatch");
        waitForMap();
        EXPECT_EQ(player().coin(), coin - price);
        EXPECT_EQ(account().coin, coin - price);
    }
};

TEST_F(RisingHall, TheWindowShowsThePriceOfTheRisenHallAndASearchCostsThat) {
    EXPECT_EQ(shownPrice(), priceAt(1));
    passTime(HOUR);
    EXPECT_EQ(shownPrice(), priceAt(2));
    expectSearchFor(priceAt(2));
}

TEST_F(RisingHall, ATapJustAfterTheRiseShowsTheNewPriceBeforeTakingIt) {
    // Stops 500 ms before the rise. The 700 ms that follow end 200 ms after it.
    skip(building("Senate").upgradeTimePeriod().timeLeft() - 500);
    ASSERT_EQ(shownPrice(), priceAt(1));
    skip(700);
    const int coin = player().coin();
    tap(*find("findMatch"));
    // A single step shows the state right after the tap: the window still open, the new price on
    // it and no coin taken. It takes a second tap to start the search.
    step();
    EXPECT_TRUE(isWindowOpen());
    EXPECT_EQ(shownPrice(), priceAt(2));
    EXPECT_EQ(player().coin(), coin);
    expectSearchFor(priceAt(2));
}

TEST_F(RisingHall, ASearchThatTheServerPricesByTheRisenHallCostsWhatTheServerSays) {
    // With 100 ms left the client still shows the price of level 1 when the button is tapped,
    // while the server charges for level 2. The client must end with the server's figure, not with
    // its own subtraction.
    skip(building("Senate").upgradeTimePeriod().timeLeft() - 100);
    ASSERT_EQ(shownPrice(), priceAt(1));
    const int coin = player().coin();
    tapButton("findMatch");
    waitForMap();
    EXPECT_EQ(account().coin, coin - priceAt(2));
    EXPECT_EQ(player().coin(), account().coin);
}

TEST_F(Battle, ANewPlayerTrainsAndConquersTheFirstIsland) {
    launch();
    // One recruit is queued for each free place, so the wait for zero room below ends when the
    // last one is trained.
    const int recruits = player().freeCampRoom();
    tapBuilding("Barrack");
    tapButton("train");
    for (int recruit = 0; recruit < recruits; ++recruit) {
        tapButton("Workman");
    }
    tapButton("close");
    ASSERT_TRUE(runUntil([] { return player().freeCampRoom() == 0; }, 5 * MINUTE));
    settle();
    const int army = player().getPlayerPetById(WORKMAN)->number();
    const int coinBefore = player().coin();

    attackNewestIsland();
    // Read before the first landing, while nothing has been looted. With three stars the loot must
    // equal this whole amount.
    const int offered = GUI::instance().attackedPlayerInfoUI().available(Resource::Coin);
    deployAll(WORKMAN, landingCell());
    const BattleResult result = fightToTheEnd();
    EXPECT_EQ(result.stars, 3);
    EXPECT_GT(offered, 0);
    EXPECT_EQ(result.coin, offered);
    // An island gives no cups at all, which differs from the 0 cups of a match that was not
    // fought.
    EXPECT_EQ(result.cups, std::nullopt);
    EXPECT_EQ(result.troops, (std::vector<TroopCount>{{WORKMAN, army}}));
    returnHome();

    // The first round checks the running client, and the restart at its end makes the second check
    // what was loaded anew.
    for (const bool afterRestart : {false, true}) {
        SCOPED_TRACE(afterRestart);
        EXPECT_EQ(player().coin(), coinBefore + result.coin);
        // The attack used up the trained army, so a troop is given before the attack window is
        // opened again.
        giveArmy({{WORKMAN, 1}});
        tapButton("attack");
        EXPECT_EQ(starsOn(island(1)), 3);
        EXPECT_TRUE(isOpen(island(2)));
        EXPECT_FALSE(isOpen(island(3)));
        EXPECT_THAT(shownTexts(), Contains("3/60"));
        restartAfter(HOUR);
    }
}

TEST_F(Battle, LootWithoutRoomFillsAStorageThatRoseDuringTheBattle) {
    launch();
    giveArmy({{WORKMAN, 20}});
    editAccount([](gateway::Account& account) {
        account.coin = 3000;
        // The job below needs a builder, so it is tied to the first worker hut of the base.
        const int hut = std::ranges::find(account.base.buildings, rules::WORKER_HUT_ID,
                                          &gateway::Building::itemid)
                            ->dataid;
        gateway::Building& storage = *std::ranges::find(
            account.base.buildings, rules::COIN_STORAGE_ID, &gateway::Building::itemid);
        // Its upgrade ends a few seconds into the battle.
        const auto now = static_cast<gateway::Seconds>(deviceTime() / 1000);
        // Of its 60 seconds 50 are gone, which leaves 10 from now.
        storage.job = gateway::Job{gateway::Job::Kind::Upgrade, hut, now - 50, 60};
    });
    // The coins stand exactly at the cap, so loot finds no room unless the storage's rise during
    // the battle counts.
    ASSERT_EQ(player().capOf(Resource::Coin), 3000);
    attackNewestIsland();
    deployAll(WORKMAN, landingCell());
    const BattleResult result = fightToTheEnd();
    ASSERT_GT(result.coin, 0);
    EXPECT_EQ(player().coin(), 3000 + result.coin);
    EXPECT_EQ(account().coin, player().coin());
}

TEST_F(Battle, TheChartScrollsAndOffersOnlyOpenIslands) {
    launch();
    tapButton("attack");
    tapButton("pve2");
    EXPECT_THAT(shownTexts(), Contains(text("unlock_map")));
    tapButton("close");

    // Island n is map FIRST_MAP + n - 1, so adding 11 makes island 12 the newest open one.
    editAccount([](gateway::Account& account) { account.campaignMap = FIRST_MAP + 11; });
    tapButton("attack");
    // The chart opens at the newest island without any scrolling.
    EXPECT_TRUE(stage().area().contains(centreOf(island(12))));
    // The stage is taken 100 shorter at top and bottom, so the scrolling goes on until island 3 is
    // well clear of the edges and can be tapped.
    while (!stage().area().inflated(0, -100).contains(centreOf(island(3)))) {
        drag({1250, 100}, {1250, 400});
    }
    tapButton("pve3");
    tapButton("attackIsland");
    waitForMap();
    EXPECT_EQ(GameController::getInstance().fplayer()->gameuid(), std::to_string(FIRST_MAP + 2));
}

TEST_F(Battle, TheStripPadsTheArmyToTenSlotsAndTheDefenderGoesByItsId) {
    // A kind with a count of 0 gets no slot, so two of the ten slots hold troops and eight are
    // padding.
    giveArmy({{WORKMAN, 20}, {MARKSMAN, 0}, {CYCLOPS, 3}});
    launch();
    attackNewestIsland();
    const auto slots = GUI::instance().petsUI().slots();
    ASSERT_THAT(slots, SizeIs(10));
    EXPECT_EQ(std::ranges::count_if(slots, [](const auto& slot) { return slot->pet() != nullptr; }),
              2);
    EXPECT_EQ(slots[1]->x() - slots[0]->x(), BattlePetsPanel::AREA.width + 9);
    EXPECT_THAT(shownTexts(), Contains(std::to_string(FIRST_MAP)));
}

TEST_F(Battle, ATapDropsOneTroopAndOnlyOnOpenGround) {
    launch();
    attackNewestIsland();
    // A tap on a building lands nobody and shows the message for closed ground.
    tapBuilding("Senate");
    EXPECT_THAT(shownTexts(), Contains(text("invading_area")));
    // Starts on ground where a tap would land a troop, which shows that a drag moves the view and
    // drops nothing. The state stays at waiting, as the fight begins with the first landing.
    drag(pointOf(landingCell()), pointOf(landingCell()) + Point{150, 0});
    EXPECT_THAT(troops(), IsEmpty());
    EXPECT_EQ(gameState(), GameState::FIGHTWAITING);

    tapCell(landingCell());
    EXPECT_THAT(troops(), SizeIs(1));
    EXPECT_EQ(gameState(), GameState::FIGHT);
    // The army is ten, so one landing leaves nine on the strip.
    EXPECT_THAT(shownTexts(), Contains("×9"));

    // A column of -2 lies outside the grid, and the troop lands on the nearest one, 0, in the same
    // row.
    tapCell({-2, 16});
    ASSERT_THAT(troops(), SizeIs(2));
    EXPECT_EQ(troops().back()->gridPoint(), (GridPoint{0, 16}));

    // Lands the remaining eight. The next tap has no troop to drop and brings up a message
    // instead.
    deployAll(WORKMAN, {0, 16});
    tapCell(landingCell());
    EXPECT_THAT(shownTexts(), Contains(text("Please_select_one_hero")));
    // Ten landings give ten records, so the refused taps and the drag left none.
    EXPECT_THAT(FightController::instance().records().attackLog(), SizeIs(10));
}

TEST_F(Battle, WithoutADropNothingIsReportedOrLost) {
    launch();
    findMatch();
    // The first match is ended by its button, the second by letting both clocks run out. Neither
    // may send a battle log or cost cups.
    tapButton("endBattle");
    EXPECT_EQ(fightToTheEnd().cups, 0);
    returnHome();

    findMatch();
    skip(rules::SCOUTING_MILLIS);
    // The fight starts by itself when the scouting time is over, even with nobody landed.
    EXPECT_EQ(gameState(), GameState::FIGHT);
    skip(rules::BATTLE_MILLIS);
    EXPECT_EQ(fightToTheEnd().cups, 0);
    EXPECT_THAT(server.received("battle/BattleLog"), IsEmpty());
}

TEST_F(Battle, MusicLeftOnInABattleIsOnAfterARestart) {
    launch();
    findMatch();
    restartAfter(MINUTE);
    EXPECT_TRUE(NorvSoundManager::getInstance().isMusicOn());
}

TEST_F(Battle, AnInterruptedBattleLeavesNothingBehind) {
    launch();
    const NorvSoundManager& sounds = NorvSoundManager::getInstance();
    findMatch();
    // Leaving the app and coming back must resume the battle's music and not start that of the
    // home base.
    stage().dispatchEvent(Stage::DEACTIVATE);
    stage().dispatchEvent(Stage::ACTIVATE);
    EXPECT_FALSE(sounds.isMusicOn());
    EXPECT_GT(sounds.getGroupVolume(NorvSoundManager::BATTLE_MUSIC_GROUP), 0);
    tapCell(landingCell());
    // Leaves in the middle of a fight, without its result window. The whole battle time then
    // passes at home to show that no result window opens there.
    reloadHome();
    EXPECT_TRUE(sounds.isMusicOn()) << "the battle's music went home with the player";
    passTime(rules::BATTLE_MILLIS);
    EXPECT_FALSE(isWindowOpen()) << "the countdown outlived its map";

    attackNewestIsland();
    tapButton("endBattle");
    // Takes the result window away without its home button, so this battle too is left by an
    // unusual way.
    PopupManager::instance().removeCurrentPopup();
    reloadHome();

    attackNewestIsland();
    tapCell(landingCell());
    tapButton("endBattle");
    // One troop was landed in this battle. A larger count would mean that the first battle's
    // landing had been carried over.
    EXPECT_EQ(fightToTheEnd().troops, (std::vector<TroopCount>{{WORKMAN, 1}}));
}

TEST_F(Battle, TroopsLandedBeforeAPaymentAreTakenOnce) {
    launch();
    giveArmy({{WORKMAN, 3}});
    findMatch();
    tapCell(landingCell());
    // The payment comes after the landing and before the end of the battle. If both took the
    // landed troop, the account would hold 1 and not 3 - 1 = 2.
    PaymentProxyCommand::doPayment(PaymentProxyCommand::getPayInfo().at(1));
    run(2 * SECOND);
    tapButton("endBattle");
    fightToTheEnd();
    returnHome();
    EXPECT_EQ(account().troops[WORKMAN], 2);
    // Loads the army from the server again, so the last check does not rest on the client's own
    // count.
    reloadHome();
    EXPECT_EQ(player().getPlayerPetById(WORKMAN)->number(), 2);
}

TEST_F(Battle, TheArmysSheetsAreReadyBeforeTheFirstDrop) {
    launch();
    // Not through the server, or a camp would show it and so load its sheet.
    player().addProducePet(CYCLOPS);
    // Without this the final check could pass on a sheet that was loaded earlier for another
    // reason.
    ASSERT_EQ(CharacterSheet::cached("Cyclops"), nullptr);
    attackNewestIsland();
    EXPECT_NE(CharacterSheet::cached("Cyclops"), nullptr);
}

struct Screen {
    const char* language;
    int width;
    int height;
};

class BattleScreens : public Battle, public testing::WithParamInterface<Screen> {
protected:
    // Language and height tell the cases apart, so no case overwrites another's pictures.
    void show(const std::string& scene) {
        savePicture(std::string("battle_") + language + "_" + std::to_string(GetParam().height) +
                    "_" + scene);
    }
};

/// Any text or picture that is missing fails it, as does a control that cannot be reached.
TEST_P(BattleScreens, AreCompleteAndWithinReach) {
    // Language, stage size and accounts are set before the launch, so the first screen is already
    // built with them.
    language = GetParam().language;
    stage().setStageSize(GetParam().width, GetParam().height);
    addOpponent("bob", [this](gateway::Account& account) {
        account.base = gateway::generateBase(server.gateway().catalogue(), 3, 1);
    });
    editAccount([](gateway::Account& account) {
        account.campaignMap = FIRST_MAP + 2;
        // Three stars on the first island and one on the second, with the third open, put
        // finished, partly won and new islands in one picture.
        account.campaign = {{FIRST_MAP, {3, {}}}, {FIRST_MAP + 1, {1, {}}}};
        account.troops = {{WORKMAN, 20}, {MARKSMAN, 12}, {CYCLOPS, 6}};
    });
    launch();

    tapButton("attack");
    show("campaign");
    tapButton("findMatch");
    waitForMap();
    run(SECOND);
    show("scouting");
    deployAll(CYCLOPS, landingCell());
    deployAll(WORKMAN, landingCell());
    deployAll(MARKSMAN, landingCell());
    run(6 * SECOND);
    show("fight");
    tapButton("endBattle");
    show("result");
    returnHome();

    tapButton("battleLog");
    show("log");
    tapButton("replay");
    waitForMap();
    run(5 * SECOND);
    show("replay");
    returnHome("returnHome");
}

INSTANTIATE_TEST_SUITE_P(In, BattleScreens,
                         testing::Values(Screen{"en", 1280, 720}, Screen{"zh_CN", 1280, 720},
                                         Screen{"zh_TW", 1280, 720}, Screen{"en", 1280, 800},
                                         Screen{"en", 1920, 1080}),
                         [](const auto& each) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique. The width can be left out because no two cases share
                             // both language and height.
                             return each.param.language + ("_" + std::to_string(each.param.height));
                         });

} // namespace
} // namespace tavrenn::test
