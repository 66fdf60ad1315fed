#pragma once

#include "game/achieve/Achievement.h"
#include "game/model/catalogue/Building.h"
#include "game/model/catalogue/BuildingUpgrade.h"
#include "game/model/catalogue/Pet.h"
#include "game/model/catalogue/Rows.h"
#include "game/model/catalogue/ShopItem.h"
#include "platform/value/Value.h"
#include "platform/value/Xml.h"

#include <map>
#include <memory>

namespace tavrenn {

struct FreameRect;

/// The game's static data, read once from the game database. Lookups give null for a key that is
/// not filed; the records they point to live as long as the catalogue and never change.
class Catalogue {
public:
    template <class Record>
    using ByText = std::map<std::string, Record, std::less<>>;
    template <class Record>
    using ByNumber = std::map<int, Record>;

    /// Files every record that is a child of one of the root's `Group` elements.
    void init(const Xml& database);

    /// Sets each attribute of the element on anything that has `setProperty`, and logs those that
    /// it lacks.
    template <class Target>
    static void applyPropertiesFromXML(Target& target, const Xml& element) {
        for (const auto& [name, value] : element.attributes) {
            if (!target.setProperty(name, value)) {
                logUnknownProperty(name, element.name);
            }
        }
    }

    const AbstractStaticMapObject* getBuildingByIdAndType(std::string_view itemid,
                                                          BuildingType type) const;
    const Garbage* getGarbageByItemid(std::string_view itemid) const;
    const Prop* getPropById(std::string_view id) const;
    const Pet* getPetById(std::string_view id) const;
    const BuildingUpgrade* getbuildingUpgradeMapByItemid(std::string_view itemid) const;
    const BuildingMaxNum* getBuldingMaxNumById(int townLevel) const;
    const PvpCost* getPvpCostById(int townLevel) const;
    const Level* getlevelById(int level) const;
    const SpeedUp* getSpeedUpByName(std::string_view name) const;
    const PayInfo* getPayInfoById(int id) const;
    const ActivityGiftbag* getActivityGiftbag(int id) const;
    const Achievement* getAchievementById(std::string_view id) const;
    /// Items are filed under their ids and under their names, in one map.
    const Item* getItemById(std::string_view id) const;
    const Item* getItemByName(std::string_view name) const { return getItemById(name); }
    const Product* getProductById(std::string_view id) const;
    const Product* getProductByMapId(std::string_view mapItemid) const;
    /// The first shop row, of any category, that sells the item.
    const ShopItem* getShopItemByItemId(std::string_view itemid) const;

    const ByText<TownBuilding>& townBuildingsMap() const;
    const ByText<WorkerBuilding>& workerBuildingsMap() const;
    const ByText<BarrackBuilding>& barrackBuildingsMap() const;
    const ByText<OutputBuilding>& outputBuildingsMap() const;
    const ByText<DefenceEntity>& defenceEntitiesMap() const;
    const ByText<ContainerEntity>& containerEntitiesMap() const;
    const ByText<Wall>& wallMap() const;
    const ByText<Bomb>& bombMap() const;
    const ByText<Garbage>& garbageMap() const;
    const ByText<Pet>& petMap() const;
    const ByText<BuildingUpgrade>& buildingUpgradeMap() const;
    const ByText<SpeedUp>& getSpeedUps() const;
    const ByText<Item>& getItemMap() const;
    const ByNumber<BuildingMaxNum>& buildingMaxNumMap() const;
    const ByNumber<PveMapInfo>& pvemapMap() const;
    const ByNumber<Init>& initMap() const;
    const ByNumber<Level>& getLevels() const;
    const ByNumber<PayInfo>& getPayInfoAll() const;

    /// The shop's rows by category, then by id.
    const ByText<ByText<ShopItem>>& shopItemMap() const;
    /// One row per category, for the shop's tabs: named after it and placed by `sell_index`.
    const ByText<ShopItem>& shopItemTypeMap() const;

    /// In the order of the database.
    const std::vector<Pet>& petMapArray() const;
    const std::vector<Achievement>& achievementMapArray() const;

    std::vector<const ActivityGiftbag*> getActivityGiftbagAll() const;
    /// The roads and walls that a new base starts with.
    std::vector<const Init*> getWallRoadInInit() const;

    /// Queues the files of the database's `PreLoading` elements for download in the background.
    void preLoadGroup() const;

    /// Appends the frames of an atlas to the lists of their names, in document order.
    static void initXML(const Xml& atlas, ByText<std::vector<FreameRect>>& frames);

    /// For records that come from elsewhere than the database. Like `init`, these belong to
    /// start-up: what a lookup has given for a replaced record is no longer good.
    void addActivityGiftbag(const ActivityGiftbag& bag);
    void setWallMap(ByText<Wall> walls);
    void setBombMap(ByText<Bomb> bombs);
    void setPvemapMap(ByNumber<PveMapInfo> maps);

protected:
    Catalogue();
    ~Catalogue();

private:
    /// Out of line, so that the many files that include this one do not compile twenty maps each.
    struct Tables;

    static void logUnknownProperty(std::string_view property, std::string_view record);

    std::unique_ptr<Tables> _tables;
};

/// The record filed under a key, or null.
template <class Map, class Key>
const typename Map::mapped_type* findRecord(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace tavrenn
