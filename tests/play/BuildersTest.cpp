/*
 * Starts building, upgrading and clearing jobs by the home base's buttons and follows the
 * builders, the levels and the gems until the jobs end. Time is moved on by the test, either at
 * once or frame by frame when a builder's walk matters. A job that runs out under an open window
 * is not finished there, so such tests close the window and run 1.1 seconds before they look at
 * the level. Gems are compared on the client and, where a payment is made, in the server's account
 * too.
 */
#include "engine/iso/entities/IsoWorkerCharacter.h"
#include "game/control/HomePlayerWorkerManager.h"
#include "game/model/PlayerWorkerBuilding.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/IsoBuilding.h"
#include "play/Play.h"

namespace tavrenn::test {
namespace {

using enum BuildingStatus;

class Builders : public Play {
protected:
    void upgrade(std::string_view key) {
        tapBuilding(key);
        tapButton("upgrade");
        tapButton("confirm");
    }

    // Stretches just the jobs that are running now to an hour. A job started afterwards keeps its
    // own length, which a test can use to decide which of two is cheaper to finish.
    void lengthenJobs() {
        editAccount([](gateway::Account& account) {
            for (gateway::Building& building : account.base.buildings) {
                if (building.job) {
                    building.job->duration = 3600;
                }
            }
        });
    }

    static std::vector<Ref<IsoWorkerCharacter>> atWork() {
        return HomePlayerWorkerManager::instance().atWorkHeros();
    }

