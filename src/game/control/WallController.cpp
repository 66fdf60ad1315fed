#include "game/control/WallController.h"

#include "game/view/iso/GameIsoPlayerWall.h"
#include "game/view/iso/GameMap.h"

namespace tavrenn {
namespace {

bool isWallAt(GridPoint cell) {
    const auto owner = GameMap::instance().buildingAt(cell);
    return owner && owner->isWall();
}

/// A wall draws the spans to the two neighbours behind it; those in front draw their own.
const char* skinAt(int x, int y) {
    const bool joinsNorthEast = isWallAt({x, y - 1});
    if (isWallAt({x - 1, y})) {
        return joinsNorthEast ? "UR" : "NW";
    }
    return joinsNorthEast ? "NE" : "NN";
}

} // namespace

void WallController::refreshWalls() {
    for (const auto& wall : GameMap::instance().wallProps()) {
        wall->changeSkin(skinAt(wall->gridX(), wall->gridY()));
    }
}

} // namespace tavrenn
