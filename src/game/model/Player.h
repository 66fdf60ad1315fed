#pragma once

#include "engine/iso/map/GridPoint.h"
#include "game/model/BuildingType.h"
#include "game/model/PlayerPetGroup.h"
#include "game/model/PlayerPveLog.h"
#include "game/model/ResourceChange.h"
#include "platform/core/Object.h"
#include "platform/value/Value.h"

#include <optional>

namespace tavrenn {

class PlayerBarrackBuilding;
class PlayerBomb;
class PlayerBuilding;
class PlayerContainerEntity;
class PlayerDefenceEntity;
class PlayerGarbage;
class PlayerOutputBuilding;
class PlayerProp;
class PlayerTownBuilding;
class PlayerWall;
class PlayerWorkerBuilding;
struct Level;

/// A player's standing in one achievement.
struct AchievementEntry {
    std::string itemid;
    /// The progress that the server has counted.
    int count = 0;
    /// How many levels have been claimed.
    int level = 0;

    bool operator==(const AchievementEntry&) const = default;
};

/// One base and its owner, as the server sends them: the user's own, an opponent's or a replayed
/// one. The active player's resources are changed through `GameObjectManager`, which announces it.
class Player : public Object {
public:
    template <class Model>
    using List = std::vector<Ref<Model>>;

    Player();
    ~Player() override;

    /// Sets the members of a server record in their order, skipping unknown and mistyped ones.
    /// A list of placed objects or troops is appended to what is there.
    void applyRecord(const Value& record);
    bool setProperty(std::string_view name, const Value& value);
    /// Reads back a number, flag or text by its name on the wire, also one that is only stored.
    Value getProperty(std::string_view name) const;

    // The account.

    /// A campaign opponent's is its map id.
    const std::string& gameuid() const { return _gameuid; }
    void setGameuid(std::string gameuid) { _gameuid = std::move(gameuid); }
    bool isActiveUser() const;
    /// The game sells no memberships.
    static constexpr bool isVip() { return false; }

    int coin() const { return _coin; }
    int oil() const { return _oil; }
    /// Gems.
    int points() const { return _points; }
    int amountOf(Resource resource) const;
    /// A stock that meets its cap exactly marks its producers full.
    void setCoin(int coin);
    void setOil(int oil);
    void setAmountOf(Resource resource, int amount);
    /// Marks the active player's coin producers full when their coin is exactly at the cap.
    static void updateMaxCoin();

    /// The most coin or oil that this base holds; 0 for gems.
    int capOf(Resource resource) const;
    /// Whether the amount fits under the cap. If not, `clamp` fills the active player up to it.
    bool checkAddCoin(int amount, bool clamp = false) const;
    bool checkAddOil(int amount, bool clamp = false) const;

    int cup() const { return _cup; }
    int population() const { return _population; }
    /// The gems bought with money so far.
    int payNum() const { return _payNum; }
    void setPayNum(int gems) { _payNum = gems; }

    int exp() const { return _exp; }
    int level() const { return _level; }
    void setLevel(int level) { _level = level == 0 ? 1 : level; }
    /// The experience at which the level ends, and at which it began.
    int levelUpExp() const { return _levelUpExp; }
    int nextLevelExp() const { return _levelUpExp; }
    int currentlyLevelExp() const { return _currentlyLevelExp; }
    int maxEnergy() const { return _maxEnergy; }
    /// Derives the bounds above from the experience, and raises the active player's level to it.
    void setUserLevelAndMaxEnergy(int experience);
    /// The level that an amount of experience falls in; null only without any level rows.
    static const Level* getLevelsInfo(int experience);

    /// The shield's start in server seconds, and its length in units of 12 hours.
    int reserve1() const { return _reserve1; }
    int isprotected() const { return _isprotected; }
    double shieldEndMillis() const { return rules::shieldEndMillis(_reserve1, _isprotected); }
    bool isShielded() const;

    // The logs.

    /// The cells where attackers fell.
    std::vector<GridPoint> getGraveStonesArray() const;

    /// The campaign log; null until the server has sent one.
    const PlayerPveLog* pvelog() const { return _pvelog ? &*_pvelog : nullptr; }
    /// Takes an object with `battlemapid` and `content`.
    void setPvelog(const Value& log);

    /// The attacks suffered, newest first.
    const Value::List& beAttackedLogs() const { return _beAttackedLogs; }
    void setBeAttackedLogs(const Value& logs);

    std::vector<AchievementEntry>& achievementArr() { return _achievementArr; }
    /// Anything but a list changes nothing.
    void setAchievementArr(const Value& entries);

    // The base. Lists keep the order in which their models were added.

