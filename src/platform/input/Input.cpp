/*
 * Turns mouse, touch and key input into events dispatched on display objects. Presses, moves,
 * releases and wheel turns first go through `hover`, which moves the stage's pointer and sends the
 * out and over events, so that the action's own event goes to what is under the pointer by then.
 * One of the listed fingers may drive the same mouse methods, and the stage's touch mode decides
 * whether fingers give touch events or gestures. Objects are held weakly between calls, as a
 * listener may drop them.
 */
#include "platform/input/Input.h"

#include "platform/display/Stage.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace tavrenn {
namespace {

constexpr double SWIPE_DISTANCE = 60;
constexpr double SWIPE_TIME = 600;

bool sendsGestures() {
    return Stage::instance().touchMode() == Stage::TouchMode::Gestures;
}

bool holds(const std::vector<Weak<DisplayObject>>& chain, const Ref<DisplayObject>& object) {
    return std::any_of(chain.begin(), chain.end(), [&object](const Weak<DisplayObject>& link) {
        return link.lock() == object;
    });
}

} // namespace

Ref<DisplayObject> Input::targetAt(Point at) {
    DisplayObject* stage = &Stage::instance();
    DisplayObject* hit = stage->pick(at);
    return refOf(hit ? hit : stage);
}

void Input::send(DisplayObject& target, EventName type) const {
    MouseEvent event(type, Stage::instance().pointer());
    event.buttonDown = _isDown;
    target.dispatchEvent(event);
}

Ref<DisplayObject> Input::hover(Point at) {
    Stage::instance().setPointer(at);
    Ref<DisplayObject> target = targetAt(at);
    changeHovered(target);
    // A listener of the out and over events may have taken the target off the stage, so the point
    // is then picked again.
    return target->stage() ? target : targetAt(at);
}

// Sends the out events, innermost object first, then the over events, outermost first. Ancestors
// common to both chains are skipped: going from one button to another in the same panel rolls out
// of the first and over the second, but the panel gets no roll event.
void Input::changeHovered(const Ref<DisplayObject>& target) {
    const Ref<DisplayObject> previous = _hovered.empty() ? nullptr : _hovered.front().lock();
    if (previous == target) {
        return;
    }
    std::vector<Weak<DisplayObject>> entered;
    for (DisplayObject* object = target.get(); object; object = object->parent()) {
        entered.push_back(weakOf(object));
    }
    // The new chain is stored before anything is sent, so a listener that calls back into this
    // class finds it in place.
    const std::vector<Weak<DisplayObject>> left = std::exchange(_hovered, entered);

    if (previous) {
        send(*previous, MouseEvent::MOUSE_OUT);
    }
    for (const Weak<DisplayObject>& link : left) {
        if (const auto object = link.lock(); object && !holds(entered, object)) {
            send(*object, MouseEvent::ROLL_OUT);
        }
    }
    for (auto link = entered.rbegin(); link != entered.rend(); ++link) {
        if (const auto object = link->lock(); object && !holds(left, object)) {
            send(*object, MouseEvent::ROLL_OVER);
        }
    }
    if (target) {
        send(*target, MouseEvent::MOUSE_OVER);
    }
}

void Input::mouseDown(Point at) {
    const Ref<DisplayObject> target = hover(at);
    _isDown = true;
    _pressed = target;
    _pressedAt = at;
    _pressTime = getTimer();
    send(*target, MouseEvent::MOUSE_DOWN);
}

void Input::mouseMove(Point at) {
    send(*hover(at), MouseEvent::MOUSE_MOVE);
}

void Input::mouseUp(Point at) {
    const Ref<DisplayObject> target = hover(at);
    const bool wasDown = std::exchange(_isDown, false);
    // The lock keeps the pressed object alive while listeners hear of the release. Without a press
    // it is null, which equals no target, so no click follows.
    const Ref<DisplayObject> pressed = std::exchange(_pressed, {}).lock();
    send(*target, MouseEvent::MOUSE_UP);
    const bool isSwipe = wasDown && recogniseSwipe(at);
    if (pressed == target && !isSwipe) {
        send(*target, MouseEvent::CLICK);
    }
}

