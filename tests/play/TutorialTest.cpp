/*
 * Plays the tutorial in a running game, against the test server and with helps of the tests' own.
 * SetUp adds those helps and files the shop button under the name that their first step asks for.
 * The tests then start a step or hand the controller a target, and read back the id of the current
 * step and the place of the object named helpPointer. Clicks, a placed building, a produced unit
 * or a closed window move the steps on, while a target that cannot be found, a failed report or a
 * call of stop ends them.
 */
#include "game/Game.h"
#include "game/GameLayers.h"
#include "game/control/help/UserHelpController.h"
#include "game/view/gui/GUI.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/IsoBuilding.h"
#include "game/view/loaders/AreaLoadingScreen.h"
#include "game/view/popup/Popup.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/tooltip/IsoArrowTooltip.h"
#include "platform/value/Xml.h"
#include "play/Play.h"
#include "services/so/GameShareObjectStorage.h"

namespace tavrenn::test {
namespace {

using testing::IsEmpty;

// Step ids begin with the id of their help, as 90101 does with 901. In step 704 the XML parser
// turns &amp; into a plain &, so its action type joins two actions.
constexpr char HELPS[] = R"(<Group>
  <help id="901">
    <step id="90101" action_type="showCusor" action_item="ui_main_button_build"/>
    <step id="90102" action_type="getCursorTarget" action_item="building:220001"/>
    <step id="90103" action_type="openRewardSolider"/>
    <step id="90104" action_type="getCursorTarget" action_item="tile_12_20" trigger_quest="1"/>
  </help>
  <help id="7">
    <step id="701" action_type="movemap"/>
    <step id="702" action_type="place" action_item="building:220001"/>
    <step id="703" action_type="onclick" action_item="ui_produce:920101"/>
    <step id="704" action_type="showDialog&amp;showBuildingCursor" action_item="220001"/>
  </help>
</Group>)";

class Tutorial : public Play {
protected:
    void SetUp() override {
        Play::SetUp();
        tutorial().addHelps(*Xml::parse(HELPS));
        // Step 90101 looks its control up by this name, so the name has to be filed before the
        // step begins.
        GUI::instance().pushChildMapWithName("ui_main_button_build", refOf(find("shop")));
    }

    static UserHelpController& tutorial() { return UserHelpController::instance(); }
    // Gives 0 when no step is current, which the tests read as a tutorial that has ended or
    // stopped.
    static int stepId() { return tutorial().currentStep() ? tutorial().currentStep()->id : 0; }

