/*
 * Draws random numbers from a range without repeating one, by removing each pick from the pool.
 */
#include "services/utils/MathUtils.h"

#include "platform/time/Random.h"
#include "platform/value/Convert.h"

namespace tavrenn::MathUtils {

std::vector<int> getRandomIndexes(int first, int end, int count) {
    std::vector<int> left;
    for (int index = first; index < end; ++index) {
        left.push_back(index);
    }
    std::vector<int> drawn;
    for (; count > 0 && !left.empty(); --count) {
        // The fraction has to stay below 1: with five left, 0.99 picks index 4, but 1 would point
        // past the end.
        const auto pick = left.begin() + toInt(randomFraction() * static_cast<double>(left.size()));
        drawn.push_back(*pick);
        left.erase(pick);
    }
    return drawn;
}

} // namespace tavrenn::MathUtils
