/*
 * Copies the attributes of database elements into the fields of the catalogue's records, one key
 * and value per call. A class that adds keys has its own table of them and hands a key that the
 * table does not take to its base class, so false comes back only when the whole chain has refused
 * it. Catalogue::applyPropertiesFromXML makes these calls and logs each refusal. Attributes come
 * in the element's order, so no setter may count on another field being set already.
 */
#include "game/model/catalogue/Building.h"

#include "game/model/catalogue/RecordTable.h"
#include "platform/value/Strings.h"

namespace tavrenn {

namespace {

void setTargetTypes(DefenceEntity& tower, const Value& types) {
    // The whole list is replaced, so setting the attribute again does not add to the old entries:
    // "ground_air" leaves "ground" and "air", and a later "air" leaves just that.
    tower.targetTypes = split(types.textOr(), "_");
}

} // namespace

bool Building::setProperty(std::string_view key, const Value& value) {
    // The table is built on the first call and shared by every record. It holds pointers to
    // members, not values, so it keeps nothing of the record being set.
    static const PropertyTable<Building> TABLE{
        {"buildtime", &Building::buildtime},
        {"clean_build_time_cost", &Building::clean_build_time_cost},
        {"health", &Building::health},
        {"shadow_key", &Building::shadow_key},
    };
    // The own table is asked first, and the base is called just when it refuses the key.
    // TownBuilding and WorkerBuilding add no keys, so they are filled through this method
    // directly.
    return TABLE.set(*this, key, value) || AbstractStaticMapObject::setProperty(key, value);
}

bool BarrackBuilding::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<BarrackBuilding> TABLE{
        {"population", &BarrackBuilding::population},
        {"armor", &BarrackBuilding::armor},
    };
    return TABLE.set(*this, key, value) || Building::setProperty(key, value);
}

bool OutputBuilding::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<OutputBuilding> TABLE{
        {"output", &OutputBuilding::output},
        {"producerate", &OutputBuilding::producerate},
    };
    return TABLE.set(*this, key, value) || Building::setProperty(key, value);
}

bool ContainerEntity::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<ContainerEntity> TABLE{
        {"input", &ContainerEntity::input},
    };
    return TABLE.set(*this, key, value) || Building::setProperty(key, value);
}

bool DefenceEntity::setProperty(std::string_view key, const Value& value) {
    // The strings must match the attribute names in the data, odd spellings included; changing one
    // here would turn its attribute into an unknown property. `targetType` goes through a function
    // because its text has to be split into a list.
    static const PropertyTable<DefenceEntity> TABLE{
        {"levelhurt", &DefenceEntity::levelhurt},   {"firePs", &DefenceEntity::firePs},
        {"defnecemin", &DefenceEntity::defnecemin}, {"defnecemax", &DefenceEntity::defnecemax},
        {"firetype", &DefenceEntity::firetype},     {"targetType", setTargetTypes},
        {"output", &DefenceEntity::output},
    };
    return TABLE.set(*this, key, value) || Building::setProperty(key, value);
}

bool Wall::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<Wall> TABLE{
        {"defnece", &Wall::defnece},
        {"armor", &Wall::armor},
    };
    return TABLE.set(*this, key, value) || Building::setProperty(key, value);
}

bool Bomb::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<Bomb> TABLE{
        {"levelhurt", &Bomb::levelhurt},
    };
    // A Bomb is not a Building, so this skips Building's table, and keys such as `health` are not
    // matched there.
    return TABLE.set(*this, key, value) || AbstractStaticMapObject::setProperty(key, value);
}

bool Garbage::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<Garbage> TABLE{
        {"clean_time", &Garbage::clean_time},
        {"clean_cost_type", &Garbage::clean_cost_type},
        {"clean_cost_num", &Garbage::clean_cost_num},
        {"clean_reward_type", &Garbage::clean_reward_type},
        {"clean_reward_range", &Garbage::clean_reward_range},
        {"clean_clean_time_cost", &Garbage::clean_clean_time_cost},
    };
    return TABLE.set(*this, key, value) || Building::setProperty(key, value);
}

bool Prop::setProperty(std::string_view key, const Value& value) {
    // `isLimited`, `duration` and `startDate` are inherited fields, but their keys are bound here,
    // for this class. The two flags are bound through numericFlag instead of a plain member
    // pointer.
    static const PropertyTable<Prop> TABLE{
        {"category", &Prop::category},
        {"in_Store", numericFlag<Prop>(&Prop::inStore)},
        {"is_Limited", numericFlag<Prop>(&Prop::isLimited)},
        {"duration", &Prop::duration},
        {"startDate", &Prop::startDate},
        {"coin_destroy", &Prop::coin_destroy},
    };
    return TABLE.set(*this, key, value) || Building::setProperty(key, value);
}

std::string Prop::getShopImage() const {
    // The result depends on `base_cache_key`, so the record's attributes must have been applied
    // before this is called.
    return shopImageUrl("prop", base_cache_key);
}

} // namespace tavrenn
