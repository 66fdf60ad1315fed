#pragma once

#include "game/control/battle/BattleLogs.h"
#include "game/model/ResourceChange.h"

#include <optional>

namespace tavrenn {

struct BattleLog;
struct PveBattleLog;

/// What has happened in one battle, and the reports that tell the server of it.
class BattleRecords {
public:
    void addDestroyedBuilding(BuildingType type, int dataid);
    void addExplodedTrap(BuildingType type, int dataid);
    /// Every deployed troop is expended, whether it dies or not.
    void addExpendedTroop(const std::string& itemid);
    /// Returns whether it is the first death on that cell.
    bool addDeath(GridPoint cell);
    void addLoot(Resource resource, BuildingType type, int dataid, int amount);
    /// The attack log's record of a troop. `fresh` is filed if there is none with its data id.
    AttackRecord& recordOf(const AttackRecord& fresh);

    /// The fallen buildings that count towards the stars: all but the walls.
    int destroyedCount() const;
    bool isTownHallDestroyed() const;
    /// In order of each kind's first drop.
    const std::vector<TroopCount>& damagedHeros() const { return _damagedHeros; }
    int lootOf(Resource resource) const;
    const AttackLog& attackLog() const { return _logBattles; }

    /// The caller adds who fought whom and, for a player battle, the base and the duration.
    BattleLog playerReport() const;
    PveBattleLog campaignReport() const;

private:
    struct Casualty {
        BuildingType type;
        int dataid;
    };
    struct Grave {
        GridPoint cell;
        int count;
    };
    struct Loot {
        Resource resource;
        BuildingType type;
        int dataid;
        int number;
    };

    std::string diedJson() const;
    std::string destroyJson() const;
    std::string diedTilesJson() const;
    std::optional<std::string> lootJson(Resource resource) const;

    std::vector<Casualty> _damagedBuildings;
    std::vector<Casualty> _destroiedItems;
    std::vector<TroopCount> _damagedHeros;
    std::vector<Grave> _diedHeroTiles;
    std::vector<Loot> _loot;
    AttackLog _logBattles;
};

} // namespace tavrenn
