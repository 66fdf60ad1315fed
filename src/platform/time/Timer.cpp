/*
 * Repeats by scheduling one time-out after another in the Loop; each `fire` books the next before
 * it tells the listeners, so that a listener can stop it.
 */
#include "platform/time/Timer.h"

#include "platform/time/Clock.h"

namespace tavrenn {

void Timer::start() {
    if (!running()) {
        _due = Clock::instance().elapsed() + _delay;
        _pending = setTimeout(_delay, this, &Timer::fire);
    }
}

void Timer::stop() {
    clearTimeout(_pending);
}

void Timer::reset() {
    _currentCount = 0;
    stop();
}

void Timer::setDelay(double delay) {
    _delay = delay;
    if (running()) {
        // The pending callback may hold the last reference to this timer, and `stop` drops it.
        const auto held = refOf(this);
        stop();
        start();
    }
}

void Timer::fire() {
    _pending = 0;
    ++_currentCount;
    const bool isLast = _repeatCount > 0 && _currentCount >= _repeatCount;
    if (!isLast && (hasEventListener(TIMER) || hasEventListener(TIMER_COMPLETE))) {
        // Beats missed during a stall are dropped, not made up in a burst.
        const double now = Clock::instance().elapsed();
        // With a delay of 25 due at 100, firing at 110 sets 125, but firing at 140 sets 165.
        _due = _due + _delay > now ? _due + _delay : now + _delay;
        _pending = setTimeout(_due - now, this, &Timer::fire);
    }
    dispatchEvent(TIMER);
    if (isLast) {
        dispatchEvent(TIMER_COMPLETE);
    }
}

} // namespace tavrenn
