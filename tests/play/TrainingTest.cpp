/*
 * Tests the training of troops from the barrack's window down to the gateway's account. Taps
 * change the queue in ProducePetsManager and the player's oil at once, while the gateway hears of
 * it later, when the window closes or a finish is bought. Many tests therefore end by comparing
 * the game with a reload or a restart. The expected numbers rest on the same start: 1500 oil, 250
 * gems and 10 Workmen in camps for 20.
 */
#include "game/business/user/GemCommands.h"
#include "game/control/BuildingActions.h"
#include "game/control/GameController.h"
#include "game/control/GameLoop.h"
#include "game/control/ProducePetsManager.h"
#include "game/control/area/HomeHerosManager.h"
#include "game/view/components/buttons/AbstractButton.h"
#include "game/view/popup/training/ProducePetsPopup.h"
#include "game/view/popup/training/TrainingCells.h"
#include "platform/text/TextField.h"
#include "play/Village.h"
#include "services/config/AppConfig.h"

namespace tavrenn::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// 20 oil and 5 seconds, and 35 oil and 6 seconds.
constexpr char WORKMAN[] = "910101";
constexpr char MARKSMAN[] = "910102";
// The barrack's id, under which both the account's base and ProducePetsManager know it.
constexpr int BARRACK = 9;

/// The window of a level-2 barrack, whose queue holds 24, is open. The camp has room for 10 more.
class Training : public Village {
protected:
    // The level is raised before the launch, so that the game already loads the larger queue.
    void SetUp() override {
        editAccount([](gateway::Account& account) { account.base.find(BARRACK)->level = 2; });
        launch();
        act("Barrack", "train");
    }

    // The queue as text, kind and count in training order, such as "910101:2,910102:2"; empty when
    // nothing is queued.
    static std::string queue() {
        return ProducePetsManager::instance().getProducePetsForMetadata()[BARRACK];
    }
    static bool isDark(std::string_view card) {
        return dynamic_cast<ProducePetsPanel&>(*find(card)).look() !=
               ProducePetsPanel::Look::Bright;
    }

    /// Taps "finish" for two units, and does something else while the queue's reply is on its way.
    void finishAndMeanwhile(const std::function<void()>& meanwhile) {
        queueUp("Workman", 2);
        // The latency is raised after the queueing, and half a second of the two is run, so that
        // "meanwhile" happens before the queue's reply. The finish itself is requested only after
        // that reply.
        server.latency = 2 * SECOND;
        tap(*find("finish"));
        run(SECOND / 2);
        meanwhile();
        settle();
    }

    void hold(std::string_view name, double milliseconds) {
        // The point is taken before the press, as the held view may be gone by the time of the
        // release.
        const Point point = centreOf(*find(name));
        press(point);
        run(milliseconds);
        release(point);
        settle();
    }
};

TEST_F(Training, TapsQueueAndRemoveUnitsAndTheOilIsReportedOnce) {
    EXPECT_EQ(find("finish"), nullptr);
    queueUp("Workman", 3);
    queueUp("Marksman", 2);
    tapButton("queuedWorkman");
    EXPECT_EQ(queue(), "910101:2,910102:2");
    // One of the three Workmen was taken off again and refunded, so 2 * 20 + 2 * 35 = 110 oil is
    // spent. Four units on top of the 10 in camp make 14 of 20.
    EXPECT_EQ(player().oil(), 1500 - 2 * 20 - 2 * 35);
    EXPECT_EQ(ProducePetsPopup::instance().title(), "Train 4/24");
    EXPECT_THAT(shownTexts(), Contains("Camp space after training: 14/20"));

    tapButton("close");
    // Sends the queue once more after the window has closed. Were the oil charged a second time,
    // the account would fall below the player's 1390.
    ProducePetsManager::instance().sendCommand(BARRACK);
    settle();
    EXPECT_EQ(account().oil, player().oil());
    expectReloadAgrees();
}