    // Asks the building's view, so a builder counts as present on whichever cell that view accepts
    // and not on one fixed point.
    static bool standsAt(const IsoWorkerCharacter& builder, std::string_view key) {
        return viewOf(building(key)).showsOnCell(builder.gridPoint());
    }
};

TEST_F(Builders, AnUpgradeFinishesWhileThePlayerIsAway) {
    upgrade("Barrack");
    restartAfter(HOUR);
    EXPECT_EQ(building("Barrack").level(), 2);
    EXPECT_TRUE(atWork().empty());
}

TEST_F(Builders, OneWalksToANewJobStandsAtARunningOneAndWalksHomeAfterIt) {
    upgrade("Senate");
    ASSERT_EQ(atWork().size(), 1U);
    // Right after the start the builder is still on the way.
    EXPECT_FALSE(standsAt(*atWork()[0], "Senate"));
    EXPECT_TRUE(runUntil([] { return standsAt(*atWork()[0], "Senate"); }, 10 * SECOND));
    run(SECOND);
    savePicture("builder_at_work");

    reloadHome();
    // The reference is kept so that the builder can be followed after leaving the list of those at
    // work. After a reload he stands at the running job at once, without a walk.
    const Ref<IsoWorkerCharacter> builder = atWork().at(0);
    EXPECT_TRUE(standsAt(*builder, "Senate"));

    // Stops 1.1 s before the end. One second of running leaves 0.1 s, so the level is still 1, and
    // 1.2 s more end 1.1 s after it.
    skip(building("Senate").upgradeTimePeriod().timeLeft() - 1.1 * SECOND);
    run(SECOND);
    EXPECT_EQ(building("Senate").level(), 1);
    run(1.2 * SECOND);
    EXPECT_EQ(building("Senate").level(), 2);

    const PlayerWorkerBuilding& hut = *player().workerBuildings()[0];
    EXPECT_FALSE(hut.isBusy());
    // The builder leaves the stage on reaching home, so this waits for the end of the walk. The
    // hut itself is free earlier, as soon as the job is done.
    ASSERT_TRUE(runUntil([&] { return !builder->container()->stage(); }, 10 * SECOND));
    EXPECT_EQ(builder->gridPoint(), IsoWorkerCharacter::doorOf(hut.hutCell()));

    upgrade("Barrack");
    // The same object is sent out again and put back on the stage, not replaced by a new one.
    EXPECT_EQ(atWork().at(0), builder);
    EXPECT_TRUE(runUntil([&] { return standsAt(*builder, "Barrack"); }, 10 * SECOND));
    EXPECT_TRUE(builder->container()->stage());
}

TEST_F(Builders, NoJobEndsUnderAnOpenWindow) {
    upgrade("Mortar");
    pressKey('R');
    passTime(HOUR);
    // The job's time is long over, but the window keeps it from ending. It does so within 1.1 s of
    // the window's closing.
    EXPECT_EQ(building("Mortar").status(), ST_UPGRADING);
    tapButton("cancel");
    run(1.1 * SECOND);
    EXPECT_EQ(building("Mortar").level(), 2);
}

TEST_F(Builders, AJobThatEndsUnderItsCancelOrSpeedUpDialogIsFinished) {
    const int gems = player().points();
    // Each action gets its own building, as the first round leaves its building at level 2.
    for (const auto& [action, key] : {std::pair{"cancelJob", "Mortar"}, {"speedUp", "Barrack"}}) {
        upgrade(key);
        tapBuilding(key);
        tapButton(action);
        // Passes the end of the job by a minute while the dialog is open, so the confirmation
        // comes too late. No request may go out and no gem may be spent.
        passTime(building(key).upgradeTimePeriod().timeLeft() + MINUTE);
        tapButton("ok");
        run(1.1 * SECOND);
        EXPECT_EQ(building(key).status(), ST_IDLE) << action;
        EXPECT_EQ(building(key).level(), 2) << action;
    }
    EXPECT_EQ(player().points(), gems);
    EXPECT_TRUE(server.received("building/StopWorker").empty());
    EXPECT_TRUE(server.received("building/SpeedUpWorker").empty());
}

TEST_F(Builders, AHallUpgradeFinishedForOneGemCostsOneUnlessItEndedUnderTheDialog) {
    // The first rise of the hall takes 20 s, so its speed-up is quoted at 1 gem throughout.
    for (const auto& [waited, charged] : {std::pair{5 * SECOND, 1}, {25 * SECOND, 0}}) {
        // The reset at the end of each round edits the first building, so that has to be the hall.
        ASSERT_EQ(account().base.buildings.front().itemid, rules::TOWN_HALL_ID);
        const int gems = player().points();
        upgrade("Senate");
        tapBuilding("Senate");
        tapButton("speedUp");
        EXPECT_THAT(shownTexts(), testing::Contains("1"));
        passTime(waited);
        tapButton("ok");
        run(1.1 * SECOND);
        EXPECT_EQ(building("Senate").level(), 2) << waited;
        EXPECT_EQ(player().points(), gems - charged) << waited;
        reloadHome();
        EXPECT_EQ(player().points(), gems - charged) << waited;
        EXPECT_EQ(account().points, gems - charged) << waited;
        // Puts the hall back to level 1 with coins for another upgrade, so the second round starts
        // from the same state.
        editAccount([](gateway::Account& account) {
            account.base.buildings.front().level = 1;
            account.base.buildings.front().endedJob.reset();
            account.coin = 1500;
        });
    }
}

TEST_F(Builders, WhenAllAreBusyGemsFinishTheCheapestJobAndFreeItsBuilderAtOnce) {
    editAccount([](gateway::Account& account) { account.coin = account.oil = 3000; });
    upgrade("Barrack");
    // The order decides which job is cheapest: the barracks are stretched to an hour, while the
    // hall starts afterwards and keeps its short time.
    lengthenJobs();
    upgrade("Senate");
    const int gems = player().points();

    // Both builders are busy, so this opens the offer to finish a job for gems and starts nothing.
    // After it is accepted the upgrade has to be asked for again.
    upgrade("Mortar");
    savePicture("builders_busy");
    tapButton("ok");
    EXPECT_EQ(atWork().size(), 1U);
    upgrade("Mortar");
    run(1.1 * SECOND);
    EXPECT_EQ(building("Senate").level(), 2);
    EXPECT_EQ(building("Barrack").status(), ST_UPGRADING);
    EXPECT_EQ(building("Mortar").status(), ST_UPGRADING);
    EXPECT_EQ(atWork().size(), 2U);
    EXPECT_EQ(player().points(), gems - 1);
    EXPECT_EQ(account().points, gems - 1);
}

TEST_F(Builders, AClearingIsPaidOnceWhetherThePlayerWaitsOrLeaves) {
    const std::size_t garbage = GameMap::instance().garbages().size();
    for (const bool leaves : {false, true}) {
        tapBuilding(leaves ? "TreeGarbage2" : "TreeGarbage3");
        tapButton("remove");
        EXPECT_EQ(atWork().size(), 1U);
        // The second round leaves the game during the clearing and finds it over on return. The
        // further hour must not pay for it again.
        if (leaves) {
            restartAfter(HOUR);
        }
        passTime(HOUR);
        EXPECT_TRUE(atWork().empty());
        EXPECT_EQ(player().points(), account().points);
    }
    // Two clearings make two requests each, so a repeated one would show as a fifth.
    EXPECT_EQ(server.received("building/RemoveGarbage").size(), 4U);
    reloadHome();
    EXPECT_EQ(GameMap::instance().garbages().size(), garbage - 2);
}

TEST_F(Builders, AClearingKeepsItsBuilderWhileItsReplyIsOnItsWay) {
    upgrade("Mortar");
    // Replies take far longer than the half second between the taps, so the second clearing is
    // asked for while the first is unanswered.
    server.latency = 3 * SECOND;
    // The second does not wait for the reply to the first.
    const auto clear = [this](std::string_view garbage) {
        tap(lookFor(viewOf(building(garbage))));
        run(SECOND / 2);
        tap(*find("remove"));
        step();
    };
    clear("TreeGarbage2");
    clear("TreeGarbage3");
    // The last builder is kept for the first clearing: the second is offered for gems.
    ASSERT_TRUE(isWindowOpen());
    tapButton("close");
    settle();
    EXPECT_EQ(server.received("building/RemoveGarbage").size(), 1U);
    // One works at the mortar and one at the first clearing.
    EXPECT_EQ(atWork().size(), 2U);
}

TEST_F(Builders, TwentyReloadsOfABaseAtWorkAddNoLiveObject) {
    upgrade("Mortar");
    lengthenJobs();
    const auto liveAfterReload = [this] {
        reloadHome();
        run(SECOND);
        return Object::liveCount();
    };
    // The count to compare with is taken after one reload and a second of running, just as the
    // last one is. Nineteen reloads in the loop and one in the final check make twenty.
    const std::size_t first = liveAfterReload();
    for (int reload = 1; reload < 20; ++reload) {
        reloadHome();
    }
    EXPECT_LE(liveAfterReload(), first);
}

} // namespace
} // namespace tavrenn::test
