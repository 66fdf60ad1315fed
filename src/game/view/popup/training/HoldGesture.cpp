/*
 * Turns raw mouse events on one object into a press, repeats and a single ending. The press adds
 * listeners on the stage and the game loop, and `end` takes them off again, so they last only as
 * long as the press. `onRepeat` and `onEnd` are called unchecked, so the handlers must supply
 * both.
 */
#include "game/view/popup/training/HoldGesture.h"

#include "game/control/GameLoop.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"

#include <cmath>

namespace tavrenn {

HoldGesture::HoldGesture(DisplayObject& target, Handlers handlers)
    : _target(weakOf(&target)), _handlers(std::move(handlers)) {}

void HoldGesture::init() {
    const auto target = _target.lock();
    target->addEventListener(MouseEvent::MOUSE_DOWN, this, &HoldGesture::onMouseDown);
    target->addEventListener(DisplayObject::REMOVED_FROM_STAGE, this, &HoldGesture::cancel);
}

void HoldGesture::onMouseDown(const MouseEvent& event) {
    _isDown = true;
    _isRepeating = false;
    _pressPoint = event.stagePoint;
    _pressTime = GameLoop::getTime();

    // Ahead of the buttons, which keep a release to themselves, and over empty space as well.
    Stage& stage = Stage::instance();
    for (const bool capture : {true, false}) {
        const ListenerOptions options{.capture = capture};
        stage.addEventListener(MouseEvent::MOUSE_MOVE, this, &HoldGesture::onMouseMove, options);
        stage.addEventListener(MouseEvent::MOUSE_UP, this, &HoldGesture::onMouseUp, options);
    }
    GameLoop::instance().addEventListener(GameTickEvent::TICK, this, &HoldGesture::onTick);
    if (_handlers.onPress) {
        _handlers.onPress();
    }
}

void HoldGesture::onMouseMove(const MouseEvent& event) {
    const Point travel = event.stagePoint - _pressPoint;
    // Both axes must pass the limit: a travel of (40, 3) keeps the press alive, while (11, 11)
    // ends it.
    if (std::abs(travel.x) > SLIP && std::abs(travel.y) > SLIP) {
        release();
    }
}

void HoldGesture::onMouseUp(const MouseEvent& event) {
    const auto target = _target.lock();
    const bool isTap = !_isRepeating && target && target->hitTestPoint(event.stagePoint);
    end(isTap ? End::Tap : End::Release);
}

void HoldGesture::onTick() {
    if (_isRepeating) {
        _handlers.onRepeat();
    } else {
        // The tick that finds the press old enough only sets the flag, and the first repeat comes
        // one tick later.
        _isRepeating = GameLoop::getTime() - _pressTime > REPEAT_DELAY;
    }
    if (_isDown && _handlers.onTick) {
        _handlers.onTick();
    }
}

void HoldGesture::end(End how) {
    // Clearing the flag first lets only one ending through, even if `onEnd` itself calls `cancel`
    // or the release arrives in both phases.
    if (std::exchange(_isDown, false)) {
        Stage::instance().removeEventListeners(this);
        GameLoop::instance().removeEventListeners(this);
        _handlers.onEnd(how);
    }
}

} // namespace tavrenn
