/*
 * Fills a troop's catalogue record property by property and reads its `type` as a `HeroType`. A
 * key is offered to the troop's own table first and goes on to the base record when that table
 * does not take it.
 */
#include "game/model/catalogue/Pet.h"

#include "game/model/catalogue/RecordTable.h"
#include "platform/value/Convert.h"

namespace tavrenn {

bool Pet::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<Pet> TABLE{
        {"unitType", &Pet::unitType},
        {"levelhurt", &Pet::levelhurt},
        {"oil_cost", &Pet::oil_cost},
        {"population", &Pet::population},
        {"producetime", &Pet::producetime},
        {"unlock_level", &Pet::unlock_level},
        {"maxlevel", &Pet::maxlevel},
        {"movespeed", &Pet::movespeed},
        {"firePs", &Pet::firePs},
        {"firetype", &Pet::firetype},
        {"attackpetsecond", &Pet::attackpetsecond},
        {"defence_grid_width", &Pet::defence_grid_width},
        {"armor", &Pet::armor},
        {"level", &Pet::level},
    };
    return TABLE.set(*this, key, value) || AbstractStaticMapObject::setProperty(key, value);
}

HeroType Pet::heroType() const {
    // The cast checks no range: "1" gives `HERO_TYPE_Workman` and "10" gives
    // `HERO_TYPE_Soulknight`, while a number outside 1 to 10 gives a value that no enumerator
    // names.
    return static_cast<HeroType>(toInt(type));
}

} // namespace tavrenn
