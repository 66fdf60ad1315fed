/*
 * Shares out indices through one atomic counter, from which each worker thread takes the next as
 * soon as it is free, so uneven work balances itself.
 */
#include "common/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace tavrenn::content {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            work(index);
        }
    };

    // `hardware_concurrency` may return 0 when it can't tell.
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::future<void>> workers;
    while (workers.size() < std::min(cores, count)) {
        workers.push_back(std::async(std::launch::async, drain));
    }
    for (std::future<void>& worker : workers) {
        // Rethrows a worker's exception. The remaining futures then wait for their threads as they
        // are destroyed, before `next` and `drain` go.
        worker.get();
    }
}

} // namespace tavrenn::content
