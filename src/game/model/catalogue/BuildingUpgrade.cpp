/*
 * Tells what a building's next upgrade costs and whether it is allowed, using the upgrade row that
 * the building itself supplies. The building's current level is the index into the row's lists,
 * with no shift. The cost getters do not check permission; that is canUpgrade's part.
 */
#include "game/model/catalogue/BuildingUpgrade.h"

#include "game/model/GameObjectManager.h"
#include "game/model/PlayerBuilding.h"
#include "game/model/catalogue/RecordTable.h"
#include "services/utils/GameLog.h"

namespace tavrenn {

namespace {

// Lets the cost getters work without a null test: a missing row is logged and a blank one used.
// Each getter comes through here, so asking for both type and number logs twice.
const BuildingUpgrade& upgradesOf(const PlayerBuilding& building) {
    const BuildingUpgrade* row = building.upgradetime();
    if (!row) {
        GameLog::print("No upgrade row for ", building.itemid());
    }
    return orBlank(row);
}

} // namespace

bool BuildingUpgrade::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<BuildingUpgrade> TABLE{
        {"id", &BuildingUpgrade::id},
        {"cost_type", &BuildingUpgrade::cost_type},
        {"cost", &BuildingUpgrade::cost},
        {"time", &BuildingUpgrade::time},
        {"unlock_level", &BuildingUpgrade::unlock_level},
        {"clean_time_cost", &BuildingUpgrade::clean_time_cost},
    };
    return TABLE.set(*this, key, value);
}

Resource BuildingUpgrade::getCostType(const PlayerBuilding& building) {
    return upgradesOf(building).cost_type;
}

int BuildingUpgrade::getCostNum(const PlayerBuilding& building) {
    // A building at level 3 reads entry 3, the price of going to level 4.
    return upgradesOf(building).cost.at(building.level());
}

bool BuildingUpgrade::canUpgrade(const PlayerBuilding& building) {
    const BuildingUpgrade* row = building.upgradetime();
    // The null test must come first, as the next call goes through the row. With a maxLevel of 5,
    // a building at level 4 can pass the last test and one at level 5 cannot.
    return row && row->isUnlockTownLevelReached(building.level()) &&
           building.level() < building.record().maxLevel;
}

bool BuildingUpgrade::isUnlockTownLevelReached(int level) const {
    return GameObjectManager::getInstance().getTownBuildingLevel() >= unlock_level.at(level);
}

} // namespace tavrenn
