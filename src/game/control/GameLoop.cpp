/*
 * Beats on a repeating timer and sends out each beat as an event stamped with one reading of the
 * clock, followed by a slow event when enough time has passed.
 */
#include "game/control/GameLoop.h"

#include "platform/time/Clock.h"
#include "platform/time/Timer.h"

#include <stdexcept>

namespace tavrenn {

double GameLoop::getTime() {
    return getTimer();
}

void GameLoop::start() {
    stop();
    _timer = make<Timer>(TICK_INTERVAL);
    _timer->addEventListener(Timer::TIMER, this, &GameLoop::tick);
    _timer->start();
}

void GameLoop::stop() {
    if (const auto timer = std::exchange(_timer, nullptr)) {
        timer->stop();
    }
}

void GameLoop::refuseTimerEvent(EventName type) {
    if (type == Timer::TIMER || type == Timer::TIMER_COMPLETE) {
        throw std::logic_error(
            "The game loop dispatches GameTickEvent.TICK events, not timer events!");
    }
}

void GameLoop::tick() {
    const double now = getTime();
    dispatchEvent(GameTickEvent(now));
    // If the last slow tick came at 0 and beats fall at 30 and 60, only the second exceeds 50 and
    // brings another.
    if (now - _lastSlowTick > SLOW_TICK_INTERVAL) {
        _lastSlowTick = now;
        dispatchEvent(SlowGameTickEvent(now));
    }
}

} // namespace tavrenn
