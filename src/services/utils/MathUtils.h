#pragma once

#include <vector>

namespace tavrenn::MathUtils {

/// Up to `count` distinct numbers from `first` to `end - 1`, in the order in which they were drawn.
std::vector<int> getRandomIndexes(int first, int end, int count);

} // namespace tavrenn::MathUtils
