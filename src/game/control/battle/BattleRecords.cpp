/*
 * Collects what happens in a battle in separate lists and turns them into the texts and totals of
 * the two server reports. The `add` methods and `recordOf` fill the lists during the fight, the
 * counting methods read them at any moment, and the private JSON methods write them out when a
 * report is asked for. Nothing here checks whether the battle is still running, so the caller
 * decides what may be recorded.
 */
#include "game/control/battle/BattleRecords.h"

#include "game/business/battle/BattleCommands.h"
#include "platform/value/Json.h"

#include <algorithm>

namespace tavrenn {

void BattleRecords::addDestroyedBuilding(BuildingType type, int dataid) {
    // Nothing filters out duplicates here, so a building must be reported once or it counts twice
    // in `destroyedCount`.
    _damagedBuildings.push_back({type, dataid});
}

void BattleRecords::addExplodedTrap(BuildingType type, int dataid) {
    _destroiedItems.push_back({type, dataid});
}

void BattleRecords::addExpendedTroop(const std::string& itemid) {
    countTroop(_damagedHeros, itemid);
}

bool BattleRecords::addDeath(GridPoint cell) {
    const auto grave = std::ranges::find(_diedHeroTiles, cell, &Grave::cell);
    if (grave != _diedHeroTiles.end()) {
        ++grave->count;
        return false;
    }
    _diedHeroTiles.push_back({cell, 1});
    return true;
}

void BattleRecords::addLoot(Resource resource, BuildingType type, int dataid, int amount) {
    // Loot is kept as one entry for each pair of resource and data id, so repeated blows add up:
    // 30 and then 20 coins from the same building become one entry of 50.
    const auto entry = std::ranges::find_if(_loot, [&](const Loot& loot) {
        return loot.resource == resource && loot.dataid == dataid;
    });
    if (entry == _loot.end()) {
        _loot.push_back({resource, type, dataid, amount});
    } else {
        entry->number += amount;
    }
}

AttackRecord& BattleRecords::recordOf(const AttackRecord& fresh) {
    const auto record = std::ranges::find(_logBattles, fresh.dataid, &AttackRecord::dataid);
    // The reference points into a vector that may move when the next troop is filed, so use it at
    // once and don't keep it. For a known data id, the other fields of `fresh` are ignored.
    return record != _logBattles.end() ? *record : _logBattles.emplace_back(fresh);
}

int BattleRecords::destroyedCount() const {
    return static_cast<int>(
        std::ranges::count_if(_damagedBuildings, isTypeOfBuilding, &Casualty::type));
}

bool BattleRecords::isTownHallDestroyed() const {
    return std::ranges::count(_damagedBuildings, BuildingType::Town, &Casualty::type) > 0;
}

int BattleRecords::lootOf(Resource resource) const {
    int total = 0;
    for (const Loot& loot : _loot) {
        if (loot.resource == resource) {
            total += loot.number;
        }
    }
    return total;
}

BattleLog BattleRecords::playerReport() const {
    BattleLog report;
    report.attakinglog = writeAttackLog(_logBattles);
    report.died = diedJson();
    report.destroy = destroyJson();
    report.invadeOil = lootJson(Resource::Oil);
    report.invadeCoin = lootJson(Resource::Coin);
    report.diedTiles = diedTilesJson();
    return report;
}

PveBattleLog BattleRecords::campaignReport() const {
    PveBattleLog report;
    report.died = diedJson();
    report.destroy = destroyJson();
    report.invadeOil = lootOf(Resource::Oil);
    report.invadeCoin = lootOf(Resource::Coin);
    return report;
}

std::string BattleRecords::diedJson() const {
    Value list = Value::list();
    // These are the deployed troops by kind, including those that survived.
    for (const auto& [itemid, count] : _damagedHeros) {
        list.push(Value::object({{"itemid", itemid}, {"count", count}}));
    }
    return toJson(list);
}

std::string BattleRecords::destroyJson() const {
    Value list = Value::list();
    const auto add = [&list](BuildingType type, Value dataid) {
        list.push(Value::object({{"type", buildingTypeName(type)}, {"dataid", std::move(dataid)}}));
    };
    // On the wire a building's id is a text, and a trap's a number.
    for (const auto& [type, dataid] : _damagedBuildings) {
        add(type, std::to_string(dataid));
    }
    for (const auto& [type, dataid] : _destroiedItems) {
        add(type, dataid);
    }
    return toJson(list);
}

std::string BattleRecords::diedTilesJson() const {
    Value list = Value::list();
    for (const auto& [cell, count] : _diedHeroTiles) {
        list.push(Value::object({{"gridx", cell.gridX}, {"gridy", cell.gridY}, {"count", count}}));
    }
    return toJson(list);
}

std::optional<std::string> BattleRecords::lootJson(Resource resource) const {
    Value list = Value::list();
    for (const Loot& loot : _loot) {
        if (loot.resource == resource) {
            list.push(Value::object({{"dataid", loot.dataid},
                                     {"type", buildingTypeName(loot.type)},
                                     {"number", loot.number}}));
        }
    }
    // With no loot of this kind the result is empty rather than an empty list, unlike the other
    // lists, which are written in either case.
    return list.size() > 0 ? std::optional(toJson(list)) : std::nullopt;
}

} // namespace tavrenn
