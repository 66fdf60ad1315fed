/*
 * Pins the arithmetic of prices, production, campaign loot and training queues with tables of
 * inputs and expected results. The cases sit on the edges where rounding, clamping or a change of
 * rule shows, so a changed number here means a changed price or payout.
 */
#include "rules/Economy.h"

#include <gtest/gtest.h>

#include <climits>

namespace tavrenn::rules {
namespace {

constexpr SpeedUpPrices PRICES{.week = 1000, .day = 260, .hour = 20, .minute = 1};

TEST(Economy, ALevelListReadsZeroWhereItHasNoNumber) {
    const LevelList list("10,,x,2.9");
    // Levels count from 1. INT_MIN is included because subtracting 1 from it to get an index would
    // overflow.
    const std::pair<int, int> cases[]{{0, 0}, {1, 10}, {2, 0},      {3, 0},
                                      {4, 2}, {5, 0},  {INT_MIN, 0}};
    for (const auto& [level, expected] : cases) {
        EXPECT_EQ(list.at(level), expected) << level;
    }
    EXPECT_EQ(list.realAt(4), 2.9);
    EXPECT_EQ(LevelList().last(), 0);
}

TEST(Economy, MissingResourcesArePricedPerStartedGem) {
    using enum Resource;
    // The cases fit one gem per 400 coins or 300 oil, rounded up, so 801 coins already cost a
    // third gem. Points have no price.
    const std::tuple<int, Resource, int> cases[]{{0, Coin, 0},    {800, Coin, 2}, {801, Coin, 3},
                                                 {1, Oil, 1},     {600, Oil, 2},  {601, Oil, 3},
                                                 {900, Points, 0}};
    for (const auto& [amount, resource, gems] : cases) {
        EXPECT_EQ(gemsForResource(amount, resource), gems) << amount << resourceName(resource);
    }
}

TEST(Economy, TheHutPriceDoublesFromTheThirdHutAndNeverWraps) {
    // Forty huts would need 250 doubled 38 times, far beyond an int, so the price stops at
    // INT_MAX.
    const std::pair<int, int> cases[]{{1, 250}, {2, 250}, {3, 500}, {4, 1000}, {40, INT_MAX}};
    for (const auto& [huts, price] : cases) {
        EXPECT_EQ(hutPrice(250, huts), price) << huts;
    }
}

TEST(Economy, ASpeedUpPricesEachUnitAsAShareOfTheNextLarger) {
    // The figures fit shares that are each rounded down, plus 1 for the last minute. 696630
    // seconds hold a week, a day, an hour and 30 minutes: 1000 + 142 + 10 + 10 + 1 = 1163. A full
    // week counts as 6 days, 23 hours and 59 minutes: 857 + 249 + 19 + 1 = 1126.
    const std::pair<int, int> cases[]{{696630, 1163}, {604800, 1126}, {3600, 20}, {90, 1},
                                      {60, 1},        {0, 0},         {-5, 0}};
    for (const auto& [seconds, gems] : cases) {
        EXPECT_EQ(speedUpCost(seconds, PRICES), gems) << seconds;
    }
}

TEST(Economy, TheWholeUnitRulePricesTheLastUnitLessASecond) {
    // One second past 900 starts a new minute and costs one gem more. A week is 1127 here but 1126
    // under the rule above, so the two functions are not interchangeable.
    const std::pair<int, int> cases[]{{900, 15},    {901, 16},      {7200, 41},
                                      {86400, 270}, {604800, 1127}, {0, 0}};
    for (const auto& [seconds, gems] : cases) {
        EXPECT_EQ(speedUpCostByWholeUnits(seconds, PRICES), gems) << seconds;
    }
}

TEST(Economy, AProducerFillsAtItsRateUpToItsCapacity) {
    const Production mine{.capacity = 1000, .ratePerHour = 400};
    EXPECT_EQ(mine.fullMillis(), 9'000'000);
    // 400 an hour for 600 seconds is 66.7, and only whole units count.
    EXPECT_EQ(mine.amountAfter(600), 66);
    EXPECT_EQ(mine.amountAfter(8999), 999);
    EXPECT_EQ(mine.amountAfter(INT_MAX), 1000);
    // Ready falls at 1,350,000 ms, which is 150 units or 15% of the capacity. After 600,000 ms
    // there are 750,000 left, and past that point the result is empty.
    EXPECT_NEAR(mine.millisUntilReady(600'000).value(), 750'000, 1);
    EXPECT_FALSE(mine.millisUntilReady(1'350'001));

    const Production stopped{.capacity = 1000, .ratePerHour = 0};
    EXPECT_EQ(stopped.amountAfter(600), 0);
    // A value is still present after a huge time: with a rate of zero the producer never becomes
    // ready.
    EXPECT_TRUE(stopped.millisUntilReady(1e12));
}

TEST(Economy, ACampaignHallHoldsHalfOfASmallLootAndAllOfALargeOne) {
    // Half of 2001 rounds down to 1000 and is still used; half of 2002 would be 1001, so the whole
    // loot is held.
    const std::pair<int, int> cases[]{{0, 0}, {1500, 750}, {2001, 1000}, {2002, 2002}};
    for (const auto& [loot, held] : cases) {
        EXPECT_EQ(campaignHallLoot(loot), held) << loot;
    }
}

TEST(Economy, ATrainingQueueSkipsMalformedEntriesAndEndsAtAnEmptyOne) {
    const std::vector<TrainingEntry> expected{{"a", 3}, {"b", 2}};
    // The last text holds an entry without a count, a count that is no number, an empty name and a
    // negative count. Each is skipped alone, whereas the empty entry in the third text also drops
    // the valid c:1 behind it.
    for (const char* text : {"a:3,b:2", "7:a:3,7:b:2", "a:3,b:2,,c:1", "a,a:3,c:x,:4,c:-1,b:2"}) {
        EXPECT_EQ(parseTrainingQueue(text), expected) << text;
    }
}

} // namespace
} // namespace tavrenn::rules
