/*
 * Typed events that carry news out of the iso stage: objects coming and going, panning, zooming
 * and readiness, and engine failures with a text. Listeners subscribe by the typed constants, and
 * the type handed to a constructor decides which of them hear the event.
 */
#pragma once

#include "platform/events/Event.h"

#include <string>

namespace tavrenn {

class IsoDisplayObject;

/// What the iso stage reports.
struct IsoStageEvent : Event {
    static constexpr EventType<IsoStageEvent> OBJECT_ADDED{"IsoStageEvent.OBJECT_ADDED"};
    static constexpr EventType<IsoStageEvent> OBJECT_REMOVED{"IsoStageEvent.OBJECT_REMOVED"};
    static constexpr EventType<IsoStageEvent> PAN{"IsoStageEvent.PAN"};
    static constexpr EventType<IsoStageEvent> PAN_STOP{"IsoStageEvent.PAN_STOP"};
    static constexpr EventType<IsoStageEvent> READY{"IsoStageEvent.READY"};
    static constexpr EventType<IsoStageEvent> ZOOM{"IsoStageEvent.ZOOM"};

    explicit IsoStageEvent(EventName type, IsoDisplayObject* concerned = nullptr)
        : Event(type), object(concerned) {}

    // Points without owning; null when the sender names no object.
    IsoDisplayObject* object;
};

/// A failure inside the engine that the game may want to report.
struct IsoErrorEvent : Event {
    static constexpr EventType<IsoErrorEvent> ASSET_LOAD{"assetLoad"};

    IsoErrorEvent(EventName type, std::string message, IsoDisplayObject* concerned = nullptr)
        : Event(type), text(std::move(message)), object(concerned) {}

    std::string text;
    IsoDisplayObject* object;
};

} // namespace tavrenn