    /// Where the pointer's tip is, before it begins to bounce.
    static Point tip() {
        // Without a pointer the result is (-1, -1), so a comparison with a real place fails
        // instead of reading through null.
        const DisplayObject* pointer = find("helpPointer");
        return pointer ? pointer->position() : Point{-1, -1};
    }
};

TEST_F(Tutorial, LeadsANewPlayerToAControlABuildingAndACell) {
    tutorial().onEcho(90100);
    const Rect shop = find("shop")->getBounds(nullptr);
    EXPECT_EQ(tip(), (Point{shop.centre().x, shop.top()}));
    savePicture("tutorial_control");

    lookAt(pointOf(viewOf(building("Barrack"))));
    tutorial().onIsoMapEntityClick("ui_main_button_build");
    const Point barrack = pointOf(viewOf(building("Barrack")));
    EXPECT_NEAR(tip().x, barrack.x, 1);
    // Y grows downwards, so a smaller y puts the tip above the building.
    EXPECT_LT(tip().y, barrack.y);
    savePicture("tutorial_building");

    lookAt(pointOf(GridPoint{12, 20}));
    tutorial().doNextStep();
    settle();
    savePicture("tutorial_reward");
    // The window's own button ends step 90103, so no doNextStep is needed to reach 90104.
    tapButton("rechargeBtn");
    EXPECT_EQ(stepId(), 90104);
    EXPECT_LT(Point::distance(tip(), pointOf(GridPoint{12, 20})), 50);
    savePicture("tutorial_cell");

    tutorial().doNextStep();
    run(10 * SECOND);
    EXPECT_EQ(stepId(), 0);
    EXPECT_EQ(find("helpPointer"), nullptr);
    EXPECT_FALSE(tutorial().inHelpingForNewUser());
    // The client stores the id of the last step itself, the account the number after it: 90104 + 1
    // = 90105.
    EXPECT_EQ(GameShareObjectStorage::getInstance().get("tutorial_stepid").toInt(), 90104);
    EXPECT_EQ(account().tutorialStep, 90105);
}

TEST_F(Tutorial, StepsWaitForTheirDeeds) {
    tutorial().showStepHelp(701);
    // The step that moves the map ends by itself: the loading screen covers the change, and within
    // three seconds step 702 is current.
    tutorial().initCursor("0", "0");
    EXPECT_TRUE(Game::areaLoadingScreen().visible());
    run(3 * SECOND);
    EXPECT_FALSE(Game::areaLoadingScreen().visible());
    EXPECT_EQ(stepId(), 702);

    tutorial().onPlaceObject(viewOf(building("Barrack")));
    EXPECT_EQ(stepId(), 703);
    // Step 703 names unit 920101, yet producing 920102 ends it as well.
    tutorial().onProduce("920102");
    EXPECT_EQ(stepId(), 0);

    // The last step's pointer has no item, and so nothing to point at.
    tutorial().onFinishedCurrentStep();
    EXPECT_THAT(standIns.analytics->events().back(), testing::EndsWith("704"));
    EXPECT_EQ(stepId(), 0);
    EXPECT_EQ(find("helpPointer"), nullptr);
    // Help 7 runs to its end without one report to the server, unlike help 901, whose progress
    // reaches the account.
    EXPECT_THAT(server.received("UpdateUserTutorial"), IsEmpty());
}

TEST_F(Tutorial, ATargetThatIsNotThereStopsIt) {
    for (const char* target : {"garbage:1", "prop:220001", "ui_main_button_map"}) {
        // Set anew in each round, since the round before left no current step and the check for 0
        // would then prove nothing.
        tutorial().setCurrentStep(703);
        // For the first target this makes "1_garbage:1|1_tile_3_3". The cell after the bar does
        // not step in for the target that is missing.
        tutorial().initCursor(std::string("1_") + target + "|1_tile_3_3", "ui_main_button_build");
        EXPECT_EQ(stepId(), 0) << target;
        EXPECT_EQ(find("helpPointer"), nullptr) << target;
    }
}

TEST_F(Tutorial, KeepsToItsMapObjectUntilThatIsGone) {
    tutorial().getCursorTarget("building:220001");
    const Point atBarrack = tip();
    // A second target is ignored while the first object is still on the map, so the tip must not
    // move.
    tutorial().getCursorTarget("building:230001");
    EXPECT_EQ(tip(), atBarrack);

    // Holding the old view keeps it alive through the reload. The pointer must therefore let go
    // because the view has left the map, not because it was destroyed, and no new view can take
    // over its address.
    const auto oldView = refOf(&viewOf(building("Barrack")));
    reloadHome();
    tutorial().getCursorTarget("building:230001");
    EXPECT_NEAR(tip().x, pointOf(viewOf(building("MagicMine"))).x, 1);
}

TEST_F(Tutorial, PointsFromEachSide) {
    const DisplayObject* shop = find("shop");
    const Rect bounds = shop->getBounds(nullptr);
    const std::pair<const char*, Point> tips[] = {
        {"ReturnHomeButton", {bounds.centre().x, bounds.top()}},
        {"questCloseBtn", {bounds.left(), bounds.centre().y}},
        {"quest_npc2", {bounds.right(), bounds.centre().y}},
        {"ui_main_dailyReward", {bounds.centre().x, bounds.bottom()}},
    };
    // One and the same control is filed under four names, so only the name can decide from which
    // side the pointer comes. The mask is centred on the control whichever side that is.
    for (const auto& [name, expected] : tips) {
        GUI::instance().pushChildMapWithName(name, refOf(find("shop")));
        tutorial().showMaskCusor(name);
        EXPECT_EQ(tip(), expected) << name;
        EXPECT_EQ(tutorial().pointers().helpMask().position(), bounds.centre()) << name;
    }
    // Here the pointer joins the control's own parent, and the mask is taken off the display.
    tutorial().showhelpCursorInSelf(shop, PointerSide::Left);
    EXPECT_EQ(find("helpPointer")->parent(), shop->parent());
    EXPECT_EQ(tutorial().pointers().helpMask().parent(), nullptr);

    // The four tips lie 60 from (640, 360), each on its own side: Above is at 360 - 60 = 300, Left
    // at 640 - 60 = 580.
    for (const auto& [side, where] : {std::pair{PointerSide::Above, Point{640, 300}},
                                      {PointerSide::Left, {580, 360}},
                                      {PointerSide::Right, {700, 360}},
                                      {PointerSide::Below, {640, 420}}}) {
        tutorial().pointers().add(side, where);
    }
    // Held weakly, so that the test does not keep the arrow alive itself and its expiry at the end
    // shows that stop led to its release.
    const Weak<IsoArrowTooltip> onMap = tutorial().pointers().getIsoUpCursor();
    Game::isoStage().addObject(onMap.lock(), IsoLayer::OVERLAY_SCENE);
    onMap.lock()->show();
    run(SECOND);
    savePicture("tutorial_sides");
    tutorial().stop();
    run(2 * SECOND);
    EXPECT_EQ(find("helpPointer"), nullptr);
    EXPECT_TRUE(onMap.expired());
}

TEST_F(Tutorial, PointsAtAControlTurnedClockwiseFromLeftOfItsOrigin) {
    const auto control = GameLayers::instance().hudContainer().addNew<Sprite>();
    control->graphics().beginFill(0xFF0000).drawRect({0, 0, 100, 40});
    control->setPosition(300, 200);
    GUI::instance().pushChildMapWithName("turned", control);
    // Turned a quarter, it covers 260 to 300 across and 200 to 300 down.
    const std::tuple<double, PointerSide, Point> cases[] = {
        {0, PointerSide::Above, {350, 200}},  {0, PointerSide::Below, {350, 240}},
        {90, PointerSide::Above, {280, 200}}, {90, PointerSide::Left, {260, 250}},
        {90, PointerSide::Below, {280, 300}},
    };
    // Sides are those of the screen, not of the control. At 90 degrees a point (x, y) of the
    // control lands on (300 - y, 200 + x), so the middle of its own top edge goes to (300, 250),
    // while Above expects (280, 200), the middle of the upper edge as seen.
    for (const auto& [rotation, side, expected] : cases) {
        control->setRotation(rotation);
        EXPECT_TRUE(tutorial().getCursorTarget("turned", false, side, {0, 0}));
        EXPECT_LT(Point::distance(tip(), expected), 0.01) << rotation;
    }
    // The control is still turned by 90 from the last case. The offset is added in screen axes,
    // (280 + 5, 200 - 10), and does not turn with the control.
    tutorial().getCursorTarget("turned", false, PointerSide::Above, {5, -10});
    EXPECT_LT(Point::distance(tip(), {285, 190}), 0.01);
}

TEST_F(Tutorial, ClosingTheRewardWindowTwiceSkipsNoStep) {
    tutorial().setInHelpingForNewUser(true);
    tutorial().showStepHelp(90103);
    settle();
    // The reference keeps the window alive after its first close, so that the second click still
    // has an object to work on.
    const Ref<Popup> window = refOf(PopupManager::instance().currentPopup());
    window->onClickClose();
    window->onClickClose();
    settle();
    // A second advance would have gone past 90104, the last step, and left 0.
    EXPECT_EQ(stepId(), 90104);
}

TEST_F(Tutorial, TheRefreshDialogStopsIt) {
    tutorial().onEcho(90100);
    settle();
    // The gateway runs the command and the exchange is recorded before this edit, so the error
    // reaches the client alone and does not count as a refusal that fails the test.
    server.tamper("UpdateUserTutorial", [](Value& entry) {
        entry.set("status", 0);
        entry.set("errorCode", 1);
    });
    tutorial().doNextStep();
    ASSERT_TRUE(runUntil(isWindowOpen));
    settle();
    tapButton("ok");
    waitForMap();
    EXPECT_EQ(stepId(), 0);
    EXPECT_EQ(find("helpPointer"), nullptr);
}

} // namespace
} // namespace tavrenn::test
