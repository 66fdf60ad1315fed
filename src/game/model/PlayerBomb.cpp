/*
 * Finds a trap's catalogue row by item id, or a blank one.
 */
#include "game/model/PlayerBomb.h"

#include "game/model/GameObjectManager.h"

namespace tavrenn {

const Bomb& PlayerBomb::record() const {
    return orBlank(findRecord(GameObjectManager::getInstance().bombMap(), itemid()));
}

} // namespace tavrenn
