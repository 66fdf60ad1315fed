#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "platform/display/Geometry.h"

namespace tavrenn {

class DisplayObject;
struct MouseEvent;

/// Follows a press on an object, and tells a tap from a hold that repeats on the game loop's tick.
class HoldGesture : public Object {
public:
    /// A press repeats once it is this many milliseconds old.
    static constexpr double REPEAT_DELAY = 600;
    /// A finger that has moved further than this on both axes has slid off.
    static constexpr double SLIP = 10;

    enum class End {
        /// Lifted on the object before any repeat.
        Tap,
        /// Lifted after repeating or somewhere else, or slid off.
        Release,
        /// By `cancel`, or because the object has left the stage.
        Cancel,
    };

    struct Handlers {
        Callback onPress = {};
        Callback onRepeat = {};
        /// On every tick of the press, after any repeat.
        Callback onTick = {};
        std::function<void(End)> onEnd = {};
    };

    HoldGesture(DisplayObject& target, Handlers handlers);

    /// Both do nothing without a press.
    void release() { end(End::Release); }
    void cancel() { end(End::Cancel); }

protected:
    void init() override;

private:
    void onMouseDown(const MouseEvent& event);
    void onMouseMove(const MouseEvent& event);
    void onMouseUp(const MouseEvent& event);
    void onTick();
    void end(End how);

    Weak<DisplayObject> _target;
    Handlers _handlers;
    bool _isDown = false;
    bool _isRepeating = false;
    Point _pressPoint;
    double _pressTime = 0;
};

} // namespace tavrenn
