#pragma once

#include <string>

namespace tavrenn {

/// A span between two server times, in milliseconds since 1970.
class TimePeriod final {
public:
    static constexpr double MS_IN_DAY = 86400000;
    static constexpr double MS_IN_HOUR = 3600000;
    static constexpr double MS_IN_MINUTE = 60000;
    static constexpr double MS_IN_SECOND = 1000;
    static constexpr double SECS_IN_MINUTE = 60;

    TimePeriod(double start, double end) : _start(start), _end(end) {}

    double start() const { return _start; }
    double end() const { return _end; }

    /// 0 when the end lies before the start.
    double length() const { return _end < _start ? 0 : _end - _start; }
    double toMilliseconds() const { return length(); }
    double toSeconds() const { return length() / MS_IN_SECOND; }
    double toMinutes() const { return length() / MS_IN_MINUTE; }
    double toHours() const { return length() / MS_IN_HOUR; }
    double toDays() const { return length() / MS_IN_DAY; }

    /// The span's own length in parts, the seconds rounded up. For the time that remains, take
    /// them from `timePeriodLeft()`.
    int daysLeft() const;
    int hoursLeft() const;
    int minutesLeft() const;
    int secondsLeft() const;

    int daysPassed() const { return timePeriodPassed().daysLeft(); }
    int hoursPassed() const { return timePeriodPassed().hoursLeft(); }
    int minutesPassed() const { return timePeriodPassed().minutesLeft(); }
    int secondsPassed() const { return timePeriodPassed().secondsLeft(); }

    /// Measured against the server's clock. Never negative, but not limited to the length.
    double timeLeft() const { return timePeriodLeft().length(); }
    double timePassed() const { return timePeriodPassed().length(); }
    /// Above 1 after the end, and not finite for a span without length.
    double progress() const { return timePassed() / length(); }

    TimePeriod timePeriodLeft() const;
    TimePeriod timePeriodPassed() const;

    std::string toString() const;

private:
    double _start;
    double _end;
};

} // namespace tavrenn
