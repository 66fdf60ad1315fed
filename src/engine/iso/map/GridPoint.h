#pragma once

#include "engine/lattix/geom/Pt.h"

#include <string>

namespace tavrenn {

/// A cell of the map; (-1, -1) while unset.
struct GridPoint {
    int gridX = -1;
    int gridY = -1;

    bool operator==(const GridPoint&) const = default;

    /// The iso point of the cell's origin corner, the top of its diamond on screen.
    Pt pt() const;
    /// The straight-line distance between the two cells in iso pixels.
    double distanceTo(GridPoint other) const;
    /// For example "(12, 7)".
    std::string toString() const;
};

} // namespace tavrenn
