#pragma once

#include <string>
#include <string_view>

/// Turns a duration in milliseconds into the texts that the player reads.
namespace tavrenn::TimeFormatter {

/// What is written after each part of a duration.
struct Units {
    std::string_view day = "d";
    std::string_view hour = "h";
    std::string_view minute = "m";
    std::string_view second = "s";
};

/// The countdown form: "1D 1H 1M 1S", leaving out parts that are 0. When `spaced`, every part but
/// the days begins with a blank. Under a second gives the empty text, NaN gives "0S".
std::string convertMillisToHHMMSS(double millis, bool spaced = true);

/// The clock form: "01:02:03", "01:05" under an hour, and days and hours in words from a day on.
std::string formatWithShorthandUnits(double millis);

/// The clock form with the hour and minute units in place of its colons.
std::string formatWithUnits(double millis, const Units& units = {});
std::string formatWithLonghandUnits(double millis);
std::string formatUserFriendlyTime(double hours);
std::string formatTimeAgoString(double millis);

/// "1d2h3m" or "2h3m4s", leaving out parts that are 0.
std::string formatWithUnitsCustom(double millis, const Units& units = {});
/// The same in the units of the player's language.
std::string formatWithCustom(double millis);

/// Always hours, minutes and seconds, with the days counted into the hours: "49:00:05".
std::string formatWithShorthandUnitsInhrs(double millis);
std::string formatWithUnitsInhrs(double millis, const Units& units = {});

} // namespace tavrenn::TimeFormatter
