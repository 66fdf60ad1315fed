/*
 * Translates between the device's clock and the server's by means of one stored offset, and turns
 * instants into calendar fields and text. setLocalTimeOffsetFromDatabase() has to run first,
 * because until then the offset is 0 and both clocks count as equal. Going to server time
 * subtracts the offset, and going to device time adds it. The last reported server time is stored
 * separately and plays no part in these conversions.
 */
#include "services/utils/DateUtil.h"

#include "platform/time/Clock.h"
#include "platform/value/Convert.h"
#include "platform/value/Strings.h"
#include "services/utils/GameLog.h"
#include "services/utils/TimeFormatter.h"
#include "services/utils/TimePeriod.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <ctime>

namespace tavrenn::DateUtil {
namespace {

struct ServerClock {
    /// The device's time minus the server's.
    double offsetMillis = 0;
    // Stays as it was reported: it does not advance with the clock, and setting it leaves the
    // offset alone.
    double reportedSeconds = 0;
};

double offset() {
    return single<ServerClock>().offsetMillis;
}

} // namespace

double serverNow() {
    return convertLocalMillisToDatabase(localTime());
}

double localTime() {
    return deviceTime();
}

double serverTime() {
    return single<ServerClock>().reportedSeconds;
}

void setServerTime(double seconds) {
    single<ServerClock>().reportedSeconds = seconds;
}

void setLocalTimeOffsetFromDatabase(double serverMillis) {
    // If the device reads 10,500 when the server reports 10,000, the offset is 500, and a later
    // device time of 12,500 becomes 12,000.
    single<ServerClock>().offsetMillis = localTime() - serverMillis;
    GameLog::print("Setting local time offset to ", convertMillisToHHMMSS(offset()));
}

double convertLocalMillisToDatabase(double localMillis) {
    return std::isnan(offset()) ? localMillis : localMillis - offset();
}

double convertDatabaseMillisToLocal(double serverMillis) {
    // Unlike the opposite conversion, this has no fallback: a NaN offset gives NaN.
    return serverMillis + offset();
}

double convertDatabaseTimestampToLocalMillis(double serverMillis) {
    return convertDatabaseMillisToLocal(serverMillis);
}

double convertToMillisWithoutOffset(double time) {
    return time;
}

double getDatabaseMillisForRightNow() {
    // Equals serverNow() except when the offset is NaN, which comes through here.
    return localTime() - offset();
}

std::string convertMillisToHHMMSS(double millis) {
    return TimeFormatter::convertMillisToHHMMSS(millis, false);
}

std::string convertMillisToDatabaseDateString(double localMillis) {
    // The shift to server time comes first, then dateOf() splits the result in the device's time
    // zone.
    const Date date = dateOf(convertLocalMillisToDatabase(localMillis));
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", date.year, date.month, date.day,
                       date.hours, date.minutes, date.seconds);
}

// Fewer than three parts give 0, and parts after the third are ignored. "00:02:30" gives 120,000 +
// 30,000 = 150,000. An int holds about 596 hours in milliseconds.
int convertTimeQuantumStringToMillis(std::string_view hoursMinutesSeconds) {
    const auto parts = split(hoursMinutesSeconds, ":");
    if (parts.size() < 3) {
        return 0;
    }
    return toInt(toNumber(parts[0]) * TimePeriod::MS_IN_HOUR +
                 toNumber(parts[1]) * TimePeriod::MS_IN_MINUTE +
                 toNumber(parts[2]) * TimePeriod::MS_IN_SECOND);
}

Date dateOf(double millis) {
    // Rounds down, also before 1970: -500 ms belongs to second -1, where cutting off the fraction
    // would give 0.
    const std::time_t seconds = toInt64(std::floor(millis / TimePeriod::MS_IN_SECOND));
    std::tm fields{};
    // The call fails when the year does not fit its field, and the start of 1970 is used instead.
    if (!localtime_r(&seconds, &fields)) {
        return dateOf(0);
    }
    // The C library counts years from 1900 and months from 0.
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_wday,
            fields.tm_hour,        fields.tm_min,     fields.tm_sec};
}

Date localDate() {
    return dateOf(localTime());
}

std::string getMonthName(const Date& date) {
    static constexpr std::array NAMES{"January",   "February", "March",    "April",
                                      "May",       "June",     "July",     "August",
                                      "September", "October",  "November", "December"};
    // Months count from 1 and the array from 0. A month outside 1 to 12 makes at() throw.
    return NAMES.at(date.month - 1);
}

std::string getDayName(const Date& date) {
    static constexpr std::array NAMES{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
    return NAMES.at(date.weekday);
}

} // namespace tavrenn::DateUtil
