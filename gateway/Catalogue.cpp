/*
 * Reads the game database from XML once, in the constructor, and afterwards answers lookups from
 * the maps that it filled. The three read methods take different elements, but `readShop` also
 * writes prices into the rows made by `readBuildings`, so it has to run after it. Lookups by key
 * go through `lookUp`, which refuses an absent key instead of adding an entry. The references
 * handed out lead into the catalogue and must not outlive it.
 */
#include "gateway/Catalogue.h"

#include "gateway/Refusal.h"
#include "platform/value/Convert.h"
#include "platform/value/Strings.h"
#include "platform/value/Xml.h"

#include <fstream>
#include <sstream>

namespace tavrenn::gateway {
namespace {

using rules::LevelList;
using rules::Resource;

std::vector<const Xml*> rowsOf(const Xml& database, std::string_view element) {
    std::vector<const Xml*> rows;
    for (const Xml* group : database.childrenNamed("Group")) {
        const auto inGroup = group->childrenNamed(element);
        rows.insert(rows.end(), inGroup.begin(), inGroup.end());
    }
    return rows;
}

int integer(const Xml& row, std::string_view attribute) {
    return toInt(row.number(attribute));
}

LevelList levels(const Xml& row, std::string_view attribute) {
    return LevelList(row.attribute(attribute));
}

// A name that is not a resource counts as coin.
Resource resource(const Xml& row, std::string_view attribute) {
    return rules::resourceFromName(row.attribute(attribute)).value_or(Resource::Coin);
}

/// The two numbers of a text such as "3_3" or "1:5".
std::pair<int, int> numberPair(std::string_view text, std::string_view separator) {
    // "1:5" gives 1 and 5. A single part serves as both numbers, and of more than two parts only
    // the first and the last count.
    const auto parts = split(text, separator);
    return {toInt(parts.front()), toInt(parts.back())};
}

// The first positive cost wins, coin before oil: a coin cost of 0 and an oil cost of 300 give 300
// oil. With neither, the price is in points, even if that is 0.
Price shopPrice(const Xml& row) {
    if (integer(row, "coin_cost") > 0) {
        return {Resource::Coin, integer(row, "coin_cost")};
    }
    if (integer(row, "oil_cost") > 0) {
        return {Resource::Oil, integer(row, "oil_cost")};
    }
    return {Resource::Points, integer(row, "point_cost")};
}

BuildingRow buildingRow(const Xml& row, Kind kind) {
    BuildingRow building;
    building.kind = kind;
    std::tie(building.width, building.length) = numberPair(row.attribute("grid"), "_");
    building.maxLevel = std::max(integer(row, "maxLevel"), 1);
    building.workTime = integer(row, "buildtime");
    building.ratePerHour = levels(row, "producerate");
    building.capacity = levels(row, kind == Kind::Output    ? "output"
                                    : kind == Kind::Barrack ? "population"
                                                            : "input");
    if (kind == Kind::Garbage) {
        building.workTime = integer(row, "clean_time");
        building.price = {resource(row, "clean_cost_type"), integer(row, "clean_cost_num")};
        const auto [least, most] = numberPair(row.attribute("clean_reward_range"), ":");
        building.leastGems = least;
        // `Call::draw` needs a range whose end is not below its start, so a reversed "5:1" becomes
        // 5 to 5.
        building.mostGems = std::max(least, most);
    }
    return building;
}

template <class Key, class Row>
const Row& lookUp(const std::map<Key, Row>& rows, const Key& key, const char* otherwise) {
    const auto found = rows.find(key);
    require(found != rows.end(), otherwise);
    return found->second;
}

} // namespace

Catalogue::Catalogue(const std::string& databaseFile) {
    std::ostringstream text;
    // A file that cannot be opened adds no characters here, so the failure surfaces in the checks
    // below.
    text << std::ifstream(databaseFile).rdbuf();
    const std::optional<Xml> database = Xml::parse(text.str());
    if (!database) {
        throw std::runtime_error("The game database " + databaseFile + " is missing or damaged.");
    }
    readBuildings(*database);
    readShop(*database);
    readProgress(*database);
    // `topHallLevel` looks the town hall up without a fallback, so its absence is caught here at
    // the start.
    if (!_buildings.contains(rules::TOWN_HALL_ID) || _troops.empty() || _startingPieces.empty()) {
        throw std::runtime_error("The game database " + databaseFile +
                                 " needs a town hall, a troop and a starting base.");
    }
}

void Catalogue::readBuildings(const Xml& database) {
    for (const KindNames& names : KINDS) {
        for (const Xml* row : rowsOf(database, names.element)) {
            // All kinds share one map, so a repeated id replaces the earlier row, even across
            // kinds.
            _buildings[row->attribute("id")] = buildingRow(*row, names.kind);
        }
    }
    for (const Xml* row : rowsOf(database, "BuildingUpgrade")) {
        // Found rather than indexed, since indexing an unknown id would create a default row that
        // passes for a town building.
        if (const auto found = _buildings.find(row->attribute("id")); found != _buildings.end()) {
            found->second.upgrade = {resource(*row, "cost_type"), levels(*row, "cost"),
                                     levels(*row, "time"), levels(*row, "unlock_level")};
        }
    }
    for (const Xml* row : rowsOf(database, "BuildingMaxNum")) {
        // A text such as "a:3,b:0" gives one limit of 3 and one of 0; pairs of another shape are
        // skipped. Indexing creates the level's entry even when no pair is usable, so `limits`
        // still accepts that level.
        auto& limits = _limits[integer(*row, "id")];
        for (const std::string& pair : split(row->attribute("num"), ",")) {
            const auto parts = split(pair, ":");
            if (parts.size() == 2) {
                limits[parts[0]] = toInt(parts[1]);
            }
        }
    }
    for (const Xml* row : rowsOf(database, "Init")) {
        _startingPieces.push_back(
            {row->attribute("itemid"), {integer(*row, "iso_x"), integer(*row, "iso_y")}});
    }
}

void Catalogue::readShop(const Xml& database) {
    for (const Xml* row : rowsOf(database, "ShopItem")) {
        const std::string& itemid = row->attribute("itemid");
        // The values follow the order of the fields in `ShopRow`. `point_cost` is read twice, as a
        // possible price and as `share`.
        _shop[row->attribute("id")] = {row->attribute("type"),    itemid,
                                       shopPrice(*row),           integer(*row, "unlock_level"),
                                       row->number("point_cost"), integer(*row, "amount")};
        // `sell` refunds by this price; if several offers sell one building, the last one read
        // sets it.
        if (const auto found = _buildings.find(itemid); found != _buildings.end()) {
            found->second.price = shopPrice(*row);
        }
    }
    for (const Xml* row : rowsOf(database, "Item")) {
        if (const auto sold = rules::resourceFromName(row->attribute("type"))) {
            _resourceItems[row->attribute("id")] = *sold;
        }
    }
    for (const Xml* row : rowsOf(database, "PayInfo")) {
        _gemPacks.insert(integer(*row, "redgemnum"));
    }
    for (const Xml* row : rowsOf(database, "PvpCost")) {
        _searchPrices[integer(*row, "id")] = integer(*row, "cost");
    }
    std::map<std::string, double> unit;
    for (const Xml* row : rowsOf(database, "SpeedUp")) {
        unit[row->attribute("name")] = row->number("cash_cost");
    }
    // Indexing gives 0 for a name that the database lacks.
    _speedUpPrices = {unit["week"], unit["day"], unit["hour"], unit["minite"]};
}

void Catalogue::readProgress(const Xml& database) {
    for (const Xml* row : rowsOf(database, "Pet")) {
        _troops[row->attribute("id")] = {integer(*row, "population"), integer(*row, "producetime"),
                                         integer(*row, "unlock_level")};
    }
    for (const Xml* row : rowsOf(database, "Achievement")) {
        // The last part of `questType` becomes the `itemid`, so "x_y_z" gives "z".
        _achievements[row->attribute("id")] = {
            row->attribute("type"),     split(row->attribute("questType"), "_").back(),
            integer(*row, "maxLevel"),  levels(*row, "needPoint"),
            levels(*row, "experience"), levels(*row, "pointReward")};
    }
    for (const Xml* row : rowsOf(database, "Level")) {
        _levelEnds[integer(*row, "id")] = integer(*row, "levelupexp");
    }
}

const BuildingRow& Catalogue::building(const std::string& itemid) const {
    return lookUp(_buildings, itemid, "There is no such building.");
}

const TroopRow& Catalogue::troop(const std::string& itemid) const {
    return lookUp(_troops, itemid, "There is no such troop.");
}

const ShopRow& Catalogue::shopRow(const std::string& id) const {
    return lookUp(_shop, id, "The shop has no such offer.");
}

const AchievementRow& Catalogue::achievement(const std::string& id) const {
    return lookUp(_achievements, id, "There is no such achievement.");
}

Resource Catalogue::resourceOfItem(const std::string& itemid) const {
    return lookUp(_resourceItems, itemid, "That is not a resource.");
}

const std::map<std::string, int>& Catalogue::limits(int hallLevel) const {
    return lookUp(_limits, hallLevel, "This town-hall level has no building limits.");
}

int Catalogue::searchPrice(int hallLevel) const {
    return lookUp(_searchPrices, hallLevel, "This town-hall level has no search price.");
}

int Catalogue::playerLevel(int exp) const {
    int reached = 1;
    // The map runs from the lowest level up, and each end is compared with the whole of `exp`. If
    // levels 1 to 3 end at 100, 300 and 600, an `exp` of 100 gives level 2, since it is no longer
    // below the first end; 900 stays at level 3. An empty table gives 1.
    for (const auto& [level, end] : _levelEnds) {
        reached = level;
        if (exp < end) {
            break;
        }
    }
    return reached;
}

} // namespace tavrenn::gateway
