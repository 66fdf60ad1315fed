/*
 * Fills a catalogue record one key at a time: the key is looked up in a table of this type's own
 * members, and whatever that does not take goes to the base class.
 */
#include "game/achieve/Achievement.h"

#include "game/model/catalogue/RecordTable.h"

namespace tavrenn {

bool Achievement::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<Achievement> TABLE{
        {"maxLevel", &Achievement::maxLevel},     {"needPoint", &Achievement::needPoint},
        {"experience", &Achievement::experience}, {"pointReward", &Achievement::pointReward},
        {"questType", &Achievement::questType},
    };
    return TABLE.set(*this, key, value) || AbstractNamedGameObject::setProperty(key, value);
}

} // namespace tavrenn
