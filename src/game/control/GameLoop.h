#pragma once

#include "platform/core/Scope.h"
#include "platform/events/EventDispatcher.h"

namespace tavrenn {

class Timer;

/// One beat of the game loop. Beats are not evenly spaced: measure with `tickTime`, do not count.
struct GameTickEvent : Event {
    static constexpr EventType<GameTickEvent> TICK{"GameTickEvent.TICK"};

    explicit GameTickEvent(double time, EventName type = TICK) : Event(type), tickTime(time) {}

    /// Milliseconds since the application started.
    double tickTime;
};

/// Follows about every second tick.
struct SlowGameTickEvent : GameTickEvent {
    static constexpr EventType<SlowGameTickEvent> SLOW_TICK{"SlowGameTickEvent.SLOW_TICK"};

    explicit SlowGameTickEvent(double time) : GameTickEvent(time, SLOW_TICK) {}
};

/// The clock of the simulation, beside the display's frames. Listeners outlast `stop()`.
class GameLoop : public EventDispatcher {
public:
    static constexpr double TICK_INTERVAL = 30;
    static constexpr double SLOW_TICK_INTERVAL = 50;

    explicit GameLoop(SingleKey) {}
    static GameLoop& instance() { return single<GameLoop>(); }

    /// Milliseconds since the application started; not the server's clock.
    static double getTime();
    static constexpr double gameTickIntervalMillis() { return TICK_INTERVAL; }

    /// Replaces a running timer, so that the loop never beats twice in a period.
    void start();
    void stop();

    /// Both throw for the timer's own events, which the loop never sends.
    template <class E, class Owner, class Handler>
    void addEventListener(EventType<E> type, Owner* owner, Handler handler,
                          ListenerOptions options = {}) {
        refuseTimerEvent(type);
        EventDispatcher::addEventListener(type, owner, handler, options);
    }

    template <class Handler>
    void removeEventListener(EventName type, const Object* owner, Handler handler,
                             ListenerOptions options = {}) {
        EventDispatcher::removeEventListener(type, owner, handler, options);
        refuseTimerEvent(type);
    }

private:
    static void refuseTimerEvent(EventName type);
    void tick();

    Ref<Timer> _timer;
    double _lastSlowTick = 0;
};

} // namespace tavrenn
