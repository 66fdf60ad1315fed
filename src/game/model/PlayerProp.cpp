/*
 * Loads a decoration's sold flag and finds its catalogue record.
 */
#include "game/model/PlayerProp.h"

#include "game/model/GameObjectManager.h"
#include "game/model/LocalIds.h"
#include "platform/value/PropertyTable.h"

namespace tavrenn {

// The drawn number is negated, so 3 becomes -3, unlike the towers and walls, which pass theirs on
// as drawn.
PlayerProp::PlayerProp() : PlayerBuilding(BuildingType::None, -nextLocalId<PlayerProp>(), false) {}

bool PlayerProp::setProperty(std::string_view name, const Value& value) {
    static const PropertyTable<PlayerProp> TABLE{{"is_sold", &PlayerProp::_is_sold}};
    return TABLE.set(*this, name, value) || PlayerBuilding::setProperty(name, value);
}

const Prop& PlayerProp::record() const {
    return orBlank(GameObjectManager::getInstance().getPropById(itemid()));
}

} // namespace tavrenn
