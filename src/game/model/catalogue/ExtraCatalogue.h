#pragma once

#include "platform/core/Scope.h"
#include "rules/Economy.h"

#include <map>

/// Records of research, time queues and troop upgrades. The database has no elements for them.
namespace tavrenn {

struct Tech {
    int id = 0;
    int unlock_level = 0;
    int type = 0;
    rules::LevelList main_city_levels;
    rules::LevelList unlock_battleids;
    rules::LevelList values;
    rules::LevelList coin_cost;
};

struct TimeQueue {
    int id = 0;
    int max_times = 0;
    int max_time = 0;
    int gap_time = 0;
};

struct TimeQueueSpeedUp {
    int id = 0;
    int type = 0;
    int time_duration = 0;
    int cash_cost = 0;
};

struct PetUpgrade {
    std::string id;
    std::string name;
    std::string nextid;
    double value = 0;
};

struct PetUpgradeCost {
    /// The count in `gem_cost`; 0 when it has none.
    int gem_cost_Num() const;

    std::string id;
    std::string PetUpgradeId;
    int coin_cost = 0;
    int wood_cost = 0;
    int cash_cost = 0;
    int essence_cost = 0;
    int second_to_output = 0;
    /// "key:count", or "0".
    std::string gem_cost;
};

struct PetLevel {
    int id = 0;
    int racing_cash = 0;
    int racing_exp = 0;
    double battleNum = 0;
    double health = 0;
    double damage = 0;
    double defense = 0;
    double critical = 0;
    double critical_defense = 0;
};

/// Where those records are filed by id. It starts empty, and loading the database leaves it so.
struct ExtraCatalogue {
    static ExtraCatalogue& instance() { return single<ExtraCatalogue>(); }

    void addTech(const Tech& row) { techMap[row.id] = row; }
    void addTimeQueue(const TimeQueue& row) { timeQueueMap[row.id] = row; }
    void addTimeQueueSpeedUp(const TimeQueueSpeedUp& row) { timeQueueSpeedUpMap[row.id] = row; }

    /// Each gives null for an id that is not filed.
    const Tech* getTechById(int id) const;
    const TimeQueue* getTimeQueueById(int id) const;
    const TimeQueueSpeedUp* getTimeQueueSpeedUpById(int id) const;
    const PetUpgrade* petUpgradeMapByItemId(std::string_view id) const;
    const PetUpgradeCost* petUpgradeCostMapByItemId(std::string_view id) const;
    const PetLevel* getPetLevelById(int id) const;

    /// The speed-ups of one type of time queue.
    std::map<int, TimeQueueSpeedUp> getTimeQueueSpeedUp(int type) const;

    std::map<int, Tech> techMap;
    std::map<int, TimeQueue> timeQueueMap;
    std::map<int, TimeQueueSpeedUp> timeQueueSpeedUpMap;
    std::map<std::string, PetUpgrade, std::less<>> petUpgradeMap;
    std::map<std::string, PetUpgradeCost, std::less<>> petUpgradeCostMap;
    std::map<int, PetLevel> petLevelMap;
};

} // namespace tavrenn
