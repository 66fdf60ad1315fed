/*
 * Gives time from the machine or, once virtual, from a counter that `advance` moves; the steady
 * clock measures elapsed time, so changes to the system date do not affect it.
 */
#include "platform/time/Clock.h"

#include <chrono>
#include <cmath>

namespace tavrenn {
namespace {

template <class MachineClock>
double millisecondsOn() {
    return std::chrono::duration<double, std::milli>(MachineClock::now().time_since_epoch())
        .count();
}

} // namespace

Clock::Clock(SingleKey) : _startedAt(millisecondsOn<std::chrono::steady_clock>()) {}

double Clock::elapsed() const {
    return _isVirtual ? _virtualElapsed : millisecondsOn<std::chrono::steady_clock>() - _startedAt;
}

double Clock::deviceTime() const {
    return _isVirtual ? _virtualEpoch + _virtualElapsed
                      : millisecondsOn<std::chrono::system_clock>();
}

void Clock::makeVirtual(double deviceTimeNow) {
    _isVirtual = true;
    // With 500 already elapsed and a date of 10000, the epoch is 9500, so `deviceTime` starts at
    // exactly 10000.
    _virtualEpoch = deviceTimeNow - _virtualElapsed;
}

double getTimer() {
    return std::floor(Clock::instance().elapsed());
}

double deviceTime() {
    return std::floor(Clock::instance().deviceTime());
}

} // namespace tavrenn
