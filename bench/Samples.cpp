/*
 * Reads the process's clocks and memory use from the system, and ranks collected samples.
 */
#include "bench/Samples.h"

#include "platform/value/Convert.h"

#include <algorithm>
#include <ctime>
#include <fstream>

namespace tavrenn::bench {
namespace {

double millisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double megabytesOf(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The field's name includes its colon, and the number that follows is in kilobytes: 204800
        // gives 200.
        if (double kilobytes = 0; word == field && status >> kilobytes) {
            return kilobytes / 1024;
        }
    }
    throw std::runtime_error("cannot read this process's memory use");
}

} // namespace

double now() {
    return millisecondsOn(CLOCK_MONOTONIC);
}

double processorTime() {
    return millisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
}

double residentMemory() {
    return megabytesOf("VmRSS:");
}

double peakMemory() {
    return megabytesOf("VmHWM:");
}

double Samples::percentile(double share) const {
    std::vector<double> sorted = _values;
    std::ranges::sort(sorted);
    // The rank is rounded up: 0.99 of 30 samples is 29.7, which takes the 30th. The lower limit of
    // 1 makes a share of 0 the smallest value. With no samples, at() throws.
    return sorted.at(std::max(ceilToInt(share * static_cast<double>(sorted.size())), 1) - 1);
}

} // namespace tavrenn::bench
