/*
 * Follows a press from its start to a gesture. onPress notes the point and listens on Stage;
 * onMove makes the press a drag once the pointer has strayed too far, and onRelease makes it a tap
 * if it has not. Two weak references carry the state from one press to the next: _current for the
 * drag and _selected for the highlight. pick and select set both, while clearLastSelectedME
 * empties only the second. Popup events drive start and stop.
 */
#include "game/view/iso/DisplayObjectMouseController.h"

#include "game/Game.h"
#include "game/control/CameraController.h"
#include "game/control/PlacingBuildingController.h"
#include "game/model/GameState.h"
#include "game/view/iso/GameIsoPlayerGarbage.h"
#include "game/view/iso/GameIsoPlayerWall.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/GameMap.h"
#include "game/view/loaders/AreaLoadingScreen.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/tooltip/BuildingClickTips.h"
#include "game/view/tooltip/ShopBuildingConfirmTip.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"

#include <cmath>

namespace tavrenn {
namespace {

// A disposed view may still be held elsewhere, so a successful lock is not enough.
Ref<IsoBuilding> unlessDisposed(const Weak<IsoBuilding>& watched) {
    const auto view = watched.lock();
    return view && !view->isDisposed() ? view : nullptr;
}

} // namespace

void DisplayObjectMouseController::init() {
    auto& popups = PopupManager::instance();
    popups.addEventListener(PopupEvent::OPEN, this, &DisplayObjectMouseController::onPopupsChanged);
    popups.addEventListener(PopupEvent::CLOSE, this,
                            &DisplayObjectMouseController::onPopupsChanged);
}

void DisplayObjectMouseController::dispose() {
    PopupManager::instance().removeEventListeners(this);
}

void DisplayObjectMouseController::start() {
    if (PopupManager::instance().isActive()) {
        return;
    }
    _isStarted = true;
    GameIsoStage::instance().addEventListener(MouseEvent::MOUSE_DOWN, this,
                                              &DisplayObjectMouseController::onPress);
}

void DisplayObjectMouseController::stop() {
    _isStarted = false;
    clearLastSelectedME();
}

void DisplayObjectMouseController::onPopupsChanged() {
    const auto& popups = PopupManager::instance();
    const PopupProperties* current = popups.currentPopupProperties();
    // A window that is not modal leaves running input alone. start() refuses while any popup is
    // active, though, so input that was stopped comes back only when none is left.
    const bool isFree = !popups.isActive() || (current && !current->modal);
    if (isFree && !_isStarted) {
        start();
    } else if (!isFree && _isStarted) {
        stop();
    }
}

Ref<IsoBuilding> DisplayObjectMouseController::curIsoBuilding() const {
    return unlessDisposed(_current);
}

Ref<IsoBuilding> DisplayObjectMouseController::lastSelectedIsoBuilding() const {
    return unlessDisposed(_selected);
}

void DisplayObjectMouseController::clearLastSelectedME() {
    // The member is emptied before unClick runs, so code that asks for the selection from there
    // finds none.
    if (const auto view = unlessDisposed(std::exchange(_selected, {}))) {
        view->unClick();
    }
}

void DisplayObjectMouseController::deselect() {
    clearLastSelectedME();
    _current.reset();
    BuildingClickTips::instance().hide();
    GameIsoStage::hideNameTextHoverGraphic();
}

void DisplayObjectMouseController::onPress(MouseEvent& event) {
    const bool takesInput = isAtHome() || gameState() == GameState::MAP_EDITE;
    if (!takesInput || Game::instance().isOverUI() || Game::areaLoadingScreen().visible()) {
        return;
    }
    // A press whose release never arrived may have left its listeners behind.
    stopWatchingPointer();
    _pressPoint = event.stagePoint;
    auto& stage = Stage::instance();
    const auto view = curIsoBuilding();
    // Moves matter only when the press begins on the current building, by cell or by picture. For
    // other presses only the release is awaited.
    if (view && (view->showsOnCell(GameMap::cellAt(_pressPoint)) || view->showsAt(_pressPoint))) {
        stage.addEventListener(MouseEvent::MOUSE_MOVE, this, &DisplayObjectMouseController::onMove);
        // This press taps or drags the building, so the view is not to follow the pointer.
        if (view->model()->type() != BuildingType::Garbage) {
            CameraController::instance().setDraggingTown(false);
        }
    }
    stage.addEventListener(MouseEvent::MOUSE_UP, this, &DisplayObjectMouseController::onRelease);
}

void DisplayObjectMouseController::stopWatchingPointer() {
    // The MOUSE_DOWN listener sits on GameIsoStage, so it outlives this call.
    Stage::instance().removeEventListeners(this);
}

bool DisplayObjectMouseController::hasStrayed(Point stagePoint) const {
    const Point way = stagePoint - _pressPoint;
    // The two distances add up: 12 across and 8 down make 20, still a tap, while 12 and 9 make 21
    // and do not.
    return std::abs(way.x) + std::abs(way.y) > TAP_TOLERANCE;
}

void DisplayObjectMouseController::onMove(MouseEvent& event) {
    if (!hasStrayed(event.stagePoint)) {
        return;
    }
    // This drops the release listener too, so a press that has strayed cannot end as a tap, even
    // if the pointer comes back.
    stopWatchingPointer();
    const auto view = curIsoBuilding();
    if (view && view->model()->type() != BuildingType::Garbage) {
        PlacingBuildingController::instance().enter(
            BuildingPlacementEvent(BuildingPlacementEvent::SELECTED, *view));
    }
}

void DisplayObjectMouseController::onRelease(MouseEvent& event) {
    stopWatchingPointer();
    const bool isBuying = PlacingBuildingController::instance().isTryingPurchasePlacing();
    if (isAtHome() && !isBuying && !hasStrayed(event.stagePoint)) {
        onTap(event);
    }
}

void DisplayObjectMouseController::onTap(const MouseEvent& event) {
    if (auto& placement = PlacingBuildingController::instance(); placement.isMoving()) {
        placement.cancel();
    }
    // While the purchase tip shows, the tap goes to the current building instead of picking
    // another.
    if (!ShopBuildingConfirmTip::instance().isShowing()) {
        pick(event.stagePoint);
    }
    if (const auto view = curIsoBuilding()) {
        view->onClick(&event);
    } else {
        deselect();
    }
}

// The view must not be null. The old selection is cleared before the new one is stored, or the new
// view would get the unClick. Unlike pick, this does not toggle.
void DisplayObjectMouseController::select(const Ref<IsoBuilding>& view) {
    clearLastSelectedME();
    _current = _selected = view;
    view->onClick();
}

void DisplayObjectMouseController::pick(Point stagePoint) {
    const auto tapped = buildingUnder(stagePoint);
    // Compared before the selection is cleared. A second tap on the selected building leaves both
    // references null, so onTap goes on to deselect; a tap on empty ground ends the same way.
    const bool wasSelected = tapped == lastSelectedIsoBuilding();
    clearLastSelectedME();
    _current = _selected = wasSelected ? nullptr : tapped;
}

Ref<IsoBuilding> DisplayObjectMouseController::buildingUnder(Point stagePoint) {
    GameMap& map = GameMap::instance();
    Ref<IsoBuilding> frontmost;
    const auto search = [&](const auto& views) {
        for (const auto& view : views) {
            // The highest scene index wins: of pictures at 4 and 9 under the pointer, the one at 9
            // is taken. The index is compared first, which spares the picture test for views
            // further back.
            const bool isInFront = !frontmost || view->sceneIndex() > frontmost->sceneIndex();
            if (isInFront && view->showsAt(stagePoint)) {
                frontmost = view;
            }
        }
    };
    search(map.buildings());
    search(map.wallProps());
    search(map.garbages());
    // The cell is asked only when no picture was hit, since a picture may reach over cells that
    // belong to others.
    return frontmost ? frontmost : map.buildingAt(GameMap::cellAt(stagePoint));
}

} // namespace tavrenn
