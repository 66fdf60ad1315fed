/*
 * Breaks a span's length into whole days and the hours, minutes and seconds that remain, and
 * measures it against the server's clock by building a second span.
 */
#include "services/utils/TimePeriod.h"

#include "platform/value/Convert.h"
#include "services/utils/DateUtil.h"

#include <cmath>

namespace tavrenn {

int TimePeriod::daysLeft() const {
    return floorToInt(toDays());
}

int TimePeriod::hoursLeft() const {
    return floorToInt(std::fmod(length(), MS_IN_DAY) / MS_IN_HOUR);
}

int TimePeriod::minutesLeft() const {
    return floorToInt(std::fmod(length(), MS_IN_HOUR) / MS_IN_MINUTE);
}

int TimePeriod::secondsLeft() const {
    // Rounded up, so that a last 1 ms still reads as 1 second.
    return ceilToInt(std::fmod(length(), MS_IN_MINUTE) / MS_IN_SECOND);
}

TimePeriod TimePeriod::timePeriodLeft() const {
    return {DateUtil::serverNow(), _end};
}

TimePeriod TimePeriod::timePeriodPassed() const {
    return {_start, DateUtil::serverNow()};
}

std::string TimePeriod::toString() const {
    return DateUtil::convertMillisToHHMMSS(length());
}

} // namespace tavrenn
