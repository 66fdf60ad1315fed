/*
 * Checks attack replays from the defender's side: watching them at different speeds, leaving them
 * early, and taking revenge. A test either has Ann raid Bob and then plays on as Bob, or launches
 * a new account, which already has an attack to watch. The playback helper opens the replay,
 * samples the troops on the map until the replay ends, counts the ruins and goes home. Its list of
 * troops is then compared with the one parsed from the stored attack log.
 */
#include "game/control/GameController.h"
#include "game/control/area/IsoHeroManager.h"
#include "game/control/battle/RePlayFightingController.h"
#include "game/model/GameObjectManager.h"
#include "game/model/PlayerPet.h"
#include "game/view/components/list/ScrollTouchList.h"
#include "game/view/gui/GUI.h"
#include "game/view/gui/battle/ReplayTimeCTUI.h"
#include "game/view/iso/GameIsoPlayerGraveStone.h"
#include "game/view/iso/GameIsoPlayerWall.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/character/IsoHeroCharacter.h"
#include "gateway/BaseGenerator.h"
#include "platform/time/Clock.h"
#include "play/Battle.h"

namespace tavrenn::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr char ARROW_TOWER_ID[] = "240002";

// Tests read this after the return home, so they rely on the controller keeping the record of the
// last replay.
const StoredBattle& replayed() {
    return RePlayFightingController::instance().replayData();
}

template <class Views>
int ruinsAmong(const Views& views) {
    return static_cast<int>(
        std::ranges::count_if(views, [](auto& view) { return view->isRuin(); }));
}

class Replay : public Battle {
protected:
    struct Playback {
        /// The troops' data ids, in the order in which they appeared.
        std::vector<int> drops;
        // Runs from the moment the speed is set to the end of the replay, so the taps that set the
        // speed are not counted.
        double millis = 0;
        int fallenWalls = 0;
        int fallenBuildings = 0;
        bool hasHallFallen = false;
    };

    // Must be called from home with an attack in the log, and ends at home again. The ruins are
    // counted in between, while the raided base is still the one on the map.
    Playback playAt(int speed) {
        watchReplay();
        // A replay starts at 1X and a tap adds one, so speed 4 takes three taps and the label must
        // then read "4X".
        for (int tap = 1; tap < speed; ++tap) {
            tapButton("replaySpeed");
        }
        EXPECT_THAT(shownTexts(), Contains(std::to_string(speed) + "X"));

        Playback seen;
        const double began = getTimer();
        // This condition is also the sampler: whenever runUntil evaluates it, troops not seen
        // before are appended. A troop must therefore be on the map during at least one check to
        // be recorded.
        const auto hasEnded = [&seen] {
            for (const auto& troop : IsoHeroManager::instance().heros()) {
                const int dataid = troop->playerPet()->dataid();
                // A troop stays on the map over many checks, so its data id is added at the first
                // sighting and skipped afterwards.
                if (std::ranges::count(seen.drops, dataid) == 0) {
                    seen.drops.push_back(dataid);
                }
            }
            return gameState() == GameState::WAITINGREPLAY;
        };
        EXPECT_TRUE(runUntil(hasEnded, 4 * MINUTE));
        seen.millis = getTimer() - began;
        // Going home replaces the map's contents, so the ruins have to be counted before that.
        seen.fallenWalls = ruinsAmong(GameMap::instance().wallProps());
        seen.fallenBuildings = ruinsAmong(GameMap::instance().buildings());
        seen.hasHallFallen = viewOf(building("Senate")).isRuin();
        EXPECT_FALSE(isWindowOpen());
        returnHome("returnHome");
        return seen;
    }

    // Repeated data ids are not merged here, while playAt merges them, so the two lists can be
    // equal only if the log names each troop once.
    static std::vector<int> loggedDrops() {
        std::vector<int> drops;
        for (const AttackRecord& troop : parseAttackLog(replayed().attakinglog)) {
            drops.push_back(troop.dataid);
        }
        return drops;
    }

