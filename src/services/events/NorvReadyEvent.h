#pragma once

#include "platform/events/Event.h"

namespace tavrenn {

/// Sent by a map, an entity, an action or an image when what others wait for has become usable.
struct NorvReadyEvent : Event {
    static constexpr EventType<> READY{"ReadyEvent.READY"};

    NorvReadyEvent() : Event(READY) {}
};

} // namespace tavrenn
