/*
 * Puts controls on a test stage, feeds them pointer input or lets time pass, and checks the
 * resulting geometry, colours, events and lifetimes. Animated values are read only after step or
 * run has moved the clock on, and run counts in milliseconds. Layout, drawing and text helpers are
 * checked directly, without a stage.
 */
#include "UiTest.h"
#include "game/control/GameLoop.h"
#include "game/control/cursor/CursorController.h"
#include "game/util/DisplayUtils.h"
#include "game/util/TextUtils.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/components/Boxes.h"
#include "game/view/components/DashedLine.h"
#include "game/view/components/HBoxWithTween.h"
#include "game/view/components/IconBubble.h"
#include "game/view/components/bars/ProgressBars.h"
#include "game/view/components/buttons/BasicBitmapButton.h"
#include "game/view/components/labels/Labels.h"
#include "game/view/components/labels/TimeCTUI.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/tooltip/ArrowTooltip.h"
#include "game/view/tooltip/BitmapNumbers.h"
#include "platform/time/Timer.h"
#include "services/utils/DateUtil.h"

#include <cmath>
#include <gmock/gmock.h>

namespace tavrenn::test {
namespace {

using testing::ElementsAre;
using Controls = UiTest;

Ref<Sprite> block(double width, double height) {
    return filledBox({0, 0, width, height}, CCColors::RED);
}

TEST_F(Controls, AButtonShrinksAboutItsCentreAndReturnsExactly) {
    int clicks = 0;
    const auto button = stage().add(at(100.1, 200.7, textButton("Go", [&] { ++clicks; })));
    // A click that reached the stage would add 100, so the final count of 3 also proves that the
    // button keeps its clicks to itself.
    stage().addEventListener(MouseEvent::CLICK, &stage(), [&] { clicks += 100; });
    // The fractional position would expose rounding if the button were moved back by arithmetic,
    // because the matrices are compared exactly.
    const Matrix atRest = button->matrix();
    const Point centre = centreOf(*button->spriteSheetImage());

    press(centre);
    EXPECT_DOUBLE_EQ(button->scaleX(), 0.8);
    // Scaling alone would pull the button towards its origin, so its position has to shift as well
    // to keep the centre still.
    EXPECT_LT(Point::distance(centreOf(*button->spriteSheetImage()), centre), 1e-9);
    moveTo({900, 600});
    EXPECT_EQ(button->matrix(), atRest);
    release({900, 600});
    EXPECT_EQ(clicks, 0);

    // The rim lies outside the shrunken button.
    for (const Point point : {centre, Point{103, 240}, Point{180, 203}}) {
        // A press on the rim shrinks the button away from under the pointer, and the release must
        // still count as a click.
        tap(point);
        EXPECT_EQ(button->matrix(), atRest);
    }
    EXPECT_EQ(clicks, 3);

    button->setEnabled(false);
    press(centre);
    EXPECT_EQ(button->matrix(), atRest);
    EXPECT_DOUBLE_EQ(button->colorTransform().redMultiplier, 0.4);
}

TEST_F(Controls, BoxesAlignAndPadTheirChildren) {
    const auto wide = block(100, 30);
    const auto low = block(20, 10);
    const auto first = make<HBox>(10, 5);
    first->addChild(wide);
    first->addChild(low);
    // The x is 100 + 10 of gap, and the y centres 10 in a height of 30.
    EXPECT_EQ(low->position(), (Point{110, 10}));

    const auto last = block(30, 30);
    const auto stack = column({first, nullptr, last});
    EXPECT_EQ(first->y(), 5);
    // The null child is skipped. The row is 130 wide, so x is (130 - 30) / 2 = 50. Its 30 of
    // height and 5 of padding on both sides make 40, and a gap of 10 gives y 50.
    EXPECT_EQ(last->position(), (Point{50, 50}));

    stack->removeChild(first);
    EXPECT_EQ(last->position(), (Point{50, 0}));
    first->removeChild(wide);
    EXPECT_EQ(low->position(), (Point{0, 0}));
}

TEST_F(Controls, LayoutHelpersGoByAnObjectsFrameAndNotItsOrigin) {
    const auto centred = filledBox({-10, -10, 20, 20}, 0);
    // The frame starts 10 left of and above the origin. The result is 200 - 20 - 5 = 175 and 100 -
    // 20 - 5 = 75.
    alignIn(*centred, {0, 0, 200, 100}, Anchor::BottomRight, 5);
    EXPECT_EQ(frameOf(*centred), (Rect{175, 75, 20, 20}));

    const auto loading = IconFactory::getShopItemIcon("Senate", 60, 40);
    placeAbove(*loading, *centred, 10, HorizontalAlign::Right);
    // The requested 60 by 40 size counts: the right edges meet at 195, so x is 195 - 60 = 135, and
    // y is 75 - 10 - 40 = 25.
    EXPECT_EQ(loading->position(), (Point{135, 25}));
}

TEST_F(Controls, TheActionRowRisesInTurnAndHidesOnlyOnceItIsUp) {
    const auto bar = stage().addNew<HBoxWithTween>();
    const auto first = bar->add(block(50, 80));
    const auto last = bar->add(block(50, 60));
    bar->setText("Town Hall");
    std::string calls;
    bar->show([&] { calls += "shown "; });
    // A hide during the rise is dropped together with its callback, so "early" never shows up in
    // calls.
    bar->hide([&] { calls += "early "; });
    step(2);
    EXPECT_GT(first->alpha(), 0);
    EXPECT_EQ(last->alpha(), 0);
    run(200);
    // The items share a bottom edge: 80 - 60 = 20.
    EXPECT_EQ(last->y(), 20);

    bar->hide([&] { calls += "hidden"; });
    run(200);
    EXPECT_EQ(first->alpha(), 0);
    EXPECT_EQ(calls, "shown hidden");
}

TEST_F(Controls, BarsClampAndCostLabelsCount) {
    const auto bar = make<StandaloneProgressBar>(CCColors::GREEN);
    // The fill slides from -98.5 when empty to 0.5 when full, so 0.25 gives -98.5 + 0.25 * 99 =
    // -73.75. Values outside 0 to 1 are clamped, and NAN counts as empty.
    for (const auto& [given, x] :
         {std::pair{0.25, -73.75}, {1.4, 0.5}, {-0.2, -98.5}, {NAN, -98.5}}) {
        bar->setProgress(given);
        EXPECT_DOUBLE_EQ(bar->progressBar().x(), x);
        EXPECT_NEAR(bar->width(), 100, 2);
    }

    const auto cost = make<BasicCostLabel>();
    cost->tweenValue(500);
    run(250);
    // The label is still counting at 250 ms and must have reached the exact amount by 550 ms.
    EXPECT_THAT(cost->costValue(), testing::AllOf(testing::Gt(0), testing::Lt(500)));
    run(300);
    EXPECT_EQ(cost->label().text(), "500");
}

TEST_F(Controls, ACountdownDropsThreeDigitsAndEndsOnce) {
    const auto countdown = stage().addNew<TimeCTUI>();
    int digits = 0;
    int ends = 0;
    // Additions below the stage are heard here, which counts the digits even though each one
    // removes itself later.
    stage().addEventListener(DisplayObject::ADDED, &stage(), [&](const Event& event) {
        digits += event.targetAs<BitmapNumberCutDownTip>() ? 1 : 0;
    });
    countdown->addEventListener(TimeCTUI::isZero, &stage(), [&] { ++ends; });
    // Taken before the start, so the equal count at the end shows that no digit stays behind.
    const int children = stage().numChildren();

    countdown->start({DateUtil::serverNow(), DateUtil::serverNow() + 6 * SECOND},
                     TimeCTUI::Mode::BigDigits);
    run(1900);
    EXPECT_EQ(countdown->label().format().color, CCColors::LIGHT_BLUE);
    // This runs to 6900 ms, past the 6 seconds, to show that the end is not announced again.
    run(5 * SECOND);
    EXPECT_EQ(countdown->label().format().color, CCColors::RED);
    EXPECT_EQ(digits, 3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(stage().numChildren(), children);
}

TEST_F(Controls, FloatingMessagesRemoveThemselves) {
    // A weak reference does not keep the message alive, so it expires once the stage and the
    // animation let go of it. The amount below is held strongly and is therefore checked by its
    // parent.
    const Weak<DisplayObject> message =
        showRisingMessage(stage(), {640, 360}, std::string(90, 'W'), 0);
    EXPECT_LE(message.lock()->width(), 1280);
    const auto amount = stage().addNew<BitmapNumberScrollingTextSprite>();
    amount->addBitmapTextString("+25", BitmapTextFactory::TYPE2);
    amount->showAndDestroy(2, 0, -60);
    run(1600);
    EXPECT_EQ(amount->parent(), nullptr);
    EXPECT_FALSE(message.expired());
    run(1600);
    EXPECT_TRUE(message.expired());
}

TEST_F(Controls, TheGameLoopTakesNoListenerForATimersEvents) {
    GameLoop& loop = GameLoop::instance();
    EXPECT_THROW(loop.addEventListener(Timer::TIMER, &stage(), [] {}), std::logic_error);
    // The refused listener must not stay registered after the exception.
    EXPECT_FALSE(loop.hasEventListener(Timer::TIMER));
}

TEST_F(Controls, AnArrowHopsAwayFromItsTipAndDisposalEndsItsTimer) {
    GameLoop::instance().start();
    auto arrow = stage().add(at(300, 300, make<ArrowTooltip>()));
    arrow->setRotation(-90);
    arrow->show(0.3, 0, 3000);
    run(230);
    // With a rotation of -90 the hop runs along x, so the arrow is near 285 partway and back on
    // 300 when it is over.
    EXPECT_NEAR(arrow->x(), 285, 2);
    run(900);
    EXPECT_EQ(arrow->position(), (Point{300, 300}));

    const Weak<ArrowTooltip> watched = arrow;
    // The exchange empties the local variable, so this reference lasts only until the end of the
    // statement. A timer that still held the arrow would keep it from expiring.
    std::exchange(arrow, nullptr)->dispose();
    step();
    EXPECT_TRUE(watched.expired());
}

TEST_F(Controls, DashesRunOnFromOneSegmentToTheNext) {
    const auto line = make<DashedLine>(1, CCColors::WHITE, std::vector{10.0});
    // Half a pixel down centres the line, 1 thick, on the single row of the bitmap.
    line->moveTo(0, 0.5);
    line->lineTo(3, 0.5);
    line->lineTo(30, 0.5);
    const auto drawn = make<BitmapData>(30, 1);
    drawn->draw(*line);
    for (const int x : {1, 8, 12, 16, 23, 27}) {
        // Dashes of 10 and gaps of 5 repeat every 15. If the pattern restarted at the joint at x
        // 3, pixel 12 would be drawn and pixel 16 would be blank.
        EXPECT_EQ(drawn->pixel(x, 0) != 0, x % 15 < 10) << x;
    }
}

TEST_F(Controls, ABubbleReusesItsPictures) {
    const auto bubble = make<IconBubble>(IconFactory::instance().getCoinIcon());
    bubble->setContentColor(CCColors::RED);
    const auto red = bubble->picture();
    bubble->setContentColor(CCColors::BLACK);
    EXPECT_NE(bubble->picture(), red);
    bubble->setContentColor(CCColors::RED);
    // Going back to an earlier colour yields the same picture as before, not an equal new one.
    EXPECT_EQ(bubble->picture(), red);
}

TEST_F(Controls, AShopPicturesNameCannotLeaveItsFolder) {
    EXPECT_EQ(IconFactory::getShopItemUrl("Senate"), "/assets/shop/images/Senate.png");
    // A name with path parts gives an empty address and is not trimmed to its last part.
    EXPECT_EQ(IconFactory::getShopItemUrl("../../ui/oil"), "");
}

TEST_F(Controls, TheTopCursorFollowsThePointerWhileNoWindowIsOpen) {
    CursorController& cursors = CursorController::instance();
    const auto hammer = block(10, 10);
    const int id = cursors.setCursor(hammer);
    cursors.setCursor(block(20, 20));
    // Setting a known cursor again keeps its id and brings it back to the top, above the 20 wide
    // one.
    EXPECT_EQ(cursors.setCursor(hammer), id);
    moveTo({70, 80});
    EXPECT_EQ(hammer->position(), (Point{70, 80}));
    EXPECT_TRUE(stage().isCursorHidden());

    PopupManager::instance().addPopup(make<Popup>(100, 100));
    cursors.removeCursor(id);
    // The 20 wide cursor is still registered, but the open window suppresses it, so the width is 0
    // and the system pointer is visible again.
    EXPECT_EQ(cursors.getCursorWidth(), 0);
    EXPECT_FALSE(stage().isCursorHidden());
}

TEST_F(Controls, APictureCoversItsBoxOrFitsInside) {
    const auto source = block(200, 100);
    // Covering scales by 0.5 to 100 by 50 and cuts the width to 50, while fitting inside scales by
    // 0.25 to 50 by 25.
    EXPECT_EQ(GameUtils::fitImageProportionally(*source, 50, 50)->localBounds(),
              (Rect{0, 0, 50, 50}));
    EXPECT_EQ(GameUtils::fitImageProportionally(*source, 50, 50, true, false)->localBounds(),
              (Rect{0, 0, 50, 25}));
}

TEST(TextUtils, ReadsTheDatabasesNotationsAndToleratesMissingFields) {
    using namespace GameUtils;
    EXPECT_EQ(parseGrid("3_2"), (GridSize{3, 2}));
    EXPECT_EQ(parseGrid(""), GridSize{});
    // The whole text follows its parts as a last element, but an empty first part leaves only the
    // whole text.
    EXPECT_THAT(rewordStringToArray("a,b"), ElementsAre("a", "b", "a,b"));
    EXPECT_THAT(rewordStringToArray(",a"), ElementsAre(",a"));
    EXPECT_EQ(needItemStringToArray("item:7:2,coin").back().count, "");
    // Each placeholder is replaced once, so the second {0} stays.
    EXPECT_EQ(replaceFeedObjectBrace("{1} {0} {0}", {"a", "b"}), "b a {0}");
    // The upper bound of 9 lies beyond the three elements and must not cause a read past the end.
    EXPECT_EQ(arraySearch(5, std::vector{1, 3, 5}, 0, 9), 2);
}

} // namespace
} // namespace tavrenn::test
