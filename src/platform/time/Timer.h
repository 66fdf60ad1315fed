#pragma once

#include "platform/time/Loop.h"

namespace tavrenn {

/// Sends `TIMER` at an interval, at most once a step, and keeps its average rate when the interval
/// is no multiple of the frame time. A running timer keeps itself alive until it is stopped, has
/// completed or has no listener left.
class Timer : public EventDispatcher {
public:
    static constexpr EventType<> TIMER{"timer"};
    static constexpr EventType<> TIMER_COMPLETE{"timerComplete"};

    /// A repeat count of 0 repeats for ever.
    explicit Timer(double delay, int repeatCount = 0) : _delay(delay), _repeatCount(repeatCount) {}

    void start();
    void stop();
    /// Stops and sets the count back to 0.
    void reset();

    bool running() const { return _pending != 0; }
    int currentCount() const { return _currentCount; }
    int repeatCount() const { return _repeatCount; }
    void setRepeatCount(int repeatCount) { _repeatCount = repeatCount; }
    double delay() const { return _delay; }
    /// A running timer begins its interval again.
    void setDelay(double delay);

private:
    void fire();

    double _delay;
    int _repeatCount;
    int _currentCount = 0;
    double _due = 0;
    TimeoutId _pending = 0;
};

} // namespace tavrenn
