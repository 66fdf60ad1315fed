#pragma once

#include "rules/Economy.h"

namespace tavrenn {

class PlayerBuilding;
class Value;

/// The upgrades of one kind of building. Entry n of a list is the step from level n to n + 1.
struct BuildingUpgrade {
    bool setProperty(std::string_view key, const Value& value);

    /// What the building's next upgrade costs; 0 coin when its kind has no upgrades.
    static rules::Resource getCostType(const PlayerBuilding& building);
    static int getCostNum(const PlayerBuilding& building);
    /// Whether it has a next level that the active player's town hall allows.
    static bool canUpgrade(const PlayerBuilding& building);

    bool isUnlockTownLevelReached(int level) const;
    double getUpgradeTimeByLevel(int level) const { return time.realAt(level); }
    int getCleanTimePointCostByLevel(int level) const { return clean_time_cost.at(level); }

    /// The building's item id.
    std::string id;
    rules::Resource cost_type = rules::Resource::Coin;
    rules::LevelList cost;
    /// Seconds.
    rules::LevelList time;
    /// The town-hall level needed.
    rules::LevelList unlock_level;
    rules::LevelList clean_time_cost;
};

} // namespace tavrenn
