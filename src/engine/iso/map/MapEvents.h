#pragma once

#include "platform/events/Event.h"

#include <string>

namespace tavrenn {

class IsoMapEntity;

/// An entity came onto the map or left it.
struct MapEvent : Event {
    static constexpr EventType<MapEvent> NEW_LAYOUT_INITIALIZED{"MapEvent.INITIALIZE_NEW_LAYOUT"};
    static constexpr EventType<MapEvent> OBJECT_ADDED{"MapEvent.OBJECT_ADDED"};
    static constexpr EventType<MapEvent> OBJECT_REMOVED{"MapEvent.OBJECT_REMOVED"};

    explicit MapEvent(EventName type, IsoMapEntity* entity = nullptr)
        : Event(type), object(entity) {}

    IsoMapEntity* object;
};

/// A layout was made, dropped or could not be read.
struct MapLoadEvent : Event {
    static constexpr EventType<MapLoadEvent> LOAD_COMPLETE{"MapLoadEvent.LOAD_COMPLETE"};
    static constexpr EventType<MapLoadEvent> UNLOAD{"MapLoadEvent.UNLOAD"};
    static constexpr EventType<MapLoadEvent> LAYOUT_LOAD_ERROR{"MapLoadEvent.LAYOUT_LOAD_ERROR"};

    explicit MapLoadEvent(EventName type, double share = 0) : Event(type), percent(share) {}

    std::string toString() const;

    /// From 0 to 1.
    double percent;
};

} // namespace tavrenn
