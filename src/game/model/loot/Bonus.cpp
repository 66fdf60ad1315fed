/*
 * Finds the bonus rows on either side of a pick-up count. The table must be in ascending order of
 * `click_time`. With rows at 5 and 10, a count of 3 gives no current row and 5 as next, 5 and 7
 * give 5 and 10, 10 gives 10 and no next, and 11 gives neither. The pointers lead into the table,
 * which must outlive them.
 */
#include "game/model/loot/Bonus.h"

#include <algorithm>

namespace tavrenn {

BonusStanding bonusStanding(std::span<const Bonus> table, int pickups) {
    auto next = std::ranges::find_if(
        table, [pickups](const Bonus& bonus) { return bonus.click_time >= pickups; });
    if (next == table.end()) {
        return {};
    }
    if (next->click_time == pickups) {
        ++next;
    }
    return {.current = next == table.begin() ? nullptr : &next[-1],
            .next = next == table.end() ? nullptr : &*next};
}

} // namespace tavrenn