void Input::mouseWheel(int delta) {
    MouseEvent event(MouseEvent::MOUSE_WHEEL, Stage::instance().pointer());
    event.delta = delta;
    hover(event.stagePoint)->dispatchEvent(event);
}

void Input::mouseLeave() {
    changeHovered(nullptr);
    Stage::instance().dispatchEvent(Stage::MOUSE_LEAVE);
}

// A quick drag from (100, 100) to (30, 120) travels (-70, 20), about 73 long, and gives `offsetX`
// -1 and `offsetY` 0. Equal travel on both axes counts as horizontal.
bool Input::recogniseSwipe(Point releasedAt) const {
    const Point travel = releasedAt - _pressedAt;
    if (!sendsGestures() || _fingers.size() > 1 || travel.length() < SWIPE_DISTANCE ||
        getTimer() - _pressTime > SWIPE_TIME) {
        return false;
    }
    GestureEvent swipe(GestureEvent::GESTURE_SWIPE);
    if (std::abs(travel.x) >= std::abs(travel.y)) {
        swipe.offsetX = travel.x < 0 ? -1 : 1;
    } else {
        swipe.offsetY = travel.y < 0 ? -1 : 1;
    }
    targetAt(_pressedAt)->dispatchEvent(swipe);
    return true;
}

void Input::touchBegin(int id, Point at) {
    _fingers.push_back({id, at});
    sendTouch(TouchEvent::TOUCH_BEGIN, id, at);
    // Only a finger that lands on an empty screen becomes the mouse. If it lifts before the
    // others, none of them takes over.
    if (_fingers.size() == 1) {
        _mouseFinger = id;
        mouseDown(at);
    }
}

void Input::touchMove(int id, Point at) {
    // Measured before the finger moves: a spread growing from 100 to 150 sends a scale of 1.5. A
    // spread of 0, as with one finger, sends nothing.
    const double spreadBefore = fingerSpread();
    for (Finger& finger : _fingers) {
        finger.at = finger.id == id ? at : finger.at;
    }
    sendTouch(TouchEvent::TOUCH_MOVE, id, at);
    if (spreadBefore > 0 && fingerSpread() > 0) {
        sendZoom(fingerSpread() / spreadBefore, false);
    }
    if (_mouseFinger == id) {
        mouseMove(at);
    }
}

void Input::touchEnd(int id, Point at) {
    sendTouch(TouchEvent::TOUCH_END, id, at);
    if (_fingers.size() == 2) {
        sendZoom(1, true);
    }
    if (_mouseFinger == id) {
        _mouseFinger.reset();
        mouseUp(at);
        changeHovered(nullptr);
    }
    // Removed last: `sendZoom` needs both fingers for its midpoint, and `recogniseSwipe`, reached
    // through `mouseUp`, must still count this one to tell a lone finger from two.
    std::erase_if(_fingers, [id](const Finger& finger) { return finger.id == id; });
}

double Input::fingerSpread() const {
    return _fingers.size() < 2 ? 0 : Point::distance(_fingers[0].at, _fingers[1].at);
}

void Input::sendTouch(EventName type, int id, Point at) const {
    if (!sendsGestures()) {
        targetAt(at)->dispatchEvent(TouchEvent(type, id, at));
    }
}

void Input::sendZoom(double scale, bool isEnd) const {
    if (sendsGestures()) {
        GestureEvent zoom(GestureEvent::GESTURE_ZOOM);
        zoom.scale = scale;
        zoom.isEnd = isEnd;
        targetAt((_fingers[0].at + _fingers[1].at) * 0.5)->dispatchEvent(zoom);
    }
}

void Input::keyDown(int keyCode) {
    Stage::instance().dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_DOWN, keyCode));
}

void Input::keyUp(int keyCode) {
    Stage::instance().dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_UP, keyCode));
}

bool Input::wantsHandCursor() const {
    return std::any_of(_hovered.begin(), _hovered.end(), [](const Weak<DisplayObject>& link) {
        const auto container = as<Container>(link.lock());
        return container && container->buttonMode() && container->stage();
    });
}

} // namespace tavrenn
