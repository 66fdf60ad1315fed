/*
 * Carries the news of start-up from `Game` to whoever listens on it, such as the entry object. The
 * constants tell the stages apart, while one number or one message travels in the event itself.
 */
#pragma once

#include "platform/events/Event.h"

#include <string>

namespace tavrenn {

/// How far the login and the first map have come. Dispatched on `Game`.
struct GameInitialLoadEvent : Event {
    using Type = EventType<GameInitialLoadEvent>;

    static constexpr Type INITIAL_LOAD_START{"GameInitialLoadEvent.INITIAL_LOAD_START"};
    static constexpr Type INITIAL_LOAD_PROGRESS{"GameInitialLoadEvent.INITIAL_LOAD_PROGRESS"};
    static constexpr Type INITIAL_LOAD_COMPLETE{"GameInitialLoadEvent.INITIAL_LOAD_COMPLETE"};
    static constexpr Type INITIAL_GAME_MAP_COMPLETE{
        "GameInitialLoadEvent.INITIAL_GAME_MAP_COMPLETE"};
    static constexpr Type INITIAL_GAME_REBOOT{"GameInitialLoadEvent.INITIAL_GAME_REBOOT"};
    /// These two come from the HUD's link icon.
    static constexpr Type ENTER_91{"GameInitialLoadEvent.ENTER_91"};
    static constexpr Type ENTER_CPB{"GameInitialLoadEvent.ENTER_CPB"};

    // The entry object copies `progress` from both the progress and the map-complete event, so
    // whoever dispatches those must pass it. Left out, it is 0 and sets the share back to nothing.
    explicit GameInitialLoadEvent(EventName type, double done = 0) : Event(type), progress(done) {}

    /// From 0 to 1.
    double progress;
};

struct GameInitialLoadErrorEvent : Event {
    static constexpr EventType<GameInitialLoadErrorEvent> INITIAL_LOAD_FAILURE{
        "KelvoInitialLoadErrorEvent.INITIAL_LOAD_FAILURE"};

    GameInitialLoadErrorEvent(EventName type, std::string message)
        : Event(type), errorMsg(std::move(message)) {}

    std::string errorMsg;
};

} // namespace tavrenn
