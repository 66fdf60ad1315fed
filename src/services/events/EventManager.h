#pragma once

#include "platform/events/EventDispatcher.h"

namespace tavrenn {

/// The base of managers and controllers, which drop everybody who listens to them when they exit.
class EventManager : public EventDispatcher {
public:
    void removeAllListeners() { removeAllEventListeners(); }
};

} // namespace tavrenn
