#pragma once

#include "platform/events/Event.h"

#include <string>

namespace tavrenn {

/// How a load item or a batch stands. A batch's own events have no URL.
struct NorvLoadEvent : Event {
    static constexpr EventType<NorvLoadEvent> LOAD_START{"NorvLoadEvent.LOAD_START"};
    static constexpr EventType<NorvLoadEvent> LOAD_PROGRESS{"NorvLoadEvent.LOAD_PROGRESS"};
    static constexpr EventType<NorvLoadEvent> LOAD_COMPLETE{"NorvLoadEvent.LOAD_COMPLETE"};

    NorvLoadEvent(EventName type, std::string url, double progress)
        : Event(type), url(std::move(url)), progress(progress) {}

    std::string url;
    double progress;
};

/// A load has failed for good: its retries are spent.
struct NorvLoadErrorEvent : NorvLoadEvent {
    static constexpr EventType<NorvLoadErrorEvent> LOAD_ERROR{"NorvLoadEvent.LOAD_ERROR"};
    static constexpr EventType<NorvLoadErrorEvent> LOAD_SECURITY_ERROR{
        "NorvLoadEvent.LOAD_SECURITY_ERROR"};

    NorvLoadErrorEvent(EventName type, std::string url, double progress, std::string error)
        : NorvLoadEvent(type, std::move(url), progress), error(std::move(error)) {}

    /// The failed item's text and the error.
    std::string toString() const;
    /// Writes the failure to the error log.
    void log() const;

    std::string error;
    bool logAsError = true;
};

struct NorvLoadItemEvent {
    static constexpr EventType<> LOAD_CANCEL{"NorvLoadItemEvent.LOAD_CANCEL"};
};

struct NorvLoadPriorityEvent {
    static constexpr EventType<> CHANGE{"TumoLoadPriorityEvent.CHANGE"};
};

} // namespace tavrenn
