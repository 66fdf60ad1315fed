#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/value/Value.h"

namespace tavrenn {

/// The outcome of something that an extension was asked to do.
struct StatusEvent : Event {
    static constexpr EventType<StatusEvent> STATUS{"status"};

    StatusEvent(std::string code, std::string level)
        : Event(STATUS), code(std::move(code)), level(std::move(level)) {}

    std::string code;
    std::string level;
};

/// A service of the device that is called by name with plain values. See `Device::openExtension`.
class Extension : public EventDispatcher {
public:
    /// Gives undefined for a call without a result, and for one that the extension does not know.
    virtual Value call(std::string_view name, const Value::List& arguments) = 0;

    /// Dispatches a `StatusEvent` on a later turn of the loop.
    void sendStatus(std::string code, std::string level);
};

} // namespace tavrenn