TEST_F(Training, UnitsFinishOnTimeWhateverTheTicksAndAcrossARestart) {
    queueUp("Workman", 6);
    tapButton("close");
    // The taps have used up some time already. It is taken off the jump, so that the clock stands
    // 14.5 seconds after the start of the queue.
    const double spent = 30 * SECOND - ProducePetsManager::instance().millisLeft(BARRACK);
    skip(14.5 * SECOND - spent);
    // At 14.7 seconds two units are done, at 5 and 10. The next run reaches 15.2 and brings the
    // third, so a long jump must neither swallow nor add time.
    run(200);
    EXPECT_EQ(armyOf(WORKMAN), 12);
    run(500);
    EXPECT_EQ(armyOf(WORKMAN), 13);
    EXPECT_EQ(queue(), "910101:3");

    restartAfter(HOUR);
    run(SECOND);
    // The three units left in the queue finish while the game is closed: 13 + 3 = 16.
    EXPECT_EQ(armyOf(WORKMAN), 16);
    EXPECT_THAT(HomeHerosManager::instance().heros(), SizeIs(16));
    EXPECT_EQ(queue(), "");
    expectRestartAgrees();
}

TEST_F(Training, NoUnitIsLostOrDoubledWhenItFinishesDuringAReload) {
    queueUp("Workman", 10);
    tapButton("close");
    server.latency = 2 * SECOND;
    // Reloads with slow replies take up seconds, and the 700 ms in between shift their start, so
    // that units finish at different stages of a reload.
    for (int reload = 0; reload < 6; ++reload) {
        expectReloadAgrees();
        run(700);
    }
    // Ten units need 50 seconds, so a minute finishes the queue and fills the camps exactly: 10 +
    // 10 = 20.
    passTime(MINUTE);
    EXPECT_EQ(armyOf(WORKMAN), 20);
}

TEST_F(Training, AnotherMapNeitherTrainsNorRefillsTheQueue) {
    queueUp("Workman", 4);
    tapButton("close");
    reloadHome();
    ASSERT_TRUE(runUntil([] { return armyOf(WORKMAN) == 12; }));
    tapButton("attack");
    tapButton("attackIsland");
    waitForMap();
    // The two units left need 10 seconds, so 15 would empty the queue if it ran on this map. Back
    // home the time away is made up for, and 12 becomes 14.
    run(15 * SECOND);
    EXPECT_EQ(queue(), "910101:2");

    reloadHome();
    run(SECOND);
    EXPECT_EQ(armyOf(WORKMAN), 14);
    EXPECT_EQ(queue(), "");
}

TEST_F(Training, RemovingTheHeadStartsTheNextKindAfresh) {
    queueUp("Workman", 1);
    queueUp("Marksman", 1);
    run(3 * SECOND);
    tapButton("queuedWorkman");
    // The Marksman needs 6 seconds from the removal on. He is still queued after 5.5 and done
    // after 6.5; had he inherited the 3 seconds of the removed Workman, he would be done by now.
    run(5.5 * SECOND);
    EXPECT_EQ(queue(), "910102:1");
    run(SECOND);
    EXPECT_EQ(armyOf(WORKMAN), 10);
    EXPECT_EQ(armyOf(MARKSMAN), 1);
}

TEST_F(Training, AnUpgradeOfTheBarrackPausesIt) {
    tapButton("close");
    editAccount([](gateway::Account& account) { account.base.find(1)->level = 2; });
    act("Barrack", "train");
    queueUp("Marksman", 2);
    tapButton("close");
    upgrade("Barrack");
    const double left = ProducePetsManager::instance().millisLeft(BARRACK);
    passTime(30 * SECOND);
    // Two Marksmen take 12 seconds at most, so a queue that kept running would have ended within
    // these 30. The 100 ms allow for ticks around the measurement.
    EXPECT_NEAR(ProducePetsManager::instance().millisLeft(BARRACK), left, 100);

    passTime(30 * SECOND);
    // Once the upgrade is over, no more than the time left at the pause may be needed.
    run(left);
    EXPECT_EQ(armyOf(MARKSMAN), 2);
}

TEST_F(Training, AnUpgradingBarrackRefusesAndTakesNothing) {
    tapButton("close");
    editAccount([](gateway::Account& account) { account.base.find(1)->level = 2; });
    upgrade("Barrack");
    // Taken after the upgrade has been paid for, so that its price does not count as a loss.
    const std::vector<int> before = stock();

    // The action bar offers no way to the window meanwhile.
    BuildingActions::showTraining(refOf(&building("Barrack")));
    settle();
    tapButton("Workman");
    EXPECT_THAT(shownTexts(), Contains(text("barrack_upgrade_cannot_produce")));
    EXPECT_EQ(queue(), "");
    EXPECT_EQ(stock(), before);
}

