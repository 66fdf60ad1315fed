/*
 * Switches listeners to run a placement mode. While placement is enabled, moves over the map reach
 * `onMouseMove`; a press suspends them, and its release resumes them and then calls `onClick`. The
 * HUD's roll-over and roll-out turn this on and off, and the opening of a window is passed on as a
 * cancel. `enter` must be paired with `dispose`, which removes the listeners and gives the
 * overlays the pointer back.
 */
#include "game/control/AbstractMapObjectPlacementController.h"

#include "game/Game.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/GameMap.h"
#include "game/view/popup/PopupManager.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"

#include <limits>

namespace tavrenn {

using Controller = AbstractMapObjectPlacementController;

void Controller::enter(const Event&) {
    setOverlaysInteractive(false);
    setPlacementEnabled(true);
    PopupManager::instance().addEventListener(PopupEvent::OPEN, this,
                                              &Controller::onClickCancelButton);
}

void Controller::dispose() {
    setOverlaysInteractive(true);
    Stage::instance().removeEventListeners(this);
    Game::isoStage().removeEventListeners(this);
    PopupManager::instance().removeEventListeners(this);
}

void Controller::onRollOverHudButton() {
    setPlacementEnabled(false);
}

void Controller::onRollOutOfHudButton() {
    setPlacementEnabled(true);
}

GridPoint Controller::pointerCell() {
    return Game::map().cellAt(Stage::instance().pointer());
}

// With mouse children off, bubbles and bars in these two layers do not catch presses meant for the
// map.
void Controller::setOverlaysInteractive(bool interactive) {
    for (const IsoLayer layer : {IsoLayer::STATIC_HOVER_SCENE, IsoLayer::OVERLAY_SCENE}) {
        Game::isoStage().layer(layer).container()->setMouseChildren(interactive);
    }
}

void Controller::setPlacementEnabled(bool enabled) {
    _placementEnabled = enabled;
    if (enabled) {
        Stage::instance().addEventListener(MouseEvent::MOUSE_DOWN, this, &Controller::onPress);
        followPointer();
    } else {
        Stage::instance().removeEventListeners(MouseEvent::MOUSE_DOWN, this);
        Game::isoStage().removeEventListeners(this);
    }
}

void Controller::followPointer() {
    // The highest priority puts this ahead of other move listeners on the map stage.
    Game::isoStage().addEventListener(MouseEvent::MOUSE_MOVE, this, &Controller::onMouseMove,
                                      {.priority = std::numeric_limits<int>::max()});
}

void Controller::onPress() {
    Game::isoStage().removeEventListeners(this);
    Stage::instance().addEventListener(MouseEvent::MOUSE_UP, this, [this] {
        // The press is ended before `onClick`, which may dispose of the controller. In the other
        // order, `followPointer` would add a listener again after `dispose` had removed them.
        endPress();
        onClick();
    });
    // A pointer that leaves the stage ends the press without a click, so nothing is placed.
    Stage::instance().addEventListener(Stage::MOUSE_LEAVE, this, &Controller::endPress);
}

void Controller::endPress() {
    Stage::instance().removeEventListeners(MouseEvent::MOUSE_UP, this);
    Stage::instance().removeEventListeners(Stage::MOUSE_LEAVE, this);
    followPointer();
}

} // namespace tavrenn
