#include "game/view/iso/GameIsoPlayerWall.h"

#include "game/util/sound/GameSoundMap.h"
#include "game/view/iso/GameIsoStage.h"

namespace tavrenn {

void GameIsoPlayerWall::init() {
    model()->setDirection("NN");
    IsoBuilding::init();
}

void GameIsoPlayerWall::onClick(const MouseEvent* event) {
    if (isTakingTroops()) {
        return;
    }
    IsoBuilding::onClick(event);
    if (!event) {
        // The name would cover the line that the wall has just been put into.
        GameIsoStage::hideNameTextHoverGraphic();
    }
}

bool GameIsoPlayerWall::checkInDefenceArea(const IsoMapEntity& troop) const {
    return Point::distance(screenPoint(), troop.screenPoint()) <
           defenceW() * IsoStageConstants::TILE_SIZE;
}

std::string_view GameIsoPlayerWall::clickSound() const {
    return GameSoundMap::Click_Wall;
}

} // namespace tavrenn
