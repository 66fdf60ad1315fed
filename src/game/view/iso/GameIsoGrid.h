#pragma once

#include "engine/lattix/display/IsoPrimitive.h"

#include <span>

namespace tavrenn {

class IsoBuilding;
class Tile;

/// Draws on the ground: the plate and the shadow under each building, and the outline of the tiles
/// on which troops may not be dropped. Callers fade that outline by the container's alpha.
class GameIsoGrid : public IsoPrimitive {
public:
    struct Size {
        int width = 5;
        int length = 5;
        int height = 0;

        bool operator==(const Size&) const = default;
    };

    /// Fills the view's ground container.
    static void drawBgdOnMapEntity(IsoBuilding& building);
    /// Rules the footprint's cells over the view's pictures.
    static void drawBoardOnMapEntity(IsoBuilding& building);

    /// Outlines the marked area that the tiles make up, and ends any fade of the previous outline.
    void drawBattleInvalidAreaWithTiles(std::span<Tile* const> tiles, Rgb color = 0xFF0000,
                                        double alpha = 1);
    void clearOutline();

    const Size& gridSize() const { return _gridSize; }
    void setGridSize(int width, int length, int height = 0);
    double cellSize() const { return _cellSize; }
    /// Throws for a size below 2.
    void setCellSize(double size);
    Ref<IStroke> gridlines() const { return stroke(); }
    void setGridlines(Ref<IStroke> lines) { setStrokes({std::move(lines)}); }

protected:
    void init() override;

private:
    Size _gridSize;
    double _cellSize = 25;
};

} // namespace tavrenn
