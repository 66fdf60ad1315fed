#pragma once

#include "platform/core/Scope.h"

#include <cstdint>

namespace tavrenn {

/// The only source of chance: the same seed gives the same numbers on every machine.
/// Not for secrets.
class Random {
public:
    /// Seeded by the machine.
    Random();
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// The application's source, which tests seed.
    static Random& instance() { return single<Random>(); }

    void seed(std::uint64_t seed) { _state = seed; }

    /// A fraction in [0, 1).
    double fraction();
    /// A whole number from `low` to `high`, both included.
    int between(int low, int high);

private:
    std::uint64_t _state;
};

/// A fraction in [0, 1) from the application's source.
inline double randomFraction() {
    return Random::instance().fraction();
}

} // namespace tavrenn
