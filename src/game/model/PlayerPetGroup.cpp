/*
 * Holds a troop kind, its number and its level, and answers for one troop's figures by looking the
 * kind up in the catalogue on each call.
 */
#include "game/model/PlayerPetGroup.h"

#include "game/model/GameObjectManager.h"
#include "game/model/LocalIds.h"
#include "platform/value/PropertyTable.h"

namespace tavrenn {

// The id is one less than the number drawn, so a drawn 7 becomes "6".
PlayerPetGroup::PlayerPetGroup(std::string itemid, int number)
    : _id(std::to_string(nextLocalId<PlayerPetGroup>() - 1)),
      _itemid(std::move(itemid)),
      _number(number) {}

void PlayerPetGroup::applyRecord(const Value& record) {
    static const PropertyTable<PlayerPetGroup> TABLE{
        {"id", &PlayerPetGroup::_id},
        {"itemid", &PlayerPetGroup::_itemid},
        {"number", &PlayerPetGroup::_number},
        {"level", &PlayerPetGroup::_level},
    };
    // A record may carry its own "id", which then replaces the local one.
    TABLE.apply(*this, record);
}

const Pet& PlayerPetGroup::pet() const {
    return orBlank(GameObjectManager::getInstance().getPetById(_itemid));
}

bool PlayerPetGroup::hasRecord() const {
    // A missing kind yields the blank record, whose id is empty, so the id tells the two apart.
    return !pet().id.empty();
}

const std::string& PlayerPetGroup::base_cache_key() const {
    return pet().base_cache_key;
}

int PlayerPetGroup::health() const {
    return pet().getHealth(_level);
}

int PlayerPetGroup::hurtValue() const {
    return pet().getLevelHurt(_level);
}

int PlayerPetGroup::oil_cost() const {
    return pet().getLevelOilCost(_level);
}

} // namespace tavrenn
