#pragma once

#include "platform/events/Event.h"

namespace tavrenn {

/// The game's area has a new size.
struct GameEvent : Event {
    static constexpr EventType<GameEvent> RESIZE_EVENT{"GameEvent.RESIZE_EVENT"};

    GameEvent(double w, double h) : Event(RESIZE_EVENT), w(w), h(h) {}

    double w;
    double h;
};

} // namespace tavrenn
