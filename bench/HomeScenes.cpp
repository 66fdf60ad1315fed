/*
 * Measures the home base at rest, under a moving camera and behind a scrolling shop. The scenes
 * wait for full camps first, so that no troops are still arriving. The two with input press the
 * mouse once before measuring and then move it in each frame, which makes one long drag; the zoom
 * or scroll position is sampled on the way, to prove at the end that the view did move.
 */
#include "bench/GameRig.h"
#include "bench/Scenes.h"
#include "game/control/CameraController.h"
#include "game/control/area/HomeHerosManager.h"
#include "game/control/gui/GuiController.h"
#include "game/view/components/list/ScrollTouchList.h"
#include "game/view/popup/ShopPopup.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"

#include <cmath>

namespace tavrenn::bench {
namespace {

/// Swings between -1 and 1 once in that many frames.
double swing(int frame, int period) {
    // With a period of 200, frame 50 gives 1, frame 100 gives 0 and frame 150 gives -1.
    return std::sin(2 * PI * frame / period);
}

double spreadOf(const Samples& samples) {
    return samples.worst() - samples.percentile(0);
}

void waitForFullCamps(GameRig& rig) {
    rig.runUntil("full camps", [] {
        const HomeHerosManager& camps = HomeHerosManager::instance();
        return camps.getTotalPopulationOfAllCamp() == camps.getTotalCapacityOfAllCamp();
    });
    rig.settle();
}

} // namespace

Value home(const Settings& settings) {
    GameRig rig(settings);
    waitForFullCamps(rig);
    Value line = rig.measure("home");
    line.set("troops", HomeHerosManager::instance().heros().size());
    return line;
}

Value camera(const Settings& settings) {
    constexpr Point REACH{400, 250};
    constexpr int FRAMES_A_NOTCH = 4;
    constexpr int ZOOM_PERIOD = 160;

    GameRig rig(settings);
    waitForFullCamps(rig);
    Input& input = Input::instance();
    const Point middle = Stage::instance().area().centre();
    Samples zooms;
    int framesPanned = 0;
    input.mouseDown(middle);
    Value line = rig.measure("camera", [&](int frame) {
        // The periods differ, so the pointer wanders over an area and repeats its path only after
        // 2600 frames, more than the 900 of a full run.
        input.mouseMove(middle + Point{REACH.x * swing(frame, 200), REACH.y * swing(frame, 130)});
        if (frame % FRAMES_A_NOTCH == 0) {
            // A period of 160 frames holds 20 notches of -1 and then 20 of 1.
            input.mouseWheel(frame % ZOOM_PERIOD < ZOOM_PERIOD / 2 ? -1 : 1);
        }
        zooms.add(CameraController::instance().viez());
        framesPanned += CameraController::instance().isDragging();
    });
    require(framesPanned > line["frames"].toInt() / 2, "the camera to pan");
    require(spreadOf(zooms) > 0.1, "the camera to zoom");
    line.set("zoom_min", zooms.percentile(0));
    line.set("zoom_max", zooms.worst());
    return line;
}

Value shop(const Settings& settings) {
    constexpr double REACH = 500;

    GameRig rig(settings);
    waitForFullCamps(rig);
    GuiController::getInstance().openShopCategory("Defence");
    rig.settle();
    rig.settle();

    const Point grip = Stage::instance().area().centre();
    Samples positions;
    Input::instance().mouseDown(grip);
    Value line = rig.measure("shop", [&](int frame) {
        // The pointer goes left of the grip and back. Even the 30 frames of a quick run take it
        // 500 * sin(2 * PI * 29 / 240), about 344, which is past the 250 asked for below.
        Input::instance().mouseMove(grip - Point{REACH * std::abs(swing(frame, 240)), 0});
        positions.add(ShopPopup::instance().list().scrollPosition());
    });
    require(spreadOf(positions) > REACH / 2, "the shop to scroll");
    return line;
}

} // namespace tavrenn::bench
