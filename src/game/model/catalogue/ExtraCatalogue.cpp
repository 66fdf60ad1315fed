/*
 * Looks up research, time-queue and troop-upgrade records by id in the public maps of
 * ExtraCatalogue. The pointers lead into those maps, so erasing or replacing entries there affects
 * whoever holds them.
 */
#include "game/model/catalogue/ExtraCatalogue.h"

#include "game/model/catalogue/Catalogue.h"
#include "platform/value/Convert.h"
#include "platform/value/Strings.h"

namespace tavrenn {

int PetUpgradeCost::gem_cost_Num() const {
    const std::vector<std::string> parts = split(gem_cost, ":");
    // "ruby:3" splits into two parts and gives 3, while "0" has one part and gives 0 instead of
    // reading past the end.
    return parts.size() > 1 ? toInt(parts[1]) : 0;
}

const Tech* ExtraCatalogue::getTechById(int id) const {
    return findRecord(techMap, id);
}

const TimeQueue* ExtraCatalogue::getTimeQueueById(int id) const {
    return findRecord(timeQueueMap, id);
}

const TimeQueueSpeedUp* ExtraCatalogue::getTimeQueueSpeedUpById(int id) const {
    return findRecord(timeQueueSpeedUpMap, id);
}

const PetUpgrade* ExtraCatalogue::petUpgradeMapByItemId(std::string_view id) const {
    return findRecord(petUpgradeMap, id);
}

const PetUpgradeCost* ExtraCatalogue::petUpgradeCostMapByItemId(std::string_view id) const {
    return findRecord(petUpgradeCostMap, id);
}

const PetLevel* ExtraCatalogue::getPetLevelById(int id) const {
    return findRecord(petLevelMap, id);
}

std::map<int, TimeQueueSpeedUp> ExtraCatalogue::getTimeQueueSpeedUp(int type) const {
    // Works on a full copy, so filtering leaves the table alone and the caller may change the
    // result. A type without speed-ups gives an empty map.
    std::map<int, TimeQueueSpeedUp> ofType = timeQueueSpeedUpMap;
    std::erase_if(ofType, [type](const auto& entry) { return entry.second.type != type; });
    return ofType;
}

} // namespace tavrenn
