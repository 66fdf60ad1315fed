/*
 * Keeps a grid of taken cells for placing objects, where a footprint covers width by length cells
 * starting from its lowest corner. Objects are marked first, and places are then tested or
 * searched for.
 */
#include "gateway/Ground.h"

#include "gateway/Catalogue.h"

#include <algorithm>
#include <cmath>

namespace tavrenn::gateway {

bool Ground::fits(const BuildingRow& footprint, Cell cell) const {
    // Subtracting from SIZE, not adding to the cell, avoids overflow for huge coordinates.
    if (cell.x < 0 || cell.y < 0 || cell.x > SIZE - footprint.width ||
        cell.y > SIZE - footprint.length) {
        return false;
    }
    for (int x = cell.x; x < cell.x + footprint.width; ++x) {
        for (int y = cell.y; y < cell.y + footprint.length; ++y) {
            if (_taken[x][y]) {
                return false;
            }
        }
    }
    return true;
}

void Ground::take(const BuildingRow& footprint, Cell cell) {
    // Cut to the map, so an object that sticks out marks only the cells inside.
    for (int x = std::max(cell.x, 0); x < std::min(cell.x + footprint.width, SIZE); ++x) {
        for (int y = std::max(cell.y, 0); y < std::min(cell.y + footprint.length, SIZE); ++y) {
            _taken[x][y] = true;
        }
    }
}

std::optional<Cell> Ground::nearestFree(const BuildingRow& footprint, Cell point) const {
    std::optional<Cell> best;
    double bestDistance = 0;
    for (int x = 0; x < SIZE; ++x) {
        for (int y = 0; y < SIZE; ++y) {
            // Halves matter: a width of 3 at x = 4 has its middle at 5.5.
            const double distance = std::hypot(x + footprint.width / 2.0 - point.x,
                                               y + footprint.length / 2.0 - point.y);
            // On equal distances the first place found stays, which has the lowest x, then the
            // lowest y.
            if ((!best || distance < bestDistance) && fits(footprint, {x, y})) {
                best = Cell{x, y};
                bestDistance = distance;
            }
        }
    }
    return best;
}

} // namespace tavrenn::gateway
