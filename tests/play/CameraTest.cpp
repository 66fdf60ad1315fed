/*
 * Moves, throws and zooms the home map with fingers and wheel, and checks where the view ends up.
 * Position and scale are read from the stage's main container and the camera, after enough frames
 * for a throw to act. Most checks turn screen corners into map coordinates and ask whether they
 * still lie on the ground. The last test is about idling: a press after a long enough pause loads
 * the game again.
 */
#include "engine/iso/map/GameWorldBackGround.h"
#include "game/Game.h"
#include "game/GameShell.h"
#include "game/control/CameraController.h"
#include "game/view/iso/GameIsoStage.h"
#include "play/Play.h"

#include <fmt/core.h>

namespace tavrenn::test {
namespace {

constexpr Point CENTRE{640, 360};

CameraController& camera() {
    return CameraController::instance();
}

Point viewPosition() {
    return Game::isoStage().mainContainer()->position();
}

// Two opposite corners of the 1280 by 720 stage are enough, since the view is not turned. The
// margin of 0.01 lets a view that rests exactly on the border pass despite rounding.
bool worldCoversScreen() {
    const Sprite& view = *Game::isoStage().mainContainer();
    const Rect world = GameWorldBackGround::AREA.inflated(0.01, 0.01);
    return world.contains(view.globalToLocal({0, 0})) &&
           world.contains(view.globalToLocal({1280, 720}));
}

TEST_F(Play, TheViewFollowsADragAndIsThrownOnByAFlick) {
    const Point start = viewPosition();
    drag(CENTRE, CENTRE + Point{120, -60});
    run(SECOND);
    // A drag without a flick moves the view by exactly the finger's way, and a second later it has
    // not drifted on.
    EXPECT_EQ(viewPosition(), (start + Point{120, -60}));

    flick(CENTRE, CENTRE - Point{100, 0});
    const double released = viewPosition().x;
    step(3);
    // The press catches the moving view, so after another second its position must be exactly the
    // same.
    press(CENTRE);
    const double caught = viewPosition().x;
    EXPECT_LT(caught, released);
    run(SECOND);
    EXPECT_EQ(viewPosition().x, caught);
}

TEST_F(Play, TheViewNeverLeavesTheWorld) {
    for (const Point way : {Point{300, 200}, Point{-300, -200}}) {
        // Four flicks of 300 by 200 push on in one direction, so later ones work against the
        // border. The pinch then shrinks the map from there, where an edge would most easily come
        // into sight.
        for (int again = 0; again < 4; ++again) {
            flick(CENTRE, CENTRE + way);
            run(SECOND / 2);
            EXPECT_TRUE(worldCoversScreen());
        }
        pinch(CENTRE, 400, 100);
        EXPECT_TRUE(worldCoversScreen());
    }
}

TEST_F(Play, ZoomStopsAtItsLimits) {
    giveTopLevelBase();
    pinch(CENTRE, 100, 400);
    // The fingers spread to four times their distance, but the scale stops at 1.5.
    EXPECT_EQ(camera().viez(), 1.5);
    savePicture("zoom_most");
    pinch(CENTRE, 400, 100);
    EXPECT_NEAR(camera().viez(), 0.5714, 1e-4);
    EXPECT_FALSE(camera().isBusy());

    // The wheel has limits of its own: 1.2 is below what a pinch reaches, and 0.5 is further out
    // than a pinch goes.
    for (const auto& [notch, limit] : {std::pair{1, 1.2}, std::pair{-1, 0.5}}) {
        for (int turn = 0; turn < 10; ++turn) {
            wheel(notch);
        }
        EXPECT_EQ(camera().viez(), limit);
    }
    savePicture("zoom_least");
}

TEST_F(Play, TheWheelOverAWindowLeavesTheMapAlone) {
    // A point beside the window, on the dimmed map, where the wheel must be held back just as over
    // the window itself.
    constexpr Point DIMMED_CORNER{8, 712};
    for (const char* window : {"shop", "achievements", "settings"}) {
        tapButton(window);
        for (const Point over : {CENTRE, DIMMED_CORNER}) {
            moveTo(over);
            wheel(1);
            EXPECT_EQ(camera().viez(), 1) << window << " at " << over.x;
        }
        tapButton("close");
        settle();
    }
    // Uses the same point as before, so the closed window is the only difference. One notch takes
    // the scale from 1 to 1.1.
    moveTo(DIMMED_CORNER);
    wheel(1);
    EXPECT_NEAR(camera().viez(), 1.1, 1e-9) << "the map has the wheel again";
}

/// The ground's picture is as wide as a stage of 1344 at the wheel's least zoom. Beyond it the path
/// and the pond come round again.
class WideScreen : public Launch, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(WideScreen, ZoomedRightOutSeesOneGroundAndNoRepeat) {
    const auto [width, height] = GetParam();
    stage().setStageSize(width, height);
    launch();
    for (int turn = 0; turn < 10; ++turn) {
        wheel(-1);
    }
    // Dragging far both ways brings the view to two opposite ends of its range, where a repeat of
    // the picture would show first.
    for (const Point way : {Point{600, 300}, Point{-600, -300}}) {
        drag(stage().area().centre(), stage().area().centre() + way);
        const Sprite& view = *Game::isoStage().mainContainer();
        const Rect ground = GameWorldBackGround::PICTURE_AREA.inflated(0.01, 0.01);
        EXPECT_TRUE(ground.contains(view.globalToLocal({0, 0})));
        EXPECT_TRUE(ground.contains(view.globalToLocal({1.0 * width, 1.0 * height})));
    }
    savePicture(fmt::format("zoom_least_{}x{}", width, height));
}

INSTANTIATE_TEST_SUITE_P(Camera, WideScreen,
                         testing::Values(std::pair{2240, 720}, std::pair{1280, 914}));

TEST_F(Play, APressAfterFourIdleMinutesReloadsBehindTheCover) {
    // Returns the total number of loads so far, which includes the one at the launch. The short
    // pause therefore leaves it at 1 and the long one makes it 2.
    const auto loadsAfterIdling = [this](double milliseconds) {
        skip(milliseconds);
        tap(CENTRE);
        waitForMap();
        return server.received("LoadGame").size();
    };
    EXPECT_EQ(loadsAfterIdling(3.8 * MINUTE), 1U);
    EXPECT_EQ(loadsAfterIdling(4.1 * MINUTE), 2U);
    EXPECT_EQ(server.received("building/ProducePets").size(), 1U);
    // The cover is still up when the map is ready and goes away within the next 4 seconds.
    EXPECT_TRUE(GameShell::instance()->isLoadingScreenShown());
    run(4 * SECOND);
    EXPECT_FALSE(GameShell::instance()->isLoadingScreenShown());
}

} // namespace
} // namespace tavrenn::test
