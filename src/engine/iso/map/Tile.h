#pragma once

#include "engine/iso/map/GridPoint.h"
#include "platform/core/Object.h"

#include <stdexcept>

namespace tavrenn {

class IsoMapEntity;

/// An entity claimed a tile that has an owner.
class TileOwnershipError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// One cell of the map. Tiles go with their layout: remember a `GridPoint`, never a `Tile*`.
class Tile {
public:
    Tile(int gridX, int gridY, int index = 0) : _cell{gridX, gridY}, _index(index) {}

    /// The position in the map's flat list.
    int index() const { return _index; }
    void setIndex(int index) { _index = index; }
    int gridX() const { return _cell.gridX; }
    int gridY() const { return _cell.gridY; }
    GridPoint gridPoint() const { return _cell; }

    /// The entity whose footprint covers the tile, or null.
    IsoMapEntity* owner() const { return _owner.lock().get(); }
    /// Null frees the tile, and an entity that cannot own tiles is ignored. Throws
    /// `TileOwnershipError` for any other while the tile has an owner.
    void setOwner(IsoMapEntity* entity);
    /// Forgets the owner and nothing else.
    void dispose() { _owner.reset(); }

    bool isWalkable() const { return _isWalkable; }
    void setWalkable(bool walkable) { _isWalkable = walkable; }
    /// These two follow the owner.
    bool isBuildable() const { return _isBuildable; }
    void setBuildable(bool buildable) { _isBuildable = buildable; }
    int walkWeight() const { return _walkWeight; }
    void setWalkWeight(int weight) { _walkWeight = weight; }
    /// The battle's mark: not 0 where troops may not be dropped.
    int invalid() const { return _invalid; }
    void setInvalid(int mark) { _invalid = mark; }

    /// The straight-line distance in cells.
    double getDistanceTo(int x, int y) const;
    double getDistanceToTile(const Tile& other) const {
        return getDistanceTo(other.gridX(), other.gridY());
    }
    /// For example "[Tile37: (1, 5)]".
    std::string toString() const;

    /// The next cell of a line of walls on the shown map: straight on from `previous` when that is
    /// free, else the first free side, else a side held by something other than a wall. May be
    /// null.
    Tile* getStretchNeighbour(const Tile* previous = nullptr) const;
    /// Whether the cell lies on the shown map.
    static bool inLimit(int x, int y);
    /// The cell, clamped into the shown map.
    static GridPoint limitGridPoint(int x, int y);

private:
    GridPoint _cell;
    int _index;
    int _walkWeight = 0;
    int _invalid = 0;
    bool _isWalkable = true;
    bool _isBuildable = true;
    Weak<IsoMapEntity> _owner;
};

} // namespace tavrenn
