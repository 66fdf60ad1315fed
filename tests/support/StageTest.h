#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "support/ScopeTest.h"

namespace tavrenn::test {

/// A stage without a window, on the virtual clock. Gestures go through the real input path and
/// run the frames that they would take.
class StageTest : public ScopeTest {
public:
    static Stage& stage() { return Stage::instance(); }
    /// The middle of an object's bounds on the stage.
    static Point centreOf(const DisplayObject& object);

    void press(Point at);
    void moveTo(Point at);
    void release(Point at);
    void tap(Point at);
    void tap(const DisplayObject& object) { tap(centreOf(object)); }
    /// Presses, moves in even steps of one frame, and lets go while still moving.
    void flick(Point from, Point to, int frames = 6);
    /// The same, but rests before letting go, so that nothing is thrown.
    void drag(Point from, Point to, int frames = 12);
    /// Two fingers, side by side about a point, go from one distance to another.
    void pinch(Point centre, double fromDistance, double toDistance);
    void wheel(int delta);
    void pressKey(int keyCode);

    /// What the stage shows.
    static Ref<BitmapData> picture();
    /// Saves that, or the given picture, as NAME.png in the folder named by TAVRENN_PICTURES, when
    /// that is set.
    static void savePicture(const std::string& name, const Ref<BitmapData>& shown = nullptr);

private:
    void slide(Point from, Point to, int frames);
};

} // namespace tavrenn::test
