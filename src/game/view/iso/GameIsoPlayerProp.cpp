/*
 * Takes a decoration's record from the active player by its data id, if there is a player.
 */
#include "game/view/iso/GameIsoPlayerProp.h"

#include "game/model/GameObjectManager.h"

namespace tavrenn {

void GameIsoPlayerProp::removeRecord() {
    if (const Ref<Player> owner = GameObjectManager::getInstance().activePlayer()) {
        owner->removePropByDataId(model()->dataid());
    }
}

} // namespace tavrenn
