/*
 * Gives each troop a local id and looks its record up by item id.
 */
#include "game/model/PlayerPet.h"

#include "game/model/GameObjectManager.h"
#include "game/model/LocalIds.h"

namespace tavrenn {

PlayerPet::PlayerPet(const std::string& itemid, int level)
    : AbstractGamePlayerAssectObject(BuildingType::None, nextLocalId<PlayerPet>()) {
    // The qualified calls run the base setters directly, as virtual dispatch from a constructor
    // would not reach a further subclass.
    AbstractGamePlayerAssectObject::setItemid(itemid);
    AbstractGamePlayerAssectObject::setLevel(level);
}

const Pet& PlayerPet::record() const {
    return orBlank(GameObjectManager::getInstance().getPetById(itemid()));
}

} // namespace tavrenn
