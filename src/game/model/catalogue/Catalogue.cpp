/*
 * Loads the game database into one table per kind of record and answers lookups from those tables.
 * For each kind, `init` collects the elements of one name, makes a default record for each,
 * applies its attributes and files the result by key. Lookups and map getters hand out pointers
 * and references into the tables instead of copies, which is why the tables must be filled before
 * the game starts using them. The setters at the end change the same tables.
 */
#include "game/model/catalogue/Catalogue.h"

#include "game/control/preload/PreloadController.h"
#include "services/config/MapConfig.h"
#include "services/texture/TextureAtlas.h"
#include "services/utils/GameLog.h"

namespace tavrenn {

namespace {

/// The elements of one name among the children of the groups, in document order.
std::vector<const Xml*> elementsOf(const Xml& database, std::string_view name) {
    // The pointers lead into the database's own tree, so they are good only while it lives.
    // Elements nested deeper than a group's direct children are not found.
    std::vector<const Xml*> elements;
    for (const Xml* group : database.childrenNamed("Group")) {
        const std::vector<const Xml*> children = group->childrenNamed(name);
        elements.insert(elements.end(), children.begin(), children.end());
    }
    return elements;
}

template <class Record>
std::vector<Record> recordsOf(const Xml& database, std::string_view name) {
    std::vector<Record> records;
    for (const Xml* element : elementsOf(database, name)) {
        // The new record is filled in place before the next one is added, so growth of the vector
        // cannot invalidate the reference in use. A field whose attribute is absent keeps its
        // default.
        Catalogue::applyPropertiesFromXML(records.emplace_back(), *element);
    }
    return records;
}

/// Files the records of one element by id, a later one replacing an earlier, and returns them all.
template <class Map>
auto fileById(const Xml& database, std::string_view name, Map& map) {
    // The map's value type decides which record is built, so the element name passed in has to
    // belong to that map.
    auto records = recordsOf<typename Map::mapped_type>(database, name);
    for (const auto& record : records) {
        // The map gets a copy, and the vector keeps duplicates: two elements with the same id give
        // one map entry but two entries in the returned list.
        map[record.id] = record;
    }
    return records;
}

} // namespace

// The maps are node-based, so adding a record does not move the others, and pointers given out by
// lookups stay good. Replacing a whole map does end them.
struct Catalogue::Tables {
    void fileShopRow(const ShopItem& row) {
        // This test has to run before the row is filed below, because filing creates the category
        // and would make it look known. The tab therefore takes its `sell_index` from the first
        // row of its category, and later rows do not change it.
        if (!shop.contains(row.type)) {
            ShopItem& tab = shopTabs[row.type];
            tab.name = row.type;
            tab.type = "type";
            tab.sell_index = row.in_store;
        }
        shop[row.type][row.id] = row;
    }