TEST_F(Training, TwoBarracksTrainSideBySideAndShareTheCamps) {
    tapButton("close");
    editAccount([](gateway::Account& account) { account.base.add("220001", {23, 9}); });
    const ProducePetsManager& queues = ProducePetsManager::instance();
    // The gateway gives the new building its id, so the test asks the building for it.
    const int second = building("Barrack", 1).dataid();
    act("Barrack", "train");
    queueUp("Workman", 8);
    tapButton("close");

    // The other queue counts against the camps, but is no part of this barrack's.
    act(building("Barrack", 1), "train");
    EXPECT_EQ(find("finish"), nullptr);
    queueUp("Workman", 5);
    EXPECT_THAT(ProducePetsPopup::instance().title(), testing::StartsWith("Train 5/"));
    // Both queues count here: 10 in camp + 8 + 5 = 23 of 20. The title shows the 5 of this barrack
    // alone, and finish is off because the units would not fit.
    EXPECT_THAT(shownTexts(), Contains("Camp space after training: 23/20"));
    EXPECT_FALSE(dynamic_cast<AbstractButton&>(*find("finish")).enabled());
    tapButton("close");

    // Units may have finished while the window was open, so the count starts from here. In five
    // seconds each barrack adds one.
    const int army = armyOf(WORKMAN);
    run(5 * SECOND);
    EXPECT_EQ(armyOf(WORKMAN), army + 2);

    // The last place in the camps goes to one of them, not to both.
    run(30 * SECOND);
    EXPECT_EQ(armyOf(WORKMAN), 20);
    // 13 units were queued for 10 places, so 3 stay behind, whichever queue holds them.
    EXPECT_EQ(queues.countOf(WORKMAN, BARRACK) + queues.countOf(WORKMAN, second), 3);
    EXPECT_EQ(player().oil(), 1500 - 13 * 20);
    expectRestartAgrees();
}

TEST_F(Training, AHoldFillsTheQueueAndFullCampsStopItAndDarkenFinish) {
    // Two seconds are enough to fill the 24 places. The cards then go dark for want of space, and
    // finish is off because 10 + 24 exceeds the camps' 20.
    hold("Workman", 2 * SECOND);
    EXPECT_EQ(queue(), "910101:24");
    EXPECT_TRUE(isDark("Workman") && isDark("Marksman"));
    EXPECT_FALSE(dynamic_cast<AbstractButton&>(*find("finish")).enabled());
    savePicture("training_full");
    tapButton("Workman");
    tap(*find("finish"));
    settle();
    // Neither tap had an effect: 24 * 20 = 480 oil is spent, and coin and gems are untouched.
    EXPECT_THAT(stock(), ElementsAre(1500, 1500 - 24 * 20, 250));

    // Far more than the two minutes that 24 units need. Ten fit into the camps and 14 wait, which
    // leaves room in the queue and makes the cards bright again.
    passTime(10 * MINUTE);
    EXPECT_EQ(armyOf(WORKMAN), 20);
    EXPECT_EQ(queue(), "910101:14");
    EXPECT_FALSE(isDark("Workman"));

    // Dragging the strip takes nothing off; holding a tile does, without waiting for the release.
    const Point tile = centreOf(*find("queuedWorkman"));
    drag(tile, tile - Point{200, 0});
    run(2 * SECOND);
    EXPECT_EQ(queue(), "910101:14");
    press(tile);
    run(1.5 * SECOND);
    EXPECT_EQ(queue(), "");
    release(tile);
    // The 14 units taken off are refunded, so only the 10 that were trained remain paid for.
    EXPECT_EQ(player().oil(), 1500 - 10 * 20);
    tapButton("close");
    expectReloadAgrees();
}

