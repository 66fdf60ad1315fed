#pragma once

#include "gateway/Account.h"
#include "rules/Battle.h"

#include <array>

namespace tavrenn::gateway {

struct BuildingRow;

/// Which cells of a base's map are taken.
class Ground {
public:
    static constexpr int SIZE = rules::MAP_SIZE;
    static constexpr Cell CENTRE{SIZE / 2, SIZE / 2};

    /// Whether the whole footprint is on the map and free.
    bool fits(const BuildingRow& footprint, Cell cell) const;
    void take(const BuildingRow& footprint, Cell cell);
    /// The free place whose middle is nearest to a point.
    std::optional<Cell> nearestFree(const BuildingRow& footprint, Cell point) const;

private:
    std::array<std::array<bool, SIZE>, SIZE> _taken{};
};

} // namespace tavrenn::gateway