    /// Ann beats Bob's walled base, and Bob logs in.
    BattleResult raidBob() {
        // Bob's base and cups are set up before the raid; the 100 cups are the mark against which
        // his loss is measured later.
        addOpponent("bob", [this](gateway::Account& account) {
            account.base = gateway::generateBase(server.gateway().catalogue(), 3, 1);
            account.cup = 100;
        });
        giveArmy({{WORKMAN, 20}, {MARKSMAN, 12}, {CYCLOPS, 8}});
        launch();
        findMatch();
        for (const char* kind : {CYCLOPS, WORKMAN, MARKSMAN}) {
            deployAll(kind, landingCell());
        }
        const BattleResult result = fightToTheEnd();
        returnHome();
        // From here on the client plays as the defender, so player() in the calling test means
        // Bob.
        switchTo("bob");
        return result;
    }
};

TEST_F(Replay, TheDefenderFindsTheRaidWatchesItAndStrikesBack) {
    const BattleResult raid = raidBob();
    const gateway::Account ann = server.gateway().account("ann").value();
    ASSERT_GE(raid.stars, 2);
    EXPECT_EQ(raid.cups, ann.cup);
    EXPECT_GT(raid.coin, 0);
    // The defender loses exactly what the attacker took, out of the 1500 coin he started with.
    EXPECT_EQ(player().coin(), 1500 - raid.coin);
    EXPECT_LT(player().cup(), 100);
    // The cast yields null for entities of other types, so one non-null result proves that a
    // gravestone stands on the map.
    EXPECT_THAT(
        GameMap::instance().objects(),
        Contains(testing::ResultOf(as<GameIsoPlayerGraveStone, IsoMapEntity>, testing::NotNull())));

    tapButton("battleLog");
    // The last text, "x20", stands for the twenty workmen that raidBob sent.
    for (const std::string& shown :
         {text("the_name_is") + ": " + ann.gameuid, text("you_lose_the_game"),
          std::to_string(raid.coin), std::string("x20")}) {
        EXPECT_THAT(shownTexts(), Contains(shown));
    }
    savePicture("battle_log_of_two");
    tapButton("close");

    const Playback normal = playAt(1);
    const Playback fast = playAt(4);
    // Four times the speed should take a quarter of the time; the tolerance allows ratios from 3.7
    // to 4.3.
    EXPECT_NEAR(normal.millis / fast.millis, 4, 0.3);
    for (const Playback& playback : {normal, fast}) {
        // Both playbacks are held against the same log, so speeding up may neither drop a troop
        // nor change the order.
        EXPECT_EQ(playback.drops, loggedDrops());
        EXPECT_GT(playback.fallenWalls, 0);
        EXPECT_TRUE(playback.hasHallFallen) << "the troops stopped at a wall";
    }

    answerNewestAttack("revenge");
    EXPECT_EQ(gameState(), GameState::REVENGE);
    EXPECT_EQ(GameController::getInstance().fplayer()->gameuid(), ann.gameuid);
    tapCell(landingCell());
    tapButton("endBattle");
    // The newest report is the one from the revenge, and it must name Ann as the opponent.
    EXPECT_EQ(server.received("battle/BattleLog").back().params["to"].toText(), ann.gameuid);
}

TEST_F(Replay, RevengeNeedsAnArmy) {
    giveArmy({});
    launch();
    answerNewestAttack("revenge");
    EXPECT_THAT(shownTexts(), Contains(text("please_produce_some_pets")));
    EXPECT_EQ(gameState(), GameState::HOME);
}

TEST_F(Replay, ASecondRevengeOnOneAttackIsRefusedInWords) {
    giveArmy({{WORKMAN, 20}});
    launch();
    // The first revenge is fought to its end, with a troop set down, so that the attack counts as
    // avenged.
    answerNewestAttack("revenge");
    ASSERT_EQ(gameState(), GameState::REVENGE);
    tapCell(landingCell());
    tapButton("endBattle");
    returnHome();

    tapButton("battleLog");
    // The button is looked up inside the first entry because other entries may have a child of the
    // same name.
    tap(*dynamic_cast<ScrollTouchList&>(*find("attacks"))
             .panelItems()
             .at(0)
             ->getChildByName("revenge"));
    // The refusal must bring the client back to the home state by itself; no button is tapped for
    // it.
    ASSERT_TRUE(runUntil([] { return gameState() == GameState::HOME; }));
    EXPECT_THAT(shownTexts(), Contains(text("underprotected")));
    waitForMap();
    // The target must be the player again, or the map would go on showing the other base.
    EXPECT_EQ(GameController::getInstance().targetPlayer(),
              GameObjectManager::getInstance().activePlayer());
}

