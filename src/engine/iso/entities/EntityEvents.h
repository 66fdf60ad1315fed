#pragma once

#include "engine/iso/map/GridPoint.h"
#include "platform/events/Event.h"

namespace tavrenn {

class IsoMapEntity;

/// What map entities report. These events carry nothing.
struct IsoMapEntityEvent {
    static constexpr EventType<> ADDED_TO_ISO_STAGE{"IsoMapObjectEvent.ADDED_TO_ISO_STAGE"};
    /// Sent at disposal.
    static constexpr EventType<> REMOVED_FROM_ISO_STAGE{"IsoMapObjectEvent.REMOVED_FROM_ISO_STAGE"};
    static constexpr EventType<> ADDED_TO_MAP{"IsoMapObjectEvent.ADDED_TO_MAP"};
    static constexpr EventType<> ADDED_TO_SCENE{"IsoMapObjectEvent.ADDED_TO_SCENE"};
    static constexpr EventType<> CHANGE_DIRECTION{"IsoMapObjectEvent.CHANGE_DIRECTION"};
    /// The entity was destroyed in battle.
    static constexpr EventType<> DAMAGED{"DAMAGED"};
    static constexpr EventType<> CURED_FULL{"CURED_FULL"};
    static constexpr EventType<> TARGET_CHANGED{"TARGET_CHANGED"};
};

/// An entity was put on a cell. Walking sends none.
struct IsoMapEntityMoveEvent : Event {
    static constexpr EventType<IsoMapEntityMoveEvent> MOVE{"IsoMapObjectEvent.MOVE"};

    IsoMapEntityMoveEvent(GridPoint from, GridPoint to)
        : Event(MOVE), oldGridPoint(from), newGridPoint(to) {}

    GridPoint oldGridPoint;
    GridPoint newGridPoint;
};

/// An entity's images began or ceased to take the pointer.
struct IsoGridObjectMouseEvent : Event {
    static constexpr EventType<IsoGridObjectMouseEvent> MOUSE_ENABLED{
        "IsoGridObjectMouseEvent.MOUSE_ENABLED"};
    static constexpr EventType<IsoGridObjectMouseEvent> MOUSE_DISABLED{
        "IsoGridObjectMouseEvent.MOUSE_DISABLED"};

    IsoGridObjectMouseEvent(EventName type, IsoMapEntity* entity)
        : Event(type), isoMapObject(entity) {}

    IsoMapEntity* isoMapObject;
};

/// A walk began or ended.
struct IsoMovableEntityEvent {
    static constexpr EventType<> START{"IsoMovableObjectEvent.START"};
    static constexpr EventType<> STOP{"IsoMovableObjectEvent.STOP"};
};

} // namespace tavrenn
