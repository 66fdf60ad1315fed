/*
 * Plays a launched village through its action bar: a test taps a building, reads the buttons
 * offered, presses one and answers the dialog that follows. It then checks the stock, the
 * building's status and level, or the texts on screen. Stock is listed as coin, oil and points,
 * and starts at 1500, 1500 and 250.
 */
#include "game/control/BuildingActions.h"
#include "game/control/HomePlayerWorkerManager.h"
#include "game/control/PlayerBuildingManager.h"
#include "game/model/GameObjectManager.h"
#include "game/model/PlayerGarbage.h"
#include "game/view/gui/buttons/GuiBtimapBuildingTipButton.h"
#include "game/view/iso/IsoBuilding.h"
#include "game/view/popup/ConfirmPopup.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/tooltip/BuildingClickTips.h"
#include "play/Village.h"
#include "services/config/AppConfig.h"

namespace tavrenn::test {
namespace {

using enum BuildingStatus;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ActionBar : public Village {
protected:
    void SetUp() override { launch(); }

    std::vector<std::string> offersFor(std::string_view key) {
        tapBuilding(key);
        return offers();
    }

    /// The dialog names what is short, and closing it leaves everything as it was.
    void expectShortOf(const std::string& resource, const std::vector<int>& stockBefore) {
        EXPECT_THAT(shownTexts(), Contains(text("not_enough_" + resource)));
        tapButton("close");
        EXPECT_FALSE(isWindowOpen());
        EXPECT_EQ(stock(), stockBefore);
        expectReloadAgrees();
    }

    /// The dialog that is open has that title and message, and only one button besides its close.
    static void expectDialog(const std::string& title, const std::string& message) {
        // The cast is to a reference, so another kind of popup in front throws and fails the test.
        // A popup must be open, since back() needs a non-empty list.
        const auto& dialog =
            dynamic_cast<const ConfirmPopup&>(*PopupManager::instance().activePopups().back());
        EXPECT_EQ(dialog.title(), title);
        EXPECT_EQ(dialog.message(), message);
        EXPECT_NE(dialog.okButton(), nullptr);
        EXPECT_EQ(dialog.cancelButton(), nullptr);
    }

    // Looks at the last button, so it means something only while the bar shows a building whose
    // last offer is collect, such as a mine.
    static bool isCollectOn() {
        const auto& buttons = BuildingClickTips::instance().buttons();
        return buttons.at(buttons.size() - 1)->isOn();
    }
};

TEST_F(ActionBar, OffersWhatTheKindAndItsJobAllow) {
    EXPECT_THAT(offersFor("Senate"), ElementsAre("info", "upgrade"));
    EXPECT_THAT(offersFor("WorkerHut"), ElementsAre("info"));
    EXPECT_THAT(offersFor("TreeGarbage1"), ElementsAre("remove"));
    savePicture("bar_garbage");
    EXPECT_THAT(offersFor("Barrack"), ElementsAre("info", "upgrade", "train"));
    savePicture("bar_barrack");

    upgrade("Barrack");
    upgrade("MagicMine");
    EXPECT_THAT(offersFor("Barrack"), ElementsAre("info", "cancelJob", "speedUp"));
    // A mine keeps collect during its upgrade, while the barrack loses train.
    EXPECT_THAT(offersFor("MagicMine"), ElementsAre("info", "cancelJob", "speedUp", "collect"));
    EXPECT_FALSE(isCollectOn());
    savePicture("bar_upgrading");

    giveTopLevelBase();
    // The change to the base empties the bar, and the Senate at its top level no longer offers an
    // upgrade.
    EXPECT_THAT(offers(), IsEmpty());
    EXPECT_THAT(offersFor("Senate"), ElementsAre("info"));
}

TEST_F(ActionBar, DropsTheOffersOfAJobThatHasEndedAndMakesWayForAPurchase) {
    upgrade("Barrack");
    tapBuilding("Barrack");
    passTime(HOUR);
    // Nothing is tapped again: the bar must notice by itself that the job is over.
    run(2 * SECOND);
    EXPECT_THAT(offers(), testing::IsSupersetOf({"info", "train"}));
    EXPECT_THAT(offers(), testing::Not(Contains("cancelJob")));

    pick("Defence", "Wall");
    run(SECOND);
    EXPECT_THAT(offers(), IsEmpty());
}

TEST_F(ActionBar, StaysWithItsBuildingWhileRisingAndFollowsRequestsThatComeWhileItSinks) {
    BuildingClickTips& bar = BuildingClickTips::instance();
    bar.show(viewOf(building("Barrack")));
    step();
    // The bar is still rising for the Barrack, so this request is dropped.
    bar.show(viewOf(building("WorkerHut")));
    run(SECOND);
    EXPECT_THAT(offers(), ElementsAre("info", "upgrade", "train"));

    bool isHidden = false;
    bar.hide();
    step();
    // While the bar sinks, a new request is kept and served afterwards. The count of 2 tells the
    // Senate's offers from the Barrack's three.
    bar.show(viewOf(building("Senate")));
    ASSERT_TRUE(runUntil([] { return offers().size() == 2; }, SECOND));
    bar.hide([&] { isHidden = true; });
    run(SECOND);
    EXPECT_THAT(offers(), IsEmpty());
    EXPECT_TRUE(isHidden);
}

TEST_F(ActionBar, CollectTurnsOnAsTheMineFills) {
    tapBuilding("GoldMine");
    tapBuilding("GoldMine");
    const int coin = player().coin();
    ASSERT_FALSE(isCollectOn());
    tapButton("collect");
    EXPECT_TRUE(BuildingClickTips::instance().isShowing());

    ASSERT_TRUE(runUntil(isCollectOn, 5 * SECOND));
    tapButton("collect");
    EXPECT_GT(player().coin(), coin);
    expectReloadAgrees();
}

TEST_F(ActionBar, AFullMineNamesTheStorageAndCollectsNothing) {
    const std::string storage = text("GoldStorage_Name");
    const std::string message =
        AppConfig::text().getText("can_not_harvest_tip", storage, storage, storage);
    // With coin at its cap nothing can be harvested, and an hour fills the mine.
    setStock(player().capOf(Resource::Coin), 0, 0);
    passTime(HOUR);
    ASSERT_EQ(building("GoldMine").status(), ST_HARVEST_FULL);

    tapBuilding("GoldMine");
    EXPECT_THAT(shownTexts(), Contains(message));
    EXPECT_FALSE(isCollectOn());
    savePicture("bar_storage_full");
    run(3 * SECOND);
    EXPECT_THAT(shownTexts(), testing::Not(Contains(message)));

    // Spending turns the button on, but the mine counts as full until the ticker's next pass.
    PlayerBuildingManager::instance().stop();
    // With the ticker stopped the full status stays, so the press below meets a button that is on
    // and a mine still counted as full.
    GameObjectManager::getInstance().changeResources({{Resource::Coin, -100}});
    step();
    const std::vector<int> before = stock();
    tapButton("collect");
    EXPECT_THAT(shownTexts(), Contains(message));
    EXPECT_EQ(stock(), before);
    EXPECT_THAT(server.received("building/Harvest"), IsEmpty());
}

TEST_F(ActionBar, AnUpgradeIsPaidCancelledForHalfAndSpedUp) {
    upgrade("Mortar");
    EXPECT_THAT(stock(), ElementsAre(1000, 1500, 250));
    // The upgrade cost 500 coins and cancelling returns 250, so 1000 becomes 1250. The second
    // upgrade leaves 750, and speeding it up takes one point, which gives 249.
    act("Mortar", "cancelJob");
    savePicture("dialog_cancel");
    expectDialog(text("cancel_work_title"), text("cancel_work_tip"));
    tapButton("ok");
    passTime(0);
    EXPECT_EQ(building("Mortar").status(), ST_IDLE);
    EXPECT_THAT(stock(), ElementsAre(1250, 1500, 250));

    upgrade("Mortar");
    act("Mortar", "speedUp");
    savePicture("dialog_speed_up");
    expectDialog("", text("sure_to_speedup_tip"));
    tapButton("ok");
    passTime(0);
    EXPECT_EQ(building("Mortar").level(), 2);
    EXPECT_THAT(stock(), ElementsAre(750, 1500, 249));
    expectReloadAgrees();
}

TEST_F(ActionBar, ASpeedUpThatGotCheaperUnderItsDialogCostsWhatTheServerTakes) {
    editAccount([](gateway::Account& account) {
        account.base.find(1)->level = 3;
        account.coin = 16'000;
    });
    upgrade("Senate");
    const int quoted = HomePlayerWorkerManager::getCleanTimeCostByBuilding(building("Senate"));
    act("Senate", "speedUp");
    // The dialog stays open while 12 minutes go by. The price falls with the time left, so the
    // charge at ok must be below the one quoted at the start.
    passTime(12 * MINUTE);
    tapButton("ok");
    passTime(0);
    EXPECT_GT(player().points(), 250 - quoted);
    expectReloadAgrees();
}

TEST_F(ActionBar, ButtonsOfAJobThatHasEndedDoNothing) {
    for (const auto& [key, action] : {std::pair{"Mortar", &BuildingActions::cancelJob},
                                      std::pair{"Barrack", &BuildingActions::speedUp}}) {
        upgrade(key);
        // The reference is taken before the job ends and is used afterwards to see that the
        // finished upgrade stands: idle, and level 2 with nothing rolled back.
        PlayerBuilding& model = building(key);
        passTime(MINUTE);
        // As from a tap in the frame before the bar notices.
        action(refOf(&model));
        settle();
        EXPECT_FALSE(isWindowOpen());
        EXPECT_EQ(model.status(), ST_IDLE);
        EXPECT_EQ(model.level(), 2);
    }
}

TEST_F(ActionBar, ACancelledConstructionGoesAndAClearingCanBeCancelledOrFinished) {
    pick("Resources", "GoldMine");
    tapButton("yes");
    act(building("GoldMine", 1), "cancelJob");
    tapButton("ok");
    passTime(0);
    EXPECT_EQ(player().outputBuildings().size(), 2U);

    act("TreeGarbage1", "remove");
    EXPECT_THAT(offersFor("TreeGarbage1"), ElementsAre("cancelJob", "speedUp"));
    tapButton("cancelJob");
    tapButton("ok");
    passTime(0);
    // After two cancelled jobs, 50 coins and 75 oil of the opening stock stay spent; points are
    // untouched.
    EXPECT_THAT(stock(), ElementsAre(1450, 1425, 250));

    act("TreeGarbage1", "remove");
    // This time the clearing runs to its end, which removes the garbage and pays points.
    passTime(2 * MINUTE);
    EXPECT_EQ(player().garbages().size(), 13U);
    EXPECT_GT(player().points(), 250);
    expectReloadAgrees();
}

TEST_F(ActionBar, AWallGainsItsLevelAtOnce) {
    editAccount([](gateway::Account& account) {
        account.base.find(1)->level = 2;
        account.base.add("260001", {7, 22});
    });
    upgrade("Wall");
    // A second is enough, and no builder is at work afterwards, so a wall's upgrade does not hold
    // one back from other jobs.
    passTime(SECOND);
    EXPECT_EQ(building("Wall").level(), 2);
    EXPECT_TRUE(HomePlayerWorkerManager::instance().atWorkHeros().empty());
    expectReloadAgrees();
}

TEST_F(ActionBar, ATrapIsSold) {
    editAccount([](gateway::Account& account) { account.base.add("270001", {7, 22}); });
    EXPECT_THAT(offersFor("Bomb"), ElementsAre("sell"));
    savePicture("bar_trap");
    tapButton("sell");
    savePicture("dialog_sell");
    expectDialog("", "");
    tapButton("ok");
    EXPECT_THAT(player().bombs(), IsEmpty());
    EXPECT_GT(player().coin(), 1500);
    expectReloadAgrees();
}

TEST_F(ActionBar, GemsMakeUpForAShortfall) {
    setStock(99, 1500, 250);
    act("Mortar", "upgrade");
    savePicture("upgrade_short");
    // Mortar costs 500, so 401 coins are short. Confirming opens a second dialog that offers to
    // pay the rest in points, and closing it takes nothing.
    tapButton("confirm");
    tapButton("close");
    EXPECT_THAT(stock(), ElementsAre(99, 1500, 250));

    upgrade("Mortar");
    tapButton("ok");
    // Now the offer is accepted: the 99 coins go and the other 401 cost 2 points.
    EXPECT_THAT(stock(), ElementsAre(0, 1500, 248));
    EXPECT_EQ(building("Mortar").status(), ST_UPGRADING);
    expectReloadAgrees();
}

TEST_F(ActionBar, ALowHallAndBusyBuildersRefuseAndTakeNothing) {
    upgrade("StagingArea");
    EXPECT_THAT(shownTexts(), Contains(AppConfig::text().getText("upgradeTownTo", 2)));
    savePicture("upgrade_refused");
    tapButton("close");
    EXPECT_THAT(stock(), ElementsAre(1500, 1500, 250));

    // Mortar takes 500 coins and GoldStorage 500 oil, and these two jobs occupy the builders. The
    // third upgrade and the clearing are refused without payment.
    upgrade("Mortar");
    upgrade("GoldStorage");
    upgrade("Barrack");
    EXPECT_THAT(shownTexts(), Contains(text("all_work_busy_tip")));
    tapButton("close");
    act("TreeGarbage1", "remove");
    EXPECT_THAT(shownTexts(), Contains(text("all_work_busy_tip")));
    tapButton("close");
    EXPECT_THAT(stock(), ElementsAre(1000, 1000, 250));
    expectReloadAgrees();
}

TEST_F(ActionBar, AnEmptyPurseRefusesAndTakesNothing) {
    // The upgrade starts while there is still enough to pay for it; the purse is emptied
    // afterwards, so that there is a job to speed up.
    upgrade("Senate");
    setStock(99, 10, 0);
    act("Senate", "speedUp");
    tapButton("ok");
    expectShortOf("points", {99, 10, 0});
    upgrade("Barrack");
    expectShortOf("oil", {99, 10, 0});
    act("TreeGarbage1", "remove");
    expectShortOf("coin", {99, 10, 0});
}

} // namespace
} // namespace tavrenn::test