TEST_F(Replay, ANewAccountsRaidPlaysOut) {
    launch();
    const Playback playback = playAt(1);
    EXPECT_THAT(playback.drops, Not(IsEmpty()));
    EXPECT_EQ(playback.drops, loggedDrops());
    EXPECT_GT(playback.fallenBuildings, 0);
}

TEST_F(Replay, CanBeLeftAtAnyMoment) {
    launch();
    const int coin = player().coin();
    // The moments range from the very start, before the replay has run at all, to 12 seconds in.
    for (const double moment : {0.0, 1.1, 2.0, 4.3, 7.7, 12.0}) {
        watchReplay();
        run(moment * SECOND);
        EXPECT_EQ(player().coin(), coin);
        // Speeding up just before leaving makes the later check meaningful: the step must be back
        // at 1 for the next replay.
        tapButton("replaySpeed");
        returnHome("returnHome");
        EXPECT_THAT(IsoHeroManager::instance().heros(), IsEmpty());
        EXPECT_EQ(RePlayFightingController::replayStep(), 1);
    }
    // Extra time gives anything left over from the abandoned replays a chance to disturb the home
    // state.
    run(10 * SECOND);
    EXPECT_EQ(gameState(), GameState::HOME);
}

TEST_F(Replay, AConstructionIsStillUnderWayWhenTheReplayRunsOutOnTheWayHome) {
    launch();
    editAccount([](gateway::Account& account) {
        // The construction needs a builder's hut, so its data id is looked up in the base rather
        // than assumed.
        const int hut = std::ranges::find(account.base.buildings, rules::WORKER_HUT_ID,
                                          &gateway::Building::itemid)
                            ->dataid;
        gateway::Building& tower = account.base.add(ARROW_TOWER_ID, {6, 21});
        // The device clock counts milliseconds and the gateway seconds. A job that starts now and
        // lasts 3600 seconds is still running when the test ends.
        const auto now = static_cast<gateway::Seconds>(deviceTime() / 1000);
        tower.job = gateway::Job{gateway::Job::Kind::Construction, hut, now, 3600};
    });
    ASSERT_EQ(building("ArrowTower").status(), BuildingStatus::ST_CONSTRUCTING);
    watchReplay();
    run(25 * SECOND);
    // The line is slowed only after 25 seconds of replay, so the load of the home base, and not
    // that of the replay, is delayed.
    server.latency = 10 * SECOND;
    tapButton("returnHome");
    // Home is on its way while the replay's clock runs out on the map that is still shown.
    const auto isHomeShown = [] {
        return GameController::getInstance().targetPlayer() ==
               GameObjectManager::getInstance().activePlayer();
    };
    // The target player is the sign to wait for, since it changes when the home base has replaced
    // the replayed one.
    ASSERT_TRUE(runUntil(isHomeShown, 5 * MINUTE));
    waitForMap();
    EXPECT_EQ(gameState(), GameState::HOME);
    EXPECT_EQ(building("ArrowTower").status(), BuildingStatus::ST_CONSTRUCTING);
}

TEST_F(Replay, ShowsWhatMakesSenseOfAForgedRecord) {
    launch();
    // The record is planted in the client alone. Its battle result is broken JSON, and its lists
    // mix usable entries with ones that must be dropped.
    player().setBeAttackedLogs(Value::list({Value::object({
        {"battleresult", "{"},
        {"battletime", 4000},
        {"defencelog",
         R"({"townBuildings": ["99_200001_1_5_5", "1_200001_2_6_6", "1_200001_3_31_31"],
                           "walls": ["1_200001_4_20_20", "1_26_5_21_21"]})"},
        {"attakinglog", R"([{"itemid": "7"}, {"itemid": "910101", "dataid": 3, "startX": -9,
                             "level": 50, "comands": ["Town_77_1_1", "Hero_3_1_1", "Town_1_99_99"]}])"},
    })}));
    const Playback playback = playAt(1);
    // The first troop has no data id and is left out; the second still appears, in spite of its
    // negative start and its odd commands.
    EXPECT_EQ(playback.drops, std::vector{3});
    // Of the three buildings listed, one must remain.
    EXPECT_EQ(RePlayFightingController::instance().defenderRecord()["townBuildings"].size(), 1U);
}

} // namespace
} // namespace tavrenn::test
