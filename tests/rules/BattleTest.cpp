/*
 * Checks star and percent scoring, cup stakes and the loot given out blow by blow, each against
 * worked numbers.
 */
#include "rules/Battle.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavrenn::rules {
namespace {

TEST(Destruction, TheHallHalfAndAllEachEarnAStar) {
    const struct {
        Destruction destruction;
        int stars;
        int percent;
    } cases[] = {
        {{0, 0, false}, 0, 0},  {{4, 9, false}, 0, 44}, {{1, 9, true}, 1, 11},
        {{4, 8, false}, 1, 50}, {{1, 2, true}, 2, 50},  {{8, 9, true}, 2, 88},
        {{9, 9, true}, 3, 100},
    };
    // Percentages are rounded down: 4 of 9 reads 44 and misses the star that exactly 50 earns.
    for (const auto& [destruction, stars, percent] : cases) {
        EXPECT_EQ(destruction.stars(), stars) << percent;
        EXPECT_EQ(destruction.percent(), percent);
    }
}

TEST(CupStakes, StayWithinTheirBoundsWhoeverHasMore) {
    EXPECT_EQ(cupStakes(600, 500), (CupStakes{35, 10}));
    EXPECT_EQ(cupStakes(500, 600), (CupStakes{35, 10}));
    EXPECT_EQ(cupStakes(0, 0), (CupStakes{10, 1}));
    EXPECT_EQ(cupStakes(2000, 2500), (CupStakes{40, 30}));
}

TEST(LootMeter, HandsOutAThirdOfTheStockAndNoMore) {
    const auto blows = [](int stock, int hurtValue) {
        // One meter serves all five blows, since what earlier blows took limits the later ones. A
        // stock of 900 allows 300: a blow of 40 out of 150 earns 80, three times over, then the
        // last 60, then nothing.
        LootMeter meter;
        std::vector<int> taken(5);
        for (int& amount : taken) {
            amount = meter.take(stock, 150, hurtValue);
        }
        return taken;
    };
    EXPECT_EQ(blows(900, 40), (std::vector{80, 80, 80, 60, 0}));
    // A third of 10 is 3, and a blow worth only 0.2 still takes 1 until those 3 are gone.
    EXPECT_EQ(blows(10, 10), (std::vector{1, 1, 1, 0, 0}));
    // Each blow is rounded down, so a building can fall with part of its 14 untaken.
    EXPECT_EQ(blows(42, 30), (std::vector{2, 2, 2, 2, 2}));
    EXPECT_EQ(blows(0, 10), (std::vector{0, 0, 0, 0, 0}));
}

} // namespace
} // namespace tavrenn::rules
