/*
 * Checks that random indexes come without repeats from a range whose end is excluded. Asking 4 to
 * 7 for nine gives just 4, 5 and 6, and an empty range gives none.
 */
#include "services/utils/MathUtils.h"
#include "support/ScopeTest.h"

#include <gmock/gmock.h>

#include <set>

namespace tavrenn::test {
namespace {

using RandomIndexes = ScopeTest;

TEST_F(RandomIndexes, AreDistinctAndNoMoreThanTheRangeHolds) {
    const auto three = MathUtils::getRandomIndexes(0, 10, 3);
    EXPECT_EQ(std::set(three.begin(), three.end()).size(), 3u);
    EXPECT_THAT(MathUtils::getRandomIndexes(4, 7, 9), testing::UnorderedElementsAre(4, 5, 6));
    EXPECT_THAT(MathUtils::getRandomIndexes(5, 5, 3), testing::IsEmpty());
}

} // namespace
} // namespace tavrenn::test
