#include "platform/time/Random.h"

#include "platform/value/Convert.h"

#include <random>

namespace tavrenn {

Random::Random() {
    std::random_device machine;
    _state = std::uint64_t{machine()} << 32 | machine();
}

double Random::fraction() {
    // A 64-bit congruential step; only the high bits, which are the good ones, are used.
    _state = _state * 6364136223846793005U + 1442695040888963407U;
    const std::uint64_t mixed = (_state ^ _state >> 32) * 0xd6e8feb86659fd93U;
    return static_cast<double>(mixed >> 11) * 0x1p-53;
}

int Random::between(int low, int high) {
    return low + floorToInt(fraction() * (high - low + 1.0));
}

} // namespace tavrenn
