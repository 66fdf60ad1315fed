/*
 * Checks server time, periods measured against it, calendar texts, and the formatting of durations
 * and amounts. The time tests set the server's clock through DateUtil and then move the virtual
 * clock with skip(), so that expected values are exact. The formatting tests compare plain input
 * with text; the one for durations first fills in the unit names that some formatters look up.
 */
#include "services/config/AppConfig.h"
#include "services/utils/DateUtil.h"
#include "services/utils/NumberFormatter.h"
#include "services/utils/TimeFormatter.h"
#include "services/utils/TimePeriod.h"
#include "support/ScopeTest.h"

#include <cmath>

namespace tavrenn::test {
namespace {

using ServerTime = ScopeTest;
using Formatting = ScopeTest;

constexpr double DAY = 24 * HOUR;

TEST_F(ServerTime, RunsOnFromTheLastReplyWhateverTheDeviceSays) {
    EXPECT_EQ(DateUtil::serverNow(), START_TIME);
    DateUtil::setLocalTimeOffsetFromDatabase(1e9);
    EXPECT_EQ(DateUtil::convertDatabaseMillisToLocal(1e9), START_TIME);
    skip(5000);
    EXPECT_EQ(DateUtil::serverNow(), 1e9 + 5000);

    // An offset that is not a number drops the earlier one, and server time falls back to the
    // device's clock.
    DateUtil::setLocalTimeOffsetFromDatabase(NAN);
    EXPECT_EQ(DateUtil::serverNow(), START_TIME + 5000);
}

TEST_F(ServerTime, APeriodIsMeasuredAgainstIt) {
    DateUtil::setLocalTimeOffsetFromDatabase(0);
    // The period runs from 10 s to 100 s, so it is 90 s long. minutesLeft() and secondsLeft() give
    // these 90 s as 1 and 30, whereas timeLeft() counts the 100 s from now, 0, to the end.
    const TimePeriod job(10 * SECOND, 100 * SECOND);
    EXPECT_EQ(job.minutesLeft(), 1);
    EXPECT_EQ(job.secondsLeft(), 30);
    EXPECT_EQ(job.timeLeft(), 100 * SECOND);
    EXPECT_EQ(job.timePassed(), 0);

    skip(190 * SECOND);
    EXPECT_EQ(job.timeLeft(), 0);
    // Progress is not capped at 1: (190 - 10) / 90 is 2.
    EXPECT_EQ(job.progress(), 2);
    EXPECT_EQ(job.minutesPassed(), 3);
    EXPECT_EQ(TimePeriod(0, 1).secondsLeft(), 1);
    EXPECT_EQ(TimePeriod(5, 1).length(), 0);
}

TEST_F(ServerTime, CalendarTexts) {
    // Noon of 1 March 2024 wherever the test runs.
    const double utcNoon = 1'709'294'400'000;
    const DateUtil::Date there = DateUtil::dateOf(utcNoon);
    // Takes off the local zone's distance from UTC. At UTC+14 the local time is 02:00 on the 2nd,
    // so one day is subtracted and ten hours are added, 14 hours back in all.
    const double noon =
        utcNoon - (there.day - 1) * DAY - (there.hours - 12) * HOUR - there.minutes * MINUTE;
    EXPECT_EQ(DateUtil::convertMillisToDatabaseDateString(noon + 5000), "2024-03-01 12:00:05");
    EXPECT_EQ(DateUtil::getMonthName(DateUtil::dateOf(noon)), "March");
    EXPECT_EQ(DateUtil::getDayName(DateUtil::dateOf(noon)), "Friday");
    EXPECT_EQ(DateUtil::convertTimeQuantumStringToMillis("01:30:15"), 5'415'000);
    EXPECT_EQ(DateUtil::convertTimeQuantumStringToMillis("90"), 0);
}

TEST_F(Formatting, Durations) {
    AppConfig::text().populate("timeDay=day\ntimeHour=hr\ntimeMinute=min\ntimeSencond=sec");
    using namespace TimeFormatter;
    // Edge cases differ by formatter. One gives an empty text for less than a second but "0S" for
    // NaN; another wraps -5 s round to 23:59:55. formatUserFriendlyTime() takes hours, not
    // milliseconds.
    const std::pair<std::string, const char*> cases[] = {
        {convertMillisToHHMMSS(3'723'000), " 1H 2M 3S"},
        {convertMillisToHHMMSS(90'061'000), "1D 1H 1M 1S"},
        {convertMillisToHHMMSS(999), ""},
        {convertMillisToHHMMSS(NAN), "0S"},
        {DateUtil::convertMillisToHHMMSS(-61'000), "1M1S"},
        {formatWithShorthandUnits(3'723'000), "01:02:03"},
        {formatWithShorthandUnits(0), "00:00"},
        {formatWithShorthandUnits(INFINITY), "00:00"},
        {formatWithShorthandUnits(-5000), "23:59:55"},
        {formatWithShorthandUnits(2 * DAY), "2 day"},
        {formatWithShorthandUnits(2 * DAY + 3 * HOUR), "2 day 3 hr"},
        {formatUserFriendlyTime(1.5), "01hour30minute00"},
        {formatTimeAgoString(59'000), "about a minute ago"},
        {formatTimeAgoString(125'000), "02minute00 ago"},
        {formatWithCustom(90'061'000), "1day1hr1min"},
        {formatWithCustom(3'603'000), "1hr3sec"},
        {formatWithShorthandUnitsInhrs(5 * DAY + 5000), "120:00:05"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

TEST_F(Formatting, Amounts) {
    using namespace NumberFormatter;
    EXPECT_EQ(formatAsIntWithoutCommas(1234567.9), "1234567");
    EXPECT_EQ(formatAsIntWithoutCommas(-0.4), "0");
    EXPECT_EQ(formatAsIntWithCommas(1234567.9), "1,234,567");
    // Fractions are cut towards zero; rounding down would give -1,235.
    EXPECT_EQ(formatAsIntWithCommas(-1234.5), "-1,234");
    EXPECT_EQ(formatAsIntWithCommas(999), "999");
}

} // namespace
} // namespace tavrenn::test
