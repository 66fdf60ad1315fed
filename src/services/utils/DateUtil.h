#pragma once

#include <string>
#include <string_view>

/// The server's clock as seen from here. Every game time is kept in the server's milliseconds
/// since 1970, from which the device's clock may differ by any amount.
namespace tavrenn::DateUtil {

/// The server's time now, in milliseconds.
double serverNow();

/// The device's time now, in milliseconds.
double localTime();

/// The last time that a reply reported, in seconds.
double serverTime();
void setServerTime(double seconds);

/// Measures the device's offset against the time that the server has just reported.
void setLocalTimeOffsetFromDatabase(double serverMillis);

/// An offset that is NaN counts as 0 here, so that the game falls back to the device's clock.
double convertLocalMillisToDatabase(double localMillis);
double convertDatabaseMillisToLocal(double serverMillis);
double convertDatabaseTimestampToLocalMillis(double serverMillis);
double convertToMillisWithoutOffset(double time);
double getDatabaseMillisForRightNow();

/// "1D1H1M1S", leaving out parts that are 0.
std::string convertMillisToHHMMSS(double millis);

/// The server's time at a device time, as "2013-04-05 06:07:08" in the device's time zone.
std::string convertMillisToDatabaseDateString(double localMillis);

/// "01:30:15" gives 5415000.
int convertTimeQuantumStringToMillis(std::string_view hoursMinutesSeconds);

/// An instant's calendar fields in the device's time zone.
struct Date {
    int year;
    int month;   ///< 1 to 12
    int day;     ///< 1 to 31
    int weekday; ///< 0 is Sunday
    int hours;
    int minutes;
    int seconds;
};

Date dateOf(double millis);
Date localDate();
std::string getMonthName(const Date& date);
std::string getDayName(const Date& date);

} // namespace tavrenn::DateUtil
