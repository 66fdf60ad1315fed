#pragma once

#include "platform/display/Geometry.h"
#include "platform/events/Event.h"

namespace tavrenn {

/// The mouse, or the first finger. All but the two roll events bubble.
struct MouseEvent : Event {
    static constexpr EventType<MouseEvent> MOUSE_DOWN{"mouseDown"};
    static constexpr EventType<MouseEvent> MOUSE_UP{"mouseUp"};
    /// Follows a release over the object that was pressed.
    static constexpr EventType<MouseEvent> CLICK{"click"};
    static constexpr EventType<MouseEvent> MOUSE_MOVE{"mouseMove"};
    static constexpr EventType<MouseEvent> MOUSE_OVER{"mouseOver"};
    static constexpr EventType<MouseEvent> MOUSE_OUT{"mouseOut"};
    /// Entering and leaving an object together with everything in it.
    static constexpr EventType<MouseEvent> ROLL_OVER{"rollOver"};
    static constexpr EventType<MouseEvent> ROLL_OUT{"rollOut"};
    static constexpr EventType<MouseEvent> MOUSE_WHEEL{"mouseWheel"};

    explicit MouseEvent(EventName type, Point at = {})
        : Event(type, type != ROLL_OVER && type != ROLL_OUT), stagePoint(at) {}

    Point stagePoint;
    bool buttonDown = false;
    /// Wheel notches; positive is away from the user.
    int delta = 0;
};

/// One finger, in `Stage::TouchMode::Points`.
struct TouchEvent : Event {
    static constexpr EventType<TouchEvent> TOUCH_BEGIN{"touchBegin"};
    static constexpr EventType<TouchEvent> TOUCH_MOVE{"touchMove"};
    static constexpr EventType<TouchEvent> TOUCH_END{"touchEnd"};

    TouchEvent(EventName type, int id, Point at)
        : Event(type, true), touchPointId(id), stagePoint(at) {}

    int touchPointId;
    Point stagePoint;
};

/// A pinch or a swipe, in `Stage::TouchMode::Gestures`. A flick of the mouse is a swipe too.
struct GestureEvent : Event {
    static constexpr EventType<GestureEvent> GESTURE_ZOOM{"gestureZoom"};
    static constexpr EventType<GestureEvent> GESTURE_SWIPE{"gestureSwipe"};

    explicit GestureEvent(EventName type) : Event(type, true) {}

    /// A pinch's factor since its previous event.
    double scale = 1;
    /// Whether this is the gesture's last event.
    bool isEnd = false;
    /// A swipe's direction: -1, 0 or 1 on each axis.
    int offsetX = 0;
    int offsetY = 0;
};

/// A key, sent to the stage.
struct KeyboardEvent : Event {
    static constexpr EventType<KeyboardEvent> KEY_DOWN{"keyDown"};
    static constexpr EventType<KeyboardEvent> KEY_UP{"keyUp"};

    /// The device's back key; Esc on a keyboard.
    static constexpr int BACK = 16777238;

    KeyboardEvent(EventName type, int code) : Event(type, true), keyCode(code) {}

    /// Letters are their capitals ('B'), other printing keys their characters.
    int keyCode;
};

} // namespace tavrenn
