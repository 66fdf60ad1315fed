/*
 * Turns cells into iso points at height 0 by the tile size, so distances come out in iso pixels,
 * not in cells.
 */
#include "engine/iso/map/GridPoint.h"

#include "engine/iso/IsoStageConstants.h"

#include <fmt/core.h>

namespace tavrenn {

Pt GridPoint::pt() const {
    return {gridX * IsoStageConstants::TILE_SIZE, gridY * IsoStageConstants::TILE_SIZE, 0};
}

double GridPoint::distanceTo(GridPoint other) const {
    return Pt::distance(pt(), other.pt());
}

std::string GridPoint::toString() const {
    return fmt::format("({}, {})", gridX, gridY);
}

} // namespace tavrenn
