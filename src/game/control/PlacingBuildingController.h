#pragma once

#include "game/control/AbstractMapObjectPlacementController.h"
#include "platform/core/Scope.h"

#include <utility>

namespace tavrenn {

class IsoBuilding;

struct BuildingPlacementEvent : Event {
    /// Starts a move. The only one in use.
    static constexpr EventType<BuildingPlacementEvent> SELECTED{"selected"};
    static constexpr EventType<BuildingPlacementEvent> PLACED{"placed"};
    static constexpr EventType<BuildingPlacementEvent> CANCELED{"canceled"};

    BuildingPlacementEvent(EventName type, IsoBuilding& view)
        : Event(type), buildingObject(&view) {}

    IsoBuilding* buildingObject;
};

/// Moves a building over the grid while it is dragged. It lands on release where the ground is
/// free; elsewhere it stays lifted until it is dragged again or the move is cancelled. A bought
/// building is moved in the same way, but lands only when its purchase is confirmed.
class PlacingBuildingController : public AbstractMapObjectPlacementController {
public:
    explicit PlacingBuildingController(SingleKey) {}
    static PlacingBuildingController& instance() { return single<PlacingBuildingController>(); }

    /// Lifts the view of a `BuildingPlacementEvent`.
    void enter(const Event& event) override;
    /// Lands the view where it was last moved to, if that is free, and tells the server.
    void place();
    /// Ends the move and, unless told otherwise, returns the view to where it stood.
    void cancel(bool keepInPlace = false);
    /// Puts the view back among the buildings, wherever it is.
    void cancelPlace();
    /// Forgets the move and the pending purchase: their map is going.
    void reset();

    /// Null when there is none, or it has been disposed.
    Ref<IsoBuilding> placingBuilding() const;
    void setPlacingBuilding(const Ref<IsoBuilding>& view);
    /// Where `place` would put it.
    GridPoint lastMoveCell() const { return _lastMoveCell; }

    /// From the start of a move until it lands on free ground or is cancelled.
    bool isMoving() const { return _isMoving; }
    void setMoving(bool moving) { _isMoving = moving; }

    /// Whether the last spot tested is free.
    bool isOkToPlace() const { return _isOkToPlace; }
    void setOkToPlace(bool free) { _isOkToPlace = free; }
    void enablePlacement() { _isOkToPlace = true; }

    bool isTryingPurchasePlacing() const { return _isTryingPurchasePlacing; }
    void setTryingPurchasePlacing(bool pending) { _isTryingPurchasePlacing = pending; }

    /// True once after a move has landed: the view's tap then sounds like a landing.
    bool takePlaceDown() { return std::exchange(_placeDown, false); }

    void onRollOverHudButton() override;

private:
    void onMouseMove() override;
    void onClick() override;
    void onClickCancelButton() override {}
    void stopFollowing();

    Weak<IsoBuilding> _placingBuilding;
    GridPoint _lastMoveCell;
    /// From the view's cell to the pointer's.
    GridPoint _pointerOffset;
    bool _isMoving = false;
    bool _isOkToPlace = false;
    bool _isTryingPurchasePlacing = false;
    bool _placeDown = false;
};

} // namespace tavrenn
