#include "game/view/iso/GameIsoPlayerGarbage.h"

#include "game/model/GameObjectManager.h"
#include "game/view/iso/GameIsoStage.h"

namespace tavrenn {

void GameIsoPlayerGarbage::onClick(const MouseEvent* /*event*/) {
    // Without the event it shows no arrows, which would invite a drag.
    IsoBuilding::onClick();
}

void GameIsoPlayerGarbage::onStateChanged(BuildingStatus status) {
    IsoBuilding::onStateChanged(status);
    if (status == BuildingStatus::ST_RECYCLING) {
        GameIsoStage::showRecyclingProgressBar(*this);
    } else if (status == BuildingStatus::ST_RECYCLED) {
        removeFromMap();
    }
}

void GameIsoPlayerGarbage::removeRecord() {
    if (const Ref<Player> owner = GameObjectManager::getInstance().activePlayer()) {
        owner->removeGarbageByDataId(model()->dataid());
    }
}

} // namespace tavrenn
