#pragma once

#include "game/model/catalogue/AbstractGameObject.h"

namespace tavrenn {

/// The kinds of troop, by the number in a troop record's `type`.
enum class HeroType {
    HERO_TYPE_Workman = 1,
    HERO_TYPE_Marksman,
    HERO_TYPE_Greedykid,
    HERO_TYPE_Cyclops,
    HERO_TYPE_Wallsvandals,
    HERO_TYPE_balloon,
    HERO_TYPE_Archmage,
    HERO_TYPE_BrightAngel,
    HERO_TYPE_Ancientdragon,
    HERO_TYPE_Soulknight,
};

/// The catalogue's record of a kind of troop.
struct Pet : AbstractStaticMapObject {
    using enum HeroType;

    static constexpr char UNIT_TYPE_GROUND[] = "ground";
    static constexpr char UNIT_TYPE_AIR[] = "air";

    bool setProperty(std::string_view key, const Value& value) override;

    HeroType heroType() const;
    /// Troops are trained, not bought: they have none.
    static std::string getShopImage() { return {}; }
    bool flies() const { return unitType == UNIT_TYPE_AIR; }
    int getLevelHurt(int atLevel) const { return levelhurt.at(atLevel); }
    int getLevelOilCost(int atLevel) const { return oil_cost.at(atLevel); }

    std::string unitType;
    rules::LevelList levelhurt;
    rules::LevelList oil_cost;
    /// The room that one takes in a camp or a queue.
    int population = 0;
    /// Seconds to train one.
    int producetime = 0;
    /// The barrack level from which it can be trained.
    int unlock_level = 0;
    int maxlevel = 0;
    /// Iso pixels a second.
    int movespeed = 0;
    /// The time between two blows, in 35ths of a second.
    double firePs = 0;
    /// The key of its weapon.
    std::string firetype;
    /// The fill, out of 100, of the damage bar in its info window.
    int attackpetsecond = 2;
    int defence_grid_width = 1;
    int armor = 0;
    double level = 0;
};

} // namespace tavrenn
