/*
 * Ties a cell to the entity that stands on it and answers questions about neighbouring cells. A
 * tile has no link to its map, so the neighbour and limit lookups go through the current stage's
 * map and find nothing when there is none.
 */
#include "engine/iso/map/Tile.h"

#include "engine/iso/IsoStage.h"
#include "engine/iso/entities/IsoMapEntity.h"
#include "engine/iso/map/Map.h"

#include <fmt/core.h>

namespace tavrenn {

namespace {

constexpr std::array<std::pair<int, int>, 4> SIDES{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

Map* shownMap() {
    const IsoStage* stage = IsoStage::current();
    return stage != nullptr ? stage->map().get() : nullptr;
}

Tile* shownTileAt(int x, int y) {
    Map* map = shownMap();
    return map != nullptr ? map->getTileAt(x, y) : nullptr;
}

} // namespace

void Tile::setOwner(IsoMapEntity* entity) {
    if (entity != nullptr && !entity->canOwnTiles()) {
        return;
    }
    // Even the present owner may not claim again: free the tile with null before giving it to
    // anyone.
    if (const IsoMapEntity* present = owner(); present != nullptr && entity != nullptr) {
        throw TileOwnershipError(
            fmt::format("{} can't take ownership over tile {} because it is already owned by {}",
                        entity->cacheKey(), toString(), present->cacheKey()));
    }
    _owner = weakOf(entity);
    // Freeing resets weight and buildability, but whether the tile is walkable is left alone.
    _walkWeight = entity != nullptr ? entity->walkWeight() : 0;
    _isBuildable = entity == nullptr;
}

double Tile::getDistanceTo(int x, int y) const {
    return _cell.distanceTo({x, y}) / IsoStageConstants::TILE_SIZE;
}

std::string Tile::toString() const {
    return fmt::format("[Tile{}: {}]", _index, _cell.toString());
}

Tile* Tile::getStretchNeighbour(const Tile* previous) const {
    if (previous != nullptr) {
        const int dx = gridX() - previous->gridX();
        const int dy = gridY() - previous->gridY();
        // Exactly one difference must be zero, so diagonals and the tile itself give no direction.
        // Coming from (4, 5) to (5, 5), the cell ahead is (6, 5).
        Tile* ahead = (dx == 0) != (dy == 0) ? shownTileAt(gridX() + dx, gridY() + dy) : nullptr;
        if (ahead != nullptr && ahead->owner() == nullptr) {
            return ahead;
        }
    }
    Tile* side = nullptr;
    Tile* firstWithoutWall = nullptr;
    for (const auto& [dx, dy] : SIDES) {
        side = shownTileAt(gridX() + dx, gridY() + dy);
        if (side == nullptr) {
            continue;
        }
        if (side->owner() == nullptr) {
            return side;
        }
        if (firstWithoutWall == nullptr && !side->owner()->isWall()) {
            firstWithoutWall = side;
        }
    }
    // If the sides on the map all hold walls, this is the last one tried, (0, -1), or null where
    // that lies off the map.
    return firstWithoutWall != nullptr ? firstWithoutWall : side;
}

bool Tile::inLimit(int x, int y) {
    return shownTileAt(x, y) != nullptr;
}

GridPoint Tile::limitGridPoint(int x, int y) {
    const Map* map = shownMap();
    return map != nullptr ? map->clamp({x, y}) : GridPoint{0, 0};
}

} // namespace tavrenn
