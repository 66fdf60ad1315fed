/*
 * Turns milliseconds into readable durations. Each formatter first splits the time into days,
 * hours, minutes and seconds with Duration, then joins the parts in one of several styles. Some
 * styles drop parts that are 0, others pad them to two digits. The unit texts come from the
 * caller, from the constants here or from the game's text configuration.
 */
#include "services/utils/TimeFormatter.h"

#include "platform/value/Convert.h"
#include "services/config/AppConfig.h"
#include "services/utils/TimePeriod.h"

#include <cmath>

namespace tavrenn::TimeFormatter {
namespace {

// Leaves the day unit out because write() takes its day and hour texts from the configuration once
// a day is reached.
constexpr Units COLONS{.hour = ":", .minute = ":"};
constexpr Units LONGHAND{"day", "hour", "minute", "second"};

/// A duration in whole parts. A negative one has negative days and the rest of that day.
struct Duration {
    explicit Duration(double millis) {
        // Takes out as many whole units as fit and leaves the remainder in the captured parameter,
        // so the calls have to go from the largest unit to the smallest. 90,061,000 ms gives 1 of
        // each. For -1 ms, rounding down gives -1 day, 23 hours, 59 minutes and 59 seconds.
        const auto take = [&millis](double unit) {
            const double count = std::floor(millis / unit);
            millis -= count * unit;
            return toInt(count);
        };
        days = take(TimePeriod::MS_IN_DAY);
        hours = take(TimePeriod::MS_IN_HOUR);
        minutes = take(TimePeriod::MS_IN_MINUTE);
        seconds = take(TimePeriod::MS_IN_SECOND);
    }

    int days;
    int hours;
    int minutes;
    int seconds;
};

std::string twoDigits(double count, std::string_view unit = {}) {
    return ((count > 9 ? "" : "0") + toText(count)).append(unit);
}

// The prefix vanishes together with the part, so a part that is left out leaves no gap behind.
// Negative counts are left out too.
std::string unlessZero(int count, std::string_view unit, const char* prefix = "") {
    return count > 0 ? (prefix + std::to_string(count)).append(unit) : "";
}

std::string write(const Duration& duration, const Units& units) {
    // From one day on, only days and hours are written, with the configured texts in place of the
    // given units.
    if (duration.days > 0) {
        const Config& text = AppConfig::text();
        return unlessZero(duration.days, " " + text.getValue("timeDay")) +
               unlessZero(duration.hours, " " + text.getValue("timeHour"), " ");
    }
    // Hours appear only when there are some, but minutes and seconds always do: with colons,
    // 90,000 ms gives "01:30". The seconds carry no unit.
    return (duration.hours > 0 ? twoDigits(duration.hours, units.hour) : "") +
           twoDigits(duration.minutes, units.minute) + twoDigits(duration.seconds);
}

} // namespace

std::string convertMillisToHHMMSS(double millis, bool spaced) {
    if (std::isnan(millis)) {
        return "0S";
    }
    // The sign is dropped, so -5000 and 5000 both give "5S". Less than a second gives an empty
    // text, unlike NaN.
    const Duration duration(std::abs(millis));
    const char* gap = spaced ? " " : "";
    return unlessZero(duration.days, "D") + unlessZero(duration.hours, "H", gap) +
           unlessZero(duration.minutes, "M", gap) + unlessZero(duration.seconds, "S", gap);
}

std::string formatWithShorthandUnits(double millis) {
    return formatWithUnits(millis, COLONS);
}

std::string formatWithUnits(double millis, const Units& units) {
    return write(Duration(millis), units);
}

std::string formatWithLonghandUnits(double millis) {
    return formatWithUnits(millis, LONGHAND);
}

std::string formatUserFriendlyTime(double hours) {
    // The extra keeps a third of an hour from reading as 19 minutes and 59 seconds.
    return formatWithLonghandUnits(hours * TimePeriod::MS_IN_HOUR + TimePeriod::MS_IN_SECOND / 3);
}

std::string formatTimeAgoString(double millis) {
    Duration duration(millis);
    // All three have to be 0, which holds from 0 up to just under a minute. A negative time has -1
    // days or fewer and does not match.
    if (duration.days == 0 && duration.hours == 0 && duration.minutes == 0) {
        return "about a minute ago";
    }
    duration.seconds = 0;
    return write(duration, LONGHAND) + " ago";
}

std::string formatWithUnitsCustom(double millis, const Units& units) {
    const Duration duration(millis);
    // Seconds are dropped once there is a whole day, by passing 0 in their place. A time below one
    // second gives an empty text.
    return unlessZero(duration.days, units.day) + unlessZero(duration.hours, units.hour) +
           unlessZero(duration.minutes, units.minute) +
           unlessZero(duration.days > 0 ? 0 : duration.seconds, units.second);
}

std::string formatWithCustom(double millis) {
    const Config& text = AppConfig::text();
    return formatWithUnitsCustom(millis,
                                 {text.getValue("timeDay"), text.getValue("timeHour"),
                                  text.getValue("timeMinute"), text.getValue("timeSencond")});
}

std::string formatWithShorthandUnitsInhrs(double millis) {
    return formatWithUnitsInhrs(millis, COLONS);
}

std::string formatWithUnitsInhrs(double millis, const Units& units) {
    const Duration duration(millis);
    // Days are folded into the hours, which may therefore exceed 23: 93,900,000 ms is 1 day, 2
    // hours and 5 minutes, and with colons gives "26:05:00".
    return twoDigits(duration.days * 24.0 + duration.hours, units.hour) +
           twoDigits(duration.minutes, units.minute) + twoDigits(duration.seconds);
}

} // namespace tavrenn::TimeFormatter
