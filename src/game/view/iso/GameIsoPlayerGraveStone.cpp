/*
 * Marks where a troop fell with a one-cell stone; at home it takes clicks, and a click puts smoke
 * on that stone and has the map clear them all.
 */
#include "game/view/iso/GameIsoPlayerGraveStone.h"

#include "game/control/EffectsController.h"
#include "game/model/GameState.h"
#include "game/view/iso/GameMap.h"
#include "platform/input/InputEvents.h"

namespace tavrenn {

GameIsoPlayerGraveStone::GameIsoPlayerGraveStone() : IsoStaticEntity("gravestone_1_SE") {}

void GameIsoPlayerGraveStone::init() {
    setGridWidth(1);
    setGridLength(1);
    IsoStaticEntity::init();
    if (isAtHome()) {
        container()->addEventListener(MouseEvent::CLICK, this, [this] { onClick(); });
    }
}

Point GameIsoPlayerGraveStone::anchorPoint() const {
    // The cell's screen point is its upper corner, so half a tile's height further down is its
    // middle.
    return screenPoint() + Point{0, IsoStageConstants::TILE_SCREEN_HEIGHT / 2};
}

void GameIsoPlayerGraveStone::onClick(const MouseEvent* /*event*/) {
    if (isDisposed()) {
        return;
    }
    if (isAtHome()) {
        EffectsController::playOnMap("smoke", anchorPoint());
    }
    GameMap::instance().clearAllGraveStone();
}

} // namespace tavrenn
