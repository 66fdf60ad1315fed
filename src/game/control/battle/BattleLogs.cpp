/*
 * Turns the logs of a battle, the troops dropped and the base they met, into JSON text and back,
 * and reads stored battle records. Buildings and targets are packed into strings of fields joined
 * by underscores. The readers put up with bad input: text that does not parse counts as an empty
 * value, entries with too few fields are skipped, and cells, times and levels are forced into
 * range. One table of list names serves both writing and reading the base, which keeps the two in
 * step.
 */
#include "game/control/battle/BattleLogs.h"

#include "platform/value/Convert.h"
#include "platform/value/Json.h"
#include "platform/value/Strings.h"
#include "rules/Battle.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>

namespace tavrenn {
namespace {

constexpr char TROOP_TYPE[] = "Hero";
constexpr char FIELD_SEPARATOR[] = "_";
// Type, id, column and row. Further fields are ignored.
constexpr std::size_t TARGET_FIELDS = 4;
// Level, item id, data id, column and row. An item id must not contain the separator, or the
// fields after it would shift.
constexpr std::size_t BUILDING_FIELDS = 5;
/// Several times the largest army. More would only serve to stall the defender's game.
constexpr std::size_t MAX_TROOPS = 1000;

struct DefenceList {
    BuildingType type;
    const char* name;
};

// The order here is also the order of a parsed log: town buildings first, walls last, however the
// log was arranged when written. A building whose type is not in the table is left out of the
// text.
constexpr std::array DEFENCE_LISTS{
    DefenceList{BuildingType::Town, "townBuildings"},
    DefenceList{BuildingType::Worker, "workerBuildings"},
    DefenceList{BuildingType::Defence, "defenceEntities"},
    DefenceList{BuildingType::Container, "containerEntities"},
    DefenceList{BuildingType::Output, "outputBuildings"},
    DefenceList{BuildingType::Barrack, "barrackBuildings"},
    DefenceList{BuildingType::Bomb, "bombs"},
    DefenceList{BuildingType::Wall, "walls"},
};

/// The eight lists of a base, each building in the form that `write` gives it.
Value listsOf(const DefenceLog& log, Value (*write)(const LoggedBuilding&)) {
    Value lists = Value::object();
    // Each type gets its own pass over the log, which keeps the log's order within a list. A list
    // without buildings is still set, so all the names are present.
    for (const auto& [type, name] : DEFENCE_LISTS) {
        Value list = Value::list();
        for (const LoggedBuilding& building : log) {
            if (building.type == type) {
                list.push(write(building));
            }
        }
        lists.set(name, std::move(list));
    }
    return lists;
}

Value readJson(std::string_view json) {
    return parseJson(json).value_or(Value());
}

GridPoint cellOnMap(int column, int row) {
    // A cell off the map moves to the nearest edge: column -3 becomes 0, and column MAP_SIZE
    // becomes MAP_SIZE - 1.
    return {std::clamp(column, 0, rules::MAP_SIZE - 1), std::clamp(row, 0, rules::MAP_SIZE - 1)};
}

int timeInBattle(const Value& millis) {
    return std::clamp(millis.toInt(), 0, rules::BATTLE_MILLIS);
}

std::string writeTarget(const LoggedTarget& target) {
    // A target without a building type is a troop. One with id 7 at (12, 5) is written as
    // "Hero_7_12_5".
    const bool isTroop = target.type == BuildingType::None;
    return fmt::format("{}_{}_{}_{}", isTroop ? TROOP_TYPE : buildingTypeName(target.type),
                       target.id, target.cell.gridX, target.cell.gridY);
}

std::vector<LoggedTarget> readTargets(const Value& entries) {
    std::vector<LoggedTarget> targets;
    for (const Value& entry : entries.items()) {
        const auto fields = split(entry.textOr(), FIELD_SEPARATOR);
        // A short entry is dropped alone, and the targets after it keep their order.
        if (fields.size() >= TARGET_FIELDS) {
            targets.push_back({.type = buildingTypeFromName(fields[0]),
                               .id = toInt(fields[1]),
                               .cell = cellOnMap(toInt(fields[2]), toInt(fields[3]))});
        }
    }
    return targets;
}

AttackRecord readTroop(const Value& troop) {
    return {.createtime = timeInBattle(troop["createtime"]),
            .level = std::max(troop["level"].toInt(), 1),
            .dataid = troop["dataid"].toInt(),
            .itemid = troop["itemid"].textOr(),
            .start = cellOnMap(troop["startX"].toInt(), troop["startY"].toInt()),
            .comands = readTargets(troop["comands"]),
            .id = troop["id"].textOr()};
}

std::optional<LoggedBuilding> readBuilding(BuildingType type, const Value& entry) {
    const auto fields = split(entry.textOr(), FIELD_SEPARATOR);
    if (fields.size() < BUILDING_FIELDS) {
        // Tells parseDefenceLog to skip this entry and go on with the next.
        return std::nullopt;
    }
    // From "3_abc_17_20_21" come level 3, item id "abc", data id 17 and the cell (20, 21), if the
    // map reaches that far.
    return LoggedBuilding{.type = type,
                          .level = std::max(toInt(fields[0]), 1),
                          .itemid = fields[1],
                          .dataid = toInt(fields[2]),
                          .cell = cellOnMap(toInt(fields[3]), toInt(fields[4]))};
}

} // namespace

std::string writeAttackLog(const AttackLog& log) {
    Value troops = Value::list();
    for (const AttackRecord& record : log) {
        Value targets = Value::list();
        for (const LoggedTarget& target : record.comands) {
            targets.push(writeTarget(target));
        }
        troops.push(Value::object({{"createtime", record.createtime},
                                   {"level", record.level},
                                   {"dataid", record.dataid},
                                   {"itemid", record.itemid},
                                   {"startX", record.start.gridX},
                                   {"startY", record.start.gridY},
                                   {"comands", std::move(targets)}}));
    }
    return toJson(troops);
}

AttackLog parseAttackLog(std::string_view json) {
    const Value troops = readJson(json);
    AttackLog log;
    for (const Value& troop : troops.items()) {
        // The limit applies before the sort, so an overlong log keeps the troops that stand first
        // in the text, not the earliest dropped.
        if (troop.has("itemid") && log.size() < MAX_TROOPS) {
            log.push_back(readTroop(troop));
        }
    }
    // Replays need not rely on the order of the text. The sort is stable, so troops with the same
    // time, including those clamped to the same limit, stay in the order in which they were
    // written.
    std::ranges::stable_sort(log, {}, &AttackRecord::createtime);
    return log;
}

std::string writeDefenceLog(const DefenceLog& log) {
    // The return type is spelled out because format gives a string, while listsOf takes a pointer
    // to a function that returns a Value.
    return toJson(listsOf(log, [](const LoggedBuilding& building) -> Value {
        return fmt::format("{}_{}_{}_{}_{}", building.level, building.itemid, building.dataid,
                           building.cell.gridX, building.cell.gridY);
    }));
}

DefenceLog parseDefenceLog(std::string_view json) {
    const Value lists = readJson(json);
    DefenceLog log;
    for (const auto& [type, name] : DEFENCE_LISTS) {
        for (const Value& entry : lists[name].items()) {
            if (auto building = readBuilding(type, entry)) {
                log.push_back(std::move(*building));
            }
        }
    }
    return log;
}

// Uses the same lists as the defence log, but with an object of named fields for each building
// instead of a packed string.
Value playerRecordOf(const DefenceLog& log) {
    return listsOf(log, [](const LoggedBuilding& building) {
        return Value::object({{"itemid", building.itemid},
                              {"level", building.level},
                              {"dataid", building.dataid},
                              {"gridX", building.cell.gridX},
                              {"gridY", building.cell.gridY}});
    });
}

// Kinds stay in the order of their first appearance, and each is listed once.
void countTroop(std::vector<TroopCount>& counts, const std::string& itemid) {
    const auto kind = std::ranges::find(counts, itemid, &TroopCount::itemid);
    if (kind == counts.end()) {
        counts.push_back({itemid, 1});
    } else {
        ++kind->count;
    }
}

// Troops of kinds a, b, a give a with 2 and b with 1.
std::vector<TroopCount> countTroops(const AttackLog& log) {
    std::vector<TroopCount> counts;
    for (const AttackRecord& record : log) {
        countTroop(counts, record.itemid);
    }
    return counts;
}

StoredBattle StoredBattle::fromRecord(const Value& record) {
    // The result is JSON held as text inside the record, so it needs a parse of its own. If that
    // fails, the fields below are read from an empty value.
    const Value result = readJson(record["battleresult"].textOr());
    // The two logs stay unparsed text here. Only a number equal to 1 counts as a win. The stars
    // are held between 0 and MAX_STARS, while cups, coins and oil are taken as they come, negative
    // ones included.
    return {.attakgameuid = record["attakgameuid"].textOr(),
            .updatetime = record["updatetime"].toInt(),
            .battletime = timeInBattle(record["battletime"]),
            .attakinglog = record["attakinglog"].textOr(),
            .defencelog = record["defencelog"].textOr(),
            .iswin = result["iswin"].toNumber() == 1,
            .stars = std::clamp(result["stars"].toInt(), 0, rules::MAX_STARS),
            .cup = result["cup"].toInt(),
            .attackcup = result["attackcup"].toInt(),
            .coin = result["coin"].toInt(),
            .oil = result["oil"].toInt()};
}

} // namespace tavrenn
