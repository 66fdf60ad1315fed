/*
 * Gives buttons their pointer handling. A press saves the resting matrix and shrinks the button;
 * the release, the pointer leaving, disabling or disposal all go through the same restore, which
 * does nothing if no press is held. Subclasses add their action by extending the click handler.
 */
#include "game/view/components/buttons/AbstractButton.h"

#include "game/util/ControlLooks.h"
#include "game/util/sound/GameSoundMap.h"
#include "services/sound/NorvSoundManager.h"

namespace tavrenn {

void playButtonClick() {
    NorvSoundManager::getInstance().playSoundFX(GameSoundMap::BUTTON_CLICK);
}

void AbstractButton::init() {
    constexpr int AHEAD_OF_ALL = 4'000'000;

    setButtonMode(true);
    setMouseChildren(false);
    // The handler stops immediate propagation, which silences only the listeners that come after
    // it, so it has to run first.
    addEventListener(MouseEvent::CLICK, this, &AbstractButton::onClick, {.priority = AHEAD_OF_ALL});
    addEventListener(MouseEvent::MOUSE_DOWN, this, &AbstractButton::onClickDown);
    addEventListener(MouseEvent::MOUSE_UP, this, &AbstractButton::onClickUp);
    addEventListener(MouseEvent::MOUSE_OUT, this, &AbstractButton::onClickUp);
}

void AbstractButton::dispose() {
    restore();
    removeEventListeners(this);
}

void AbstractButton::setEnabled(bool enabled) {
    if (enabled == _enabled) {
        return;
    }
    _enabled = enabled;
    // Once disabled, the button gets no more pointer events, so a press still held must be undone
    // here or it would stay shrunk.
    restore();
    setButtonMode(enabled);
    setMouseEnabled(enabled);
    GameUtils::setEnabledLook(*this, enabled);
}

void AbstractButton::onClick(MouseEvent& event) {
    event.stopImmediatePropagation();
    playClickSound();
}

void AbstractButton::onClickDown(MouseEvent& event) {
    event.stopImmediatePropagation();
    // A second press before the release would save the shrunken matrix as the resting one.
    if (_press) {
        return;
    }
    const Matrix atRest = matrix();
    const Rect body = localBounds();
    // Towards the middle of the size that the button reports, which leaves out a hanging icon.
    setScale(1);
    // For a button of 100 by 40 at a ratio of 0.8 the shift is 10 and 4, which leaves equal gaps
    // on opposite sides.
    const Point shift = Point{width(), height()} * ((1 - SCALERATIO) / 2);
    const Matrix shrink =
        Matrix::scaling(SCALERATIO, SCALERATIO).then(Matrix::translation(shift.x, shift.y));
    setMatrix(shrink.then(atRest));

    const auto reach = addNew<Shape>();
    // The inverse of the shrink enlarges the area in advance: 0 to 100 becomes -12.5 to 112.5,
    // which the shrink brings back to 0 to 100.
    reach->graphics().beginFill(0, 0).drawRect(shrink.inverted()->mapRect(body)).endFill();
    _press = Press{atRest, position(), reach};
}

void AbstractButton::onClickUp(MouseEvent& event) {
    event.stopImmediatePropagation();
    restore();
}

void AbstractButton::restore() {
    if (!_press) {
        return;
    }
    Matrix atRest = _press->atRest;
    // A layout or a tween that moved the button meanwhile has the last word.
    if (x() != _press->shrunkPosition.x) {
        atRest.tx = x();
    }
    if (y() != _press->shrunkPosition.y) {
        atRest.ty = y();
    }
    setMatrix(atRest);
    _press->reach->removeFromParent();
    _press.reset();
}

void AbstractButton::playClickSound() {
    playButtonClick();
}

} // namespace tavrenn