    const List<PlayerTownBuilding>& townBuildings() const { return _townBuildings; }
    const List<PlayerWorkerBuilding>& workerBuildings() const { return _workerBuildings; }
    const List<PlayerBarrackBuilding>& barrackBuildings() const { return _barrackBuildings; }
    const List<PlayerOutputBuilding>& outputBuildings() const { return _outputBuildings; }
    const List<PlayerContainerEntity>& containerEntities() const { return _containerEntities; }
    const List<PlayerDefenceEntity>& defenceEntities() const { return _defenceEntities; }
    const List<PlayerWall>& walls() const { return _walls; }
    const List<PlayerBomb>& bombs() const { return _bombs; }
    const List<PlayerGarbage>& garbages() const { return _garbages; }
    const List<PlayerProp>& props() const { return _props; }
    const List<PlayerProp>& road_walls() const { return _road_walls; }

    /// The models of one kind; `None` gives the props.
    List<PlayerBuilding> buildingsOfType(BuildingType type) const;

    /// Appends a model to the list of its kind; null is ignored. Producers and garbage also join
    /// the status ticker.
    void addBuilding(const Ref<PlayerBuilding>& building);

    /// The buildings, walls or traps of an item id, from a level up.
    List<PlayerBuilding> getBuildingsByItemId(std::string_view itemid, int minLevel = 1) const;
    List<PlayerContainerEntity> getPlayerContainerEntityByItemId(std::string_view itemid,
                                                                 int minLevel = 1) const;

    /// Each gives the first match, or null.
    Ref<PlayerTownBuilding> getPlayerTownBuilding() const;
    Ref<PlayerBuilding> getBuildingByDataId(int dataid) const;
    Ref<PlayerBarrackBuilding> getPlayerBarrackBuildingByDataId(int dataid) const;
    /// The hut whose builder works, or last worked, on that building.
    Ref<PlayerWorkerBuilding> getPlayerWorkerBuildingByBuildDataid(int dataid) const;

    /// The summed capacity of the containers of an item id.
    int getPlayerContainerEntityMaxNumberByItemId(std::string_view itemid) const;

    /// Applies a reply's list of the amounts that the town hall and the containers now hold.
    void updateInBuildingResource(const Value& updatedBuildings);

    /// Removes the models with both ids. Town halls and garbage are not searched.
    void removeBuilding(std::string_view itemid, int dataid);
    void removeGarbageByDataId(int dataid);
    /// Looks among the props, then among the roads.
    void removePropByDataId(int dataid);
    /// Drops the models of one kind that were made for a purchase which was never sent.
    void flushBuilding(BuildingType type);

    /// Takes every barrack's training bar off the map.
    void hideBarrackList();

    // The army.

    const List<PlayerPetGroup>& pets() const { return _pets; }
    bool hasTroops() const;
    void addPets(Ref<PlayerPetGroup> group);
    /// One troop has been trained.
    void addProducePet(const std::string& itemid);
    /// One troop has been deployed.
    void updatePetNumberByDataId(std::string_view itemid);
    /// The first group of a kind, or else an empty one that is not added to the army.
    Ref<PlayerPetGroup> getPlayerPetById(const std::string& id) const;
    /// The groups of a kind that the catalogue knows; the empty id selects them all.
    List<PlayerPetGroup> getPlayerPetByItemId(std::string_view id) const;

    /// The camps' capacity less the room that the army takes.
    int freeCampRoom() const;
    /// For troops: the room asked for when the camps have it, else -1.
    int checkPlayerContainerEntities(int population) const;
    /// For coin or oil: the amount asked for when the storages have room for it, else their room.
    int checkPlayerContainerEntities(Resource resource, int amount) const;

private:
    /// Calls a function with the list that holds a kind.
    template <class Self, class Function>
    static void withListOf(Self& self, BuildingType type, Function function);

    bool appendList(std::string_view name, const Value& elements);
    bool store(std::string_view name, const Value& value);
    void markProducersFullAtCap(Resource resource) const;
    bool checkAdd(Resource resource, int amount, bool clamp) const;

    std::string _gameuid;
    int _coin = 0;
    int _oil = 0;
    int _points = 0;
    int _cup = 0;
    int _population = 0;
    int _payNum = 0;
    int _exp = -1;
    int _level = 0;
    int _levelUpExp = 0;
    int _currentlyLevelExp = 0;
    int _maxEnergy = 21;
    int _reserve1 = 0;
    int _isprotected = 0;
    /// What the server sends and no rule reads.
    Value _stored;

    std::string _gravestones;
    std::optional<PlayerPveLog> _pvelog;
    Value::List _beAttackedLogs;
    std::vector<AchievementEntry> _achievementArr;

    List<PlayerTownBuilding> _townBuildings;
    List<PlayerWorkerBuilding> _workerBuildings;
    List<PlayerBarrackBuilding> _barrackBuildings;
    List<PlayerOutputBuilding> _outputBuildings;
    List<PlayerContainerEntity> _containerEntities;
    List<PlayerDefenceEntity> _defenceEntities;
    List<PlayerWall> _walls;
    List<PlayerBomb> _bombs;
    List<PlayerGarbage> _garbages;
    List<PlayerProp> _props;
    List<PlayerProp> _road_walls;
    List<PlayerPetGroup> _pets;
};

} // namespace tavrenn
