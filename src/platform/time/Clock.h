#pragma once

#include "platform/core/Scope.h"

namespace tavrenn {

/// The only source of time. It follows the machine until a test makes it virtual.
class Clock {
public:
    explicit Clock(SingleKey);
    static Clock& instance() { return single<Clock>(); }

    /// Milliseconds since the application started, with their fraction. Never goes back.
    double elapsed() const;
    /// The device's idea of the date, in milliseconds since 1970. It may be wrong, and may jump.
    double deviceTime() const;

    /// Stops following the machine: from now on only `advance` moves time.
    void makeVirtual(double deviceTimeNow);
    bool isVirtual() const { return _isVirtual; }
    void advance(double milliseconds) { _virtualElapsed += milliseconds; }

private:
    double _startedAt;
    bool _isVirtual = false;
    double _virtualElapsed = 0;
    double _virtualEpoch = 0;
};

/// Whole milliseconds since the application started.
double getTimer();

/// The device's date in whole milliseconds since 1970.
double deviceTime();

} // namespace tavrenn
