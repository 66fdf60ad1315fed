#pragma once

#include "platform/core/Scope.h"
#include "platform/input/InputEvents.h"

#include <vector>

namespace tavrenn {

class DisplayObject;

/// Turns what a device reports, in stage coordinates, into events on the display tree.
/// The window feeds it, and so do tests.
class Input {
public:
    explicit Input(SingleKey) {}
    static Input& instance() { return single<Input>(); }

    void mouseDown(Point at);
    void mouseMove(Point at);
    void mouseUp(Point at);
    void mouseWheel(int delta);
    void mouseLeave();

    /// The first finger on the screen also acts as the mouse.
    void touchBegin(int id, Point at);
    void touchMove(int id, Point at);
    void touchEnd(int id, Point at);

    void keyDown(int keyCode);
    void keyUp(int keyCode);

    /// Whether the pointer is over something in button mode.
    bool wantsHandCursor() const;

    /// What the pointer would hit at that point: the stage, if nothing else.
    static Ref<DisplayObject> targetAt(Point at);

private:
    struct Finger {
        int id;
        Point at;
    };

    /// Moves the pointer, sends the over and out events, and returns what is now under it.
    Ref<DisplayObject> hover(Point at);
    void changeHovered(const Ref<DisplayObject>& target);
    void send(DisplayObject& target, EventName type) const;
    bool recogniseSwipe(Point releasedAt) const;
    void sendTouch(EventName type, int id, Point at) const;
    void sendZoom(double scale, bool isEnd) const;
    double fingerSpread() const;

    /// The hovered object and its ancestors, innermost first.
    std::vector<Weak<DisplayObject>> _hovered;
    Weak<DisplayObject> _pressed;
    bool _isDown = false;
    Point _pressedAt;
    double _pressTime = 0;
    std::vector<Finger> _fingers;
    std::optional<int> _mouseFinger;
};

} // namespace tavrenn
