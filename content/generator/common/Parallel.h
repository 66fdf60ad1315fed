#pragma once

#include <cstddef>
#include <functional>

namespace tavrenn::content {

/// Calls `work` for every index below `count`, spread over the machine's cores, and returns when
/// all are done. If any call throws, one of the exceptions is thrown again here.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace tavrenn::content
