/*
 * Adds a stock of coin and oil to a building, filled from named properties, and finds its
 * catalogue record.
 */
#include "game/model/PlayerTownBuilding.h"

#include "game/model/GameObjectManager.h"
#include "game/model/LocalIds.h"
#include "platform/value/PropertyTable.h"

namespace tavrenn {

PlayerTownBuilding::PlayerTownBuilding(bool isNew)
    : PlayerBuilding(BuildingType::Town, nextLocalId<PlayerTownBuilding>(), isNew) {}

bool PlayerTownBuilding::setProperty(std::string_view name, const Value& value) {
    static const PropertyTable<PlayerTownBuilding> TABLE{
        {"coin", &PlayerTownBuilding::_coin},
        {"oil", &PlayerTownBuilding::_oil},
    };
    // Its own names are tried first and the rest go to the base; false means that neither knows
    // the name.
    return TABLE.set(*this, name, value) || PlayerBuilding::setProperty(name, value);
}

const TownBuilding& PlayerTownBuilding::record() const {
    return orBlank(findRecord(GameObjectManager::getInstance().townBuildingsMap(), itemid()));
}

} // namespace tavrenn
