#pragma once

#include "engine/lattix/display/IsoGrid.h"

#include <span>

namespace tavrenn {

class IsoBuilding;
class Tile;

/// Draws on the ground: the plate and the shadow under each building, and the outline of the tiles
/// on which troops may not be dropped. Callers fade that outline by the container's alpha.
class GameIsoGrid : public IsoGrid {
public:
    /// Fills the view's ground container.
    static void drawBgdOnMapEntity(IsoBuilding& building);
    /// Rules the footprint's cells over the view's pictures.
    static void drawBoardOnMapEntity(IsoBuilding& building);

    /// Outlines the marked area that the tiles make up, and ends any fade of the previous outline.
    void drawBattleInvalidAreaWithTiles(std::span<Tile* const> tiles, Rgb color = 0xFF0000,
                                        double alpha = 1);
    void clearOutline();

protected:
    void init() override;
    void drawGeometry() override {}
};

} // namespace tavrenn
