/*
 * Turns gestures into calls on the shared Input, with a step after each change so that a frame
 * runs before the next event arrives. Longer gestures are built from short ones: flick and drag
 * share slide and differ in what comes before the release.
 */
#include "support/StageTest.h"

#include "platform/input/Input.h"

#include <cstdlib>

namespace tavrenn::test {

Point StageTest::centreOf(const DisplayObject& object) {
    return object.getBounds(nullptr).centre();
}

void StageTest::press(Point at) {
    Input::instance().mouseDown(at);
    step();
}

void StageTest::moveTo(Point at) {
    Input::instance().mouseMove(at);
    step();
}

void StageTest::release(Point at) {
    Input::instance().mouseUp(at);
    step();
}

void StageTest::tap(Point at) {
    press(at);
    step(2);
    release(at);
}

// Leaves the button down, so the caller has to release it. The last move has the fraction 1 and
// lands on the end point: six frames from x 0 to 60 go to 10, 20 and on to 60.
void StageTest::slide(Point from, Point to, int frames) {
    press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        moveTo(from + (to - from) * (static_cast<double>(frame) / frames));
    }
}

void StageTest::flick(Point from, Point to, int frames) {
    slide(from, to, frames);
    release(to);
}

void StageTest::drag(Point from, Point to, int frames) {
    constexpr int RESTING_FRAMES = 12;
    slide(from, to, frames);
    for (int frame = 0; frame < RESTING_FRAMES; ++frame) {
        moveTo(to);
    }
    release(to);
}

void StageTest::pinch(Point centre, double fromDistance, double toDistance) {
    constexpr int FRAMES = 8;
    // Both fingers change before the single step, so no frame sees just one of them moved. A
    // distance of 100 puts them 50 to either side of the centre.
    const auto both = [&](void (Input::*action)(int, Point), double distance) {
        (Input::instance().*action)(1, centre - Point{distance / 2, 0});
        (Input::instance().*action)(2, centre + Point{distance / 2, 0});
        step();
    };
    both(&Input::touchBegin, fromDistance);
    for (int frame = 1; frame <= FRAMES; ++frame) {
        both(&Input::touchMove, fromDistance + (toDistance - fromDistance) * frame / FRAMES);
    }
    both(&Input::touchEnd, toDistance);
}

void StageTest::wheel(int delta) {
    Input::instance().mouseWheel(delta);
    step();
}

void StageTest::pressKey(int keyCode) {
    Input::instance().keyDown(keyCode);
    Input::instance().keyUp(keyCode);
    step();
}

Ref<BitmapData> StageTest::picture() {
    // Opaque black lies beneath, so parts of the stage that nothing covers come out black.
    auto shown = make<BitmapData>(stage().stageWidth(), stage().stageHeight(), 0xFF000000);
    shown->draw(stage());
    return shown;
}

void StageTest::savePicture(const std::string& name, const Ref<BitmapData>& shown) {
    if (const char* folder = std::getenv("TAVRENN_PICTURES")) {
        EXPECT_TRUE(
            (shown ? shown : picture())->savePng(std::string(folder) + "/" + name + ".png"));
    }
}

} // namespace tavrenn::test
