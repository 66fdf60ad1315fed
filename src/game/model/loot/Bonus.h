#pragma once

#include <span>

namespace tavrenn {

/// A reward for picking up many drops of loot in a row.
struct Bonus {
    /// Its place in the table, counted from 1.
    int id = 0;
    /// The number of pick-ups at which it is reached.
    int click_time = 0;
    int multiple = 0;
};

/// Where a number of pick-ups stands in the table. Beyond its last row both are null.
struct BonusStanding {
    const Bonus* current = nullptr;
    const Bonus* next = nullptr;
};

BonusStanding bonusStanding(std::span<const Bonus> table, int pickups);

} // namespace tavrenn