    ByText<TownBuilding> towns;
    ByText<WorkerBuilding> huts;
    ByText<BarrackBuilding> barracks;
    ByText<OutputBuilding> producers;
    ByText<DefenceEntity> towers;
    ByText<ContainerEntity> containers;
    ByText<Wall> walls;
    ByText<Bomb> bombs;
    ByText<Garbage> garbage;
    ByText<Prop> props;
    ByText<Pet> pets;
    ByText<BuildingUpgrade> upgrades;
    ByText<SpeedUp> speedUps;
    ByText<Item> items;
    ByText<Product> products;
    ByText<Achievement> achievements;
    ByText<ByText<ShopItem>> shop;
    ByText<ShopItem> shopTabs;
    ByNumber<BuildingMaxNum> limits;
    ByNumber<PvpCost> pvpCosts;
    ByNumber<PveMapInfo> campaignMaps;
    ByNumber<Init> startingPieces;
    ByNumber<Level> levels;
    ByNumber<PayInfo> gemPacks;
    ByNumber<ActivityGiftbag> giftbags;
    // These two lists keep the order and the duplicates of the database, which the maps, sorted by
    // id, lose.
    std::vector<Pet> petList;
    std::vector<Achievement> achievementList;
    std::vector<Xml> preloads;
};

Catalogue::Catalogue() : _tables(std::make_unique<Tables>()) {}

// Defined here because destroying the unique_ptr needs the complete Tables type, which the header
// only declares.
Catalogue::~Catalogue() = default;

// Each element name is paired by hand with the table of its record type. The calls do not depend
// on each other. A second run would merge into the maps, replace the two lists and append to the
// preloads.
void Catalogue::init(const Xml& database) {
    Tables& tables = *_tables;
    fileById(database, "TownBuilding", tables.towns);
    fileById(database, "WorkerBuilding", tables.huts);
    fileById(database, "BarrackBuilding", tables.barracks);
    fileById(database, "OutputBuilding", tables.producers);
    fileById(database, "DefenceEntity", tables.towers);
    fileById(database, "ContainerEntity", tables.containers);
    fileById(database, "Wall", tables.walls);
    fileById(database, "Bomb", tables.bombs);
    fileById(database, "Garbage", tables.garbage);
    fileById(database, "Prop", tables.props);
    fileById(database, "BuildingUpgrade", tables.upgrades);
    fileById(database, "Product", tables.products);
    fileById(database, "BuildingMaxNum", tables.limits);
    fileById(database, "PvpCost", tables.pvpCosts);
    fileById(database, "BattleMap", tables.campaignMaps);
    fileById(database, "Init", tables.startingPieces);
    fileById(database, "Level", tables.levels);
    fileById(database, "PayInfo", tables.gemPacks);
    fileById(database, "ActivityGiftbag", tables.giftbags);
    tables.petList = fileById(database, "Pet", tables.pets);
    tables.achievementList = fileById(database, "Achievement", tables.achievements);

    // Shop rows are filed in document order, since the first row of a category also creates its
    // tab.
    for (const ShopItem& row : recordsOf<ShopItem>(database, "ShopItem")) {
        tables.fileShopRow(row);
    }
    for (const Item& item : recordsOf<Item>(database, "Item")) {
        // Two separate copies are stored, so a walk over the item map meets an item twice when its
        // id and name differ. Ids and names share one key space: a later item whose name equals an
        // earlier item's id takes over that key.
        tables.items[item.id] = item;
        tables.items[item.name] = item;
    }
    for (const SpeedUp& row : recordsOf<SpeedUp>(database, "SpeedUp")) {
        // Speed-ups are keyed by name, so fileById, which uses the id, does not serve here.
        tables.speedUps[row.name] = row;
    }
    for (const Xml* element : elementsOf(database, "PreLoading")) {
        // The element is copied because the preloads are read later, in preLoadGroup, when the
        // database may be gone.
        tables.preloads.push_back(*element);
    }
}

// An unknown attribute is not fatal: it is logged and the element's other attributes are still
// applied. `record` is the element's name, such as "Wall", not the id of the record.
void Catalogue::logUnknownProperty(std::string_view property, std::string_view record) {
    GameLog::print("Failed to apply property = ", property, " on ", record);
}

// The type picks the table and the id is looked up in that one alone, so a right id with the wrong
// type gives null. Props and pets have no case here and are reached through their own getters.
const AbstractStaticMapObject* Catalogue::getBuildingByIdAndType(std::string_view itemid,
                                                                 BuildingType type) const {
    switch (type) {
    case BuildingType::Town:
        return findRecord(_tables->towns, itemid);
    case BuildingType::Worker:
        return findRecord(_tables->huts, itemid);
    case BuildingType::Barrack:
        return findRecord(_tables->barracks, itemid);
    case BuildingType::Output:
        return findRecord(_tables->producers, itemid);
    case BuildingType::Defence:
        return findRecord(_tables->towers, itemid);
    case BuildingType::Container:
        return findRecord(_tables->containers, itemid);
    case BuildingType::Wall:
        return findRecord(_tables->walls, itemid);
    case BuildingType::Bomb:
        return findRecord(_tables->bombs, itemid);
    case BuildingType::Garbage:
        return findRecord(_tables->garbage, itemid);
    // None has no table and ends in the same null as an id that is not filed. With no default
    // label, a compiler can warn when a new type lacks a case.
    case BuildingType::None:
        break;
    }
    return nullptr;
}

const Garbage* Catalogue::getGarbageByItemid(std::string_view itemid) const {
    return findRecord(_tables->garbage, itemid);
}

const Prop* Catalogue::getPropById(std::string_view id) const {
    return findRecord(_tables->props, id);
}

const Pet* Catalogue::getPetById(std::string_view id) const {
    return findRecord(_tables->pets, id);
}

const BuildingUpgrade* Catalogue::getbuildingUpgradeMapByItemid(std::string_view itemid) const {
    return findRecord(_tables->upgrades, itemid);
}

const BuildingMaxNum* Catalogue::getBuldingMaxNumById(int townLevel) const {
    return findRecord(_tables->limits, townLevel);
}

const PvpCost* Catalogue::getPvpCostById(int townLevel) const {
    return findRecord(_tables->pvpCosts, townLevel);
}

const Level* Catalogue::getlevelById(int level) const {
    return findRecord(_tables->levels, level);
}

const SpeedUp* Catalogue::getSpeedUpByName(std::string_view name) const {
    return findRecord(_tables->speedUps, name);
}

const PayInfo* Catalogue::getPayInfoById(int id) const {
    return findRecord(_tables->gemPacks, id);
}

const ActivityGiftbag* Catalogue::getActivityGiftbag(int id) const {
    return findRecord(_tables->giftbags, id);
}

const Achievement* Catalogue::getAchievementById(std::string_view id) const {
    return findRecord(_tables->achievements, id);
}

const Item* Catalogue::getItemById(std::string_view id) const {
    return findRecord(_tables->items, id);
}

const Product* Catalogue::getProductById(std::string_view id) const {
    return findRecord(_tables->products, id);
}

// Products are filed by their own id, so this has to walk the table. If several share a map item,
// the first in text order of id wins: "10" comes before "9".
const Product* Catalogue::getProductByMapId(std::string_view mapItemid) const {
    for (const auto& [id, product] : _tables->products) {
        if (product.map_itemid == mapItemid) {
            return &product;
        }
    }
    return nullptr;
}

// A walk over the whole shop, as rows are not filed by the item they sell. "First" means by the
// text order of category and then of row id, not by the order of the database.
const ShopItem* Catalogue::getShopItemByItemId(std::string_view itemid) const {
    for (const auto& [category, rows] : _tables->shop) {
        for (const auto& [id, row] : rows) {
            if (row.itemid == itemid) {
                return &row;
            }
        }
    }
    return nullptr;
}

auto Catalogue::townBuildingsMap() const -> const ByText<TownBuilding>& {
    return _tables->towns;
}

auto Catalogue::workerBuildingsMap() const -> const ByText<WorkerBuilding>& {
    return _tables->huts;
}

auto Catalogue::barrackBuildingsMap() const -> const ByText<BarrackBuilding>& {
    return _tables->barracks;
}

auto Catalogue::outputBuildingsMap() const -> const ByText<OutputBuilding>& {
    return _tables->producers;
}

auto Catalogue::defenceEntitiesMap() const -> const ByText<DefenceEntity>& {
    return _tables->towers;
}

auto Catalogue::containerEntitiesMap() const -> const ByText<ContainerEntity>& {
    return _tables->containers;
}

// The reference stays bound to the same map after setWallMap, but its contents are then the new
// walls, and iterators or record pointers taken earlier must not be used.
auto Catalogue::wallMap() const -> const ByText<Wall>& {
    return _tables->walls;
}

auto Catalogue::bombMap() const -> const ByText<Bomb>& {
    return _tables->bombs;
}

auto Catalogue::garbageMap() const -> const ByText<Garbage>& {
    return _tables->garbage;
}

auto Catalogue::petMap() const -> const ByText<Pet>& {
    return _tables->pets;
}

auto Catalogue::buildingUpgradeMap() const -> const ByText<BuildingUpgrade>& {
    return _tables->upgrades;
}

auto Catalogue::getSpeedUps() const -> const ByText<SpeedUp>& {
    return _tables->speedUps;
}

auto Catalogue::getItemMap() const -> const ByText<Item>& {
    return _tables->items;
}

auto Catalogue::buildingMaxNumMap() const -> const ByNumber<BuildingMaxNum>& {
    return _tables->limits;
}

auto Catalogue::pvemapMap() const -> const ByNumber<PveMapInfo>& {
    return _tables->campaignMaps;
}

auto Catalogue::initMap() const -> const ByNumber<Init>& {
    return _tables->startingPieces;
}

auto Catalogue::getLevels() const -> const ByNumber<Level>& {
    return _tables->levels;
}

auto Catalogue::getPayInfoAll() const -> const ByNumber<PayInfo>& {
    return _tables->gemPacks;
}

auto Catalogue::shopItemMap() const -> const ByText<ByText<ShopItem>>& {
    return _tables->shop;
}

auto Catalogue::shopItemTypeMap() const -> const ByText<ShopItem>& {
    return _tables->shopTabs;
}

auto Catalogue::petMapArray() const -> const std::vector<Pet>& {
    return _tables->petList;
}

auto Catalogue::achievementMapArray() const -> const std::vector<Achievement>& {
    return _tables->achievementList;
}

// The bags come in ascending order of id, including those added with addActivityGiftbag. The
// vector belongs to the caller, but the bags it points to stay in the table.
std::vector<const ActivityGiftbag*> Catalogue::getActivityGiftbagAll() const {
    std::vector<const ActivityGiftbag*> bags;
    for (const auto& [id, bag] : _tables->giftbags) {
        bags.push_back(&bag);
    }
    return bags;
}

std::vector<const Init*> Catalogue::getWallRoadInInit() const {
    std::vector<const Init*> pieces;
    for (const auto& [id, piece] : _tables->startingPieces) {
        // The type is compared as exact text, and starting pieces of any other type are left out.
        // The result is in ascending order of id.
        if (piece.type == "road" || piece.type == "wall") {
            pieces.push_back(&piece);
        }
    }
    return pieces;
}

void Catalogue::preLoadGroup() const {
    // Pairs the `type` of a preload element with the setting that holds its URL pattern. An
    // element of a type not listed here queues nothing.
    static constexpr std::pair<std::string_view, std::string_view> URL_SETTINGS[]{
        {"pvemap", "pve_map_url"},
        {"maps", "maps_url"},
        {"industry", "industryIcon_assets_url"},
    };
    for (const Xml& element : _tables->preloads) {
        for (const auto& [type, setting] : URL_SETTINGS) {
            if (element.attribute("type") == type) {
                // The setting is read at the time of the call, so MapConfig must have its values
                // before this runs. For an element of type "maps", the value of `maps_url` is
                // filled in with the element's `base_cache_key`.
                const std::string url = MapConfig::getInstance().getValue(setting);
                PreloadController::instance().addFile(
                    {fillUrl(url, element.attribute("base_cache_key"))});
            }
        }
    }
}

void Catalogue::initXML(const Xml& atlas, ByText<std::vector<FreameRect>>& frames) {
    // Only the frame rectangles are wanted, so the atlas is built without a sheet.
    const TextureAtlas withoutSheet(atlas, nullptr);
    for (const auto& [name, rects] : withoutSheet.rects(TextureAtlas::NameRule::Whole)) {
        std::vector<FreameRect>& list = frames[name];
        // Appending lets several atlases add frames to one name: 4 rectangles already listed and 3
        // more give 7. Passing the same atlas twice would list its frames twice.
        list.insert(list.end(), rects.begin(), rects.end());
    }
}

void Catalogue::addActivityGiftbag(const ActivityGiftbag& bag) {
    // A bag with the same id is overwritten and the others stay, unlike the setters below, which
    // replace their whole table.
    _tables->giftbags[bag.id] = bag;
}

void Catalogue::setWallMap(ByText<Wall> walls) {
    // Walls filed by `init` do not survive this unless the given map holds them too, so it has to
    // come after `init`. The keys are used as given and not checked against the records' ids.
    _tables->walls = std::move(walls);
}

void Catalogue::setBombMap(ByText<Bomb> bombs) {
    _tables->bombs = std::move(bombs);
}

void Catalogue::setPvemapMap(ByNumber<PveMapInfo> maps) {
    // Replaces the maps read from the `BattleMap` elements; running `init` afterwards would merge
    // those back in.
    _tables->campaignMaps = std::move(maps);
}

} // namespace tavrenn
