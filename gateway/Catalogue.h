#pragma once

#include "gateway/Account.h"
#include "rules/Economy.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tavrenn {
struct Xml;
}

namespace tavrenn::gateway {

enum class Kind { Town, Worker, Barrack, Output, Defence, Container, Wall, Bomb, Garbage };

/// The names that one kind of object goes by.
struct KindNames {
    Kind kind;
    /// Its "type" in commands and logs.
    const char* type;
    /// Its element in the game database.
    const char* element;
    /// Its list in a player record.
    const char* list;
};

inline constexpr KindNames KINDS[] = {
    {Kind::Town, "Town", "TownBuilding", "townBuildings"},
    {Kind::Worker, "Worker", "WorkerBuilding", "workerBuildings"},
    {Kind::Barrack, "Barrack", "BarrackBuilding", "barrackBuildings"},
    {Kind::Output, "Output", "OutputBuilding", "outputBuildings"},
    {Kind::Defence, "Defence", "DefenceEntity", "defenceEntities"},
    {Kind::Container, "Container", "ContainerEntity", "containerEntities"},
    {Kind::Wall, "Wall", "Wall", "walls"},
    {Kind::Bomb, "Bomb", "Bomb", "bombs"},
    {Kind::Garbage, "Garbage", "Garbage", "garbages"},
};

inline const KindNames& namesOf(Kind kind) {
    return KINDS[static_cast<int>(kind)];
}

/// Whether destroying it counts towards a battle's stars.
inline bool isCounted(Kind kind) {
    return kind != Kind::Wall && kind != Kind::Bomb && kind != Kind::Garbage;
}

/// Entry n of each list is the step from level n to the next.
struct UpgradeRow {
    rules::Resource resource = rules::Resource::Coin;
    rules::LevelList cost;
    rules::LevelList time;
    rules::LevelList hallLevel;
};

struct BuildingRow {
    Kind kind = Kind::Town;
    int width = 1;
    int length = 1;
    int maxLevel = 1;
    /// The time to build it, or to clear garbage.
    Seconds workTime = 0;
    /// The price in the shop, or of clearing garbage.
    Price price;
    /// What a container holds, a producer fills up to, or a barrack can queue.
    rules::LevelList capacity;
    rules::LevelList ratePerHour;
    UpgradeRow upgrade;
    /// The range of gems found under garbage.
    int leastGems = 0;
    int mostGems = 0;
};

struct TroopRow {
    int population = 1;
    Seconds trainingTime = 0;
    int barrackLevel = 1;
};

struct ShopRow {
    std::string category;
    std::string itemid;
    Price price;
    int hallLevel = 0;
    /// Of a row that sells coin or oil: the share of the cap, or 0 for all the room that is left.
    double share = 0;
    /// Of a shield: its length in units of 12 hours.
    int amount = 0;
};

struct AchievementRow {
    /// The feat that is counted.
    std::string type;
    /// The building whose level is followed instead, if any.
    std::string itemid;
    int maxLevel = 0;
    rules::LevelList needPoint;
    rules::LevelList experience;
    rules::LevelList pointReward;
};

struct StartingPiece {
    std::string itemid;
    Cell cell;
};

/// The part of the game database that the gateway decides by. Looking up an id that it lacks
/// throws a `Refusal`.
class Catalogue {
public:
    /// Throws `std::runtime_error` when the file cannot be read or describes no game.
    explicit Catalogue(const std::string& databaseFile);

    const BuildingRow& building(const std::string& itemid) const;
    const TroopRow& troop(const std::string& itemid) const;
    const ShopRow& shopRow(const std::string& id) const;
    const AchievementRow& achievement(const std::string& id) const;
    /// The resource that a shop row's item stands for.
    rules::Resource resourceOfItem(const std::string& itemid) const;
    /// How many of each building may stand at a town-hall level.
    const std::map<std::string, int>& limits(int hallLevel) const;
    int searchPrice(int hallLevel) const;
    bool sellsGemPack(int gems) const { return _gemPacks.contains(gems); }
    int playerLevel(int exp) const;

    Kind kindOf(const Building& placed) const { return building(placed.itemid).kind; }
    int topHallLevel() const { return building(rules::TOWN_HALL_ID).maxLevel; }

    const std::map<std::string, TroopRow>& troops() const { return _troops; }
    const std::map<std::string, AchievementRow>& achievements() const { return _achievements; }
    const std::vector<StartingPiece>& startingPieces() const { return _startingPieces; }
    const rules::SpeedUpPrices& speedUpPrices() const { return _speedUpPrices; }

private:
    void readBuildings(const Xml& database);
    void readShop(const Xml& database);
    void readProgress(const Xml& database);

    std::map<std::string, BuildingRow> _buildings;
    std::map<std::string, TroopRow> _troops;
    std::map<std::string, ShopRow> _shop;
    std::map<std::string, rules::Resource> _resourceItems;
    std::map<std::string, AchievementRow> _achievements;
    std::map<int, std::map<std::string, int>> _limits;
    std::map<int, int> _searchPrices;
    std::set<int> _gemPacks;
    std::map<int, int> _levelEnds;
    std::vector<StartingPiece> _startingPieces;
    rules::SpeedUpPrices _speedUpPrices;
};

} // namespace tavrenn::gateway
