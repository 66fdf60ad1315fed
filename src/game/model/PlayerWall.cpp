/*
 * Gives wall pieces simpler rules than other buildings.
 */
#include "game/model/PlayerWall.h"

#include "game/model/GameObjectManager.h"
#include "game/model/LocalIds.h"

namespace tavrenn {

PlayerWall::PlayerWall(bool isNew)
    : PlayerBuilding(BuildingType::Wall, nextLocalId<PlayerWall>(), isNew) {
    // A wall starts out facing "NW".
    setDirection("NW");
}

const Wall& PlayerWall::record() const {
    return orBlank(findRecord(GameObjectManager::getInstance().wallMap(), itemid()));
}

// A destroyed wall is put down as idle, so `ST_DESTORIED` does not reach the base.
void PlayerWall::setStatus(BuildingStatus status) {
    PlayerBuilding::setStatus(status == ST_DESTORIED ? ST_IDLE : status);
}

void PlayerWall::startUpgrade() {
    // The level rises at once, with no timer or builder involved.
    gainLevel();
}

} // namespace tavrenn
