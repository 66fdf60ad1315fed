/*
 * Lets a building follow the pointer and puts it down on release. Entering lifts the view to the
 * hover layer and listens to the stage; each move shifts only what is shown and notes whether the
 * new cell is free. The view's own grid cell keeps the old place until landing, which is what
 * makes cancelling possible. A release places the building at once unless a purchase is being
 * tried, and then placing is left to a separate call.
 */
#include "game/control/PlacingBuildingController.h"

#include "game/Game.h"
#include "game/business/UserActionManager.h"
#include "game/control/WallController.h"
#include "game/util/sound/GameSoundMap.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/IsoBuilding.h"
#include "game/view/tooltip/BuildingClickTips.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "services/sound/NorvSoundManager.h"

#include <algorithm>

namespace tavrenn {
namespace {

constexpr ListenerOptions CAPTURE{.capture = true};

GridPoint difference(GridPoint cell, GridPoint other) {
    return {cell.gridX - other.gridX, cell.gridY - other.gridY};
}

/// The nearest cell at which the whole footprint is on the map.
GridPoint withinMap(GridPoint cell, const IsoBuilding& view) {
    // On a map 40 cells wide, a building 3 cells wide is held between 0 and 37.
    return {std::clamp(cell.gridX, 0, Game::map().gridWidth() - view.gridWidth()),
            std::clamp(cell.gridY, 0, Game::map().gridLength() - view.gridLength())};
}

void putDown(IsoBuilding& view, GridPoint cell) {
    view.moveToGrid(cell.gridX, cell.gridY);
    view.setBeingMoved(false);
    Game::isoStage().addObject(refOf(&view), IsoLayer::SCENE);
}

} // namespace

Ref<IsoBuilding> PlacingBuildingController::placingBuilding() const {
    // A disposed view counts as none even while something else still holds a reference to it, so
    // callers need to test only for null.
    const Ref<IsoBuilding> view = _placingBuilding.lock();
    return view && !view->isDisposed() ? view : nullptr;
}

void PlacingBuildingController::setPlacingBuilding(const Ref<IsoBuilding>& view) {
    _placingBuilding = view;
    if (view) {
        // Starts from where the view is shown, since the pointer's offset and the first move are
        // both measured against this cell.
        _lastMoveCell = view->shownCell();
    }
}

void PlacingBuildingController::enter(const Event& event) {
    const auto view = refOf(dynamic_cast<const BuildingPlacementEvent&>(event).buildingObject);
    setOverlaysInteractive(false);
    setPlacingBuilding(view);
    Game::isoStage().addObject(view, IsoLayer::MOVABLE_HOVER_SCENE);
    view->setBeingMoved(true);
    // Keeps the building under the same grip. Seized at cell (12, 9) while it stands at (10, 8),
    // it has the offset (2, 1); a pointer at (15, 9) then puts it at (13, 8).
    _pointerOffset = difference(pointerCell(), _lastMoveCell);
    // Checked already here, because a release without any move relies on the result.
    _isOkToPlace = Game::map().checkPlaceCollision(*view, _lastMoveCell);
    _isMoving = true;

    Stage& stage = Stage::instance();
    stage.addEventListener(MouseEvent::MOUSE_MOVE, this, &PlacingBuildingController::onMouseMove);
    // A button under the release keeps it to itself, and the building would go on following the
    // pointer into the next window. Over empty space the stage is the target, with no capture.
    for (const ListenerOptions options : {CAPTURE, ListenerOptions{}}) {
        stage.addEventListener(MouseEvent::MOUSE_UP, this, &PlacingBuildingController::onClick,
                               options);
    }
}

void PlacingBuildingController::onMouseMove() {
    const Ref<IsoBuilding> view = placingBuilding();
    if (!_isMoving || !view) {
        return;
    }
    BuildingClickTips::instance().hide();
    const GridPoint target = withinMap(difference(pointerCell(), _pointerOffset), *view);
    // Pointer moves within one cell end here, so the collision check and the sound come once for
    // each new cell.
    if (target == _lastMoveCell) {
        return;
    }
    _lastMoveCell = target;
    // Its grid cell and its tiles stay behind until it lands.
    view->moveTo(target.pt().x, target.pt().y, 0);
    view->updateBgXY(Game::map().gridToScreen(target));
    GameIsoStage::hideNameTextHoverGraphic();
    _isOkToPlace = Game::map().checkPlaceCollision(*view, target);
    NorvSoundManager::getInstance().playSoundFX(GameSoundMap::MoveObjectKey);
}

void PlacingBuildingController::onClick() {
    // Comes first, so that the release ends the following even where the building cannot stand,
    // and the second of the two release listeners does not handle it again.
    stopFollowing();
    const Ref<IsoBuilding> view = placingBuilding();
    if (!_isOkToPlace || !view) {
        return;
    }
    _placeDown = true;
    _isMoving = false;
    view->onClick();
    view->clearImage();
    if (!_isTryingPurchasePlacing) {
        place();
    }
}

void PlacingBuildingController::place() {
    const Ref<IsoBuilding> view = placingBuilding();
    if (!view) {
        return;
    }
    Game::isoStage().removeMovingEntity(view.get());
    if (!_isOkToPlace) {
        return;
    }
    putDown(*view, _lastMoveCell);
    // Refreshed after landing, so that the walls are looked at with this one in its new cell.
    if (view->model()->type() == BuildingType::Wall) {
        WallController::instance().refreshWalls();
    }
    UserActionManager::getInstance().moveBuilding(view->model(), _lastMoveCell);
}

void PlacingBuildingController::cancel(bool keepInPlace) {
    stopFollowing();
    _isMoving = false;
    if (const Ref<IsoBuilding> view = placingBuilding()) {
        Game::isoStage().removeMovingEntity(view.get());
        if (!keepInPlace) {
            // The grid cell has not changed during the move, so this returns the building to where
            // it was picked up.
            putDown(*view, view->gridPoint());
            view->drawMoveGrid();
        }
    }
    _placingBuilding.reset();
}

void PlacingBuildingController::cancelPlace() {
    if (const Ref<IsoBuilding> view = placingBuilding()) {
        Game::isoStage().addObject(view, IsoLayer::SCENE);
    }
}

void PlacingBuildingController::reset() {
    // Passing true takes the view off the hover layer without putting it back into the scene.
    cancel(true);
    _isOkToPlace = _isTryingPurchasePlacing = _placeDown = false;
}

void PlacingBuildingController::onRollOverHudButton() {
    AbstractMapObjectPlacementController::onRollOverHudButton();
    // A release over a button must not drop the building behind it: onClick stops at this flag.
    // Moving on to another cell works it out afresh.
    _isOkToPlace = false;
}

void PlacingBuildingController::stopFollowing() {
    // Drops the move listener and both release listeners in one go.
    Stage::instance().removeEventListeners(this);
    setOverlaysInteractive(true);
}

} // namespace tavrenn
