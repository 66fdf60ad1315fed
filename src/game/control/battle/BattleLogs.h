#pragma once

#include "engine/iso/map/GridPoint.h"
#include "game/model/BuildingType.h"
#include "platform/value/Value.h"

#include <string>
#include <string_view>
#include <vector>

/// The texts in which a battle between players is stored. The attacker's client writes them and
/// the defender's reads them, so the readers trust nothing and leave out what makes no sense.

namespace tavrenn {

/// A target that a troop took, logged as "Defence_12_8_15".
struct LoggedTarget {
    /// `None` stands for another troop.
    BuildingType type = BuildingType::None;
    int id = 0;
    /// Where the troop attacked from.
    GridPoint cell;

    bool operator==(const LoggedTarget&) const = default;
};

/// One deployed troop in the attack log.
struct AttackRecord {
    /// Milliseconds from the start of the battle to the drop.
    int createtime = 0;
    int level = 1;
    int dataid = 0;
    std::string itemid;
    GridPoint start;
    /// In the order in which the troop took them.
    std::vector<LoggedTarget> comands;
    /// The kind of troop that may borrow those targets in a replay. This client writes none.
    std::string id{};

    bool operator==(const AttackRecord&) const = default;
};

using AttackLog = std::vector<AttackRecord>;

std::string writeAttackLog(const AttackLog& log);
/// Ordered by `createtime`, with every time within a battle and every cell on the map.
AttackLog parseAttackLog(std::string_view json);

/// One building, wall or trap in the defence log.
struct LoggedBuilding {
    BuildingType type = BuildingType::None;
    int level = 1;
    std::string itemid;
    int dataid = 0;
    GridPoint cell;

    bool operator==(const LoggedBuilding&) const = default;
};

using DefenceLog = std::vector<LoggedBuilding>;

std::string writeDefenceLog(const DefenceLog& log);
/// With every cell on the map. Whether the buildings exist, and fit there, is not known here.
DefenceLog parseDefenceLog(std::string_view json);
/// The base as a record for `Player::applyRecord`.
Value playerRecordOf(const DefenceLog& log);

/// How many troops of one kind were deployed.
struct TroopCount {
    std::string itemid;
    int count = 0;

    bool operator==(const TroopCount&) const = default;
};

/// Both count by kind, in order of first appearance.
void countTroop(std::vector<TroopCount>& counts, const std::string& itemid);
std::vector<TroopCount> countTroops(const AttackLog& log);

/// An attack that the player has suffered, as the server keeps it.
struct StoredBattle {
    static StoredBattle fromRecord(const Value& record);

    std::string attakgameuid;
    /// Server seconds.
    int updatetime = 0;
    /// The battle's length in milliseconds.
    int battletime = 0;
    std::string attakinglog;
    std::string defencelog;

    /// Whether the defence held.
    bool iswin = false;
    int stars = 0;
    /// The cups that the defender won or lost, and those that the attacker had.
    int cup = 0;
    int attackcup = 0;
    int coin = 0;
    int oil = 0;
};

} // namespace tavrenn
