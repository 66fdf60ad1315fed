#pragma once

namespace tavrenn {

class Tile;

/// The grid of tiles that a path search runs on.
class IAStarGraph {
public:
    virtual ~IAStarGraph() = default;

    virtual int gridWidth() const = 0;
    virtual int gridLength() const = 0;
    /// The number of tiles; every index below it names one.
    virtual int size() const = 0;
    virtual Tile& getTile(int index) = 0;
    /// Null outside the grid.
    virtual Tile* getTileAt(int x, int y) = 0;
    /// False outside the grid.
    virtual bool isTileWalkable(int x, int y) const = 0;
};

} // namespace tavrenn