TEST_F(Training, ATileCountsDownFromTheFirstTickAfterThePress) {
    queueUp("Workman", 3);
    const Container& tile = dynamic_cast<Container&>(*find("queuedWorkman"));
    const auto label = [&tile] {
        for (const auto& child : tile.children()) {
            if (const auto field = as<TextField>(child); field && field->text().starts_with("x")) {
                return field->text();
            }
        }
        return std::string();
    };
    // Heard on each tick ahead of the tile, which starts listening at the press.
    std::vector<std::string> atTicks;
    const auto watcher = make<Sprite>();
    // Registered before the press, so this listener runs ahead of the tile's own and reads the
    // label that the previous tick left: "x3" on the first, "x2" on the second.
    GameLoop::instance().addEventListener(GameTickEvent::TICK, watcher.get(),
                                          [&] { atTicks.push_back(label()); });
    press(centreOf(tile));
    run(2 * GameLoop::TICK_INTERVAL);
    ASSERT_GE(atTicks.size(), 2U);
    EXPECT_EQ(atTicks[0], "x3");
    EXPECT_EQ(atTicks[1], "x2");
    release(centreOf(tile));
    settle();
    // The release must not count as another tap, which would take a second unit off.
    EXPECT_EQ(queue(), "910101:2");
    EXPECT_EQ(label(), "x2");
}

TEST_F(Training, FinishTakesItsGemsOnceAndFreezesTheQueueMeanwhile) {
    queueUp("Workman", 2);
    queueUp("Marksman", 1);
    server.latency = 500;
    // The taps follow one another without waiting for a reply. After the first, the second finish,
    // the added unit and the removal must all be ignored.
    for (const char* name : {"finish", "finish", "Workman", "queuedWorkman"}) {
        tap(*find(name));
    }
    settle();
    EXPECT_FALSE(isWindowOpen());
    EXPECT_THAT(server.received("building/FinishProducePets"), SizeIs(1));
    // The queue cost 2 * 20 + 35 = 75 oil, and finishing it took one gem, not two.
    EXPECT_THAT(stock(), ElementsAre(1500, 1425, 249));
    EXPECT_EQ(armyOf(WORKMAN), 12);
    EXPECT_EQ(armyOf(MARKSMAN), 1);
    EXPECT_EQ(queue(), "");
    expectRestartAgrees();
}

TEST_F(Training, FinishStaysPaidForWhenAGemTotalLeavesBeforeIt) {
    // The shield's request leaves before the finish's, so the gem total in its reply does not
    // count the finish yet.
    finishAndMeanwhile([] { make<BuyShieldByPointsCommand>("506001")->execute(); });
    EXPECT_THAT(server.received("building/FinishProducePets"), SizeIs(1));
    // The reload brings the gateway's own total. A gem that the earlier reply had given back to
    // the player would show up as a difference.
    expectReloadAgrees();
}

TEST_F(Training, AFinishWhoseQueueRepliesAfterAReloadBeganIsLeftUndone) {
    finishAndMeanwhile([] { GameController::getInstance().goHome(); });
    // The gem is spent by this request, so when it is not sent the units must stay queued.
    EXPECT_THAT(server.received("building/FinishProducePets"), IsEmpty());
    EXPECT_NE(queue(), "");
    expectReloadAgrees();
}

TEST_F(Training, RefusalsSayWhyAndTakeNothing) {
    tapButton("Cyclops");
    EXPECT_THAT(shownTexts(), Contains(AppConfig::text().getText("need_barrack_level", 4)));
    savePicture("training_refused");
    EXPECT_EQ(queue(), "");
    tapButton("close");

    setStock(1500, 50, 0);
    act("Barrack", "train");
    // 50 oil pays for two Workmen at 20 each, and the third is refused. The 10 left over reach the
    // account when the window closes.
    queueUp("Workman", 3);
    EXPECT_THAT(shownTexts(), Contains(text("not_enough_oil")));
    tapButton("close");
    EXPECT_FALSE(isWindowOpen());
    EXPECT_EQ(account().oil, 10);

    act("Barrack", "train");
    tapButton("finish");
    EXPECT_THAT(shownTexts(), Contains(text("not_enough_points")));
    EXPECT_THAT(server.received("building/FinishProducePets"), IsEmpty());
    tapButton("close");
    expectReloadAgrees();
}

} // namespace
} // namespace tavrenn::test
