/*
 * Reads the game database and sorts its rows into what needs art. load walks each Group, tells
 * rows apart by element name or by the presence of a grid, and passes buildings to addBuilding,
 * which checks and merges them. A bad file or row throws, so no partial catalogue is returned.
 */
#include "world/Catalogue.h"

#include <algorithm>
#include <pugixml.hpp>
#include <stdexcept>

namespace tavrenn::content {
namespace {

constexpr int WIDEST_FOOTPRINT = 5;

void addBuilding(std::vector<Catalogue::Building>& buildings, pugi::xml_node row) {
    // A missing maxLevel counts as 1. A grid that is not a number reads as 0 and is refused below.
    const Catalogue::Building building{
        row.attribute("base_cache_key").value(), row.attribute("name").value(),
        row.attribute("shadow_key").value(), row.attribute("grid").as_int(),
        row.attribute("maxLevel").as_int(1)};
    if (building.cells < 1 || building.cells > WIDEST_FOOTPRINT || building.levels < 1) {
        throw std::runtime_error("The row of " + building.name + " has a bad grid or maxLevel");
    }
    const auto known = std::ranges::find(buildings, building.key, &Catalogue::Building::key);
    if (known == buildings.end()) {
        buildings.push_back(building);
    } else {
        // Rows with the same key share one entry: the first row's name, shadow and size stay, and
        // the higher level count wins.
        known->levels = std::max(known->levels, building.levels);
    }
}

} // namespace

Catalogue Catalogue::load(const std::string& path) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_file(path.c_str()); !result) {
        throw std::runtime_error("Cannot read " + path + ": " + result.description());
    }

    Catalogue catalogue;
    for (const pugi::xml_node group : document.document_element().children("Group")) {
        for (const pugi::xml_node row : group.children()) {
            const std::string kind = row.name();
            if (kind == "Pet") {
                catalogue.troopKeys.insert(row.attribute("base_cache_key").value());
            } else if (kind == "ShopItem") {
                catalogue.shopTabs.insert(row.attribute("type").value());
                catalogue.wares.insert(row.attribute("name").value());
            } else if (row.attribute("grid")) {
                addBuilding(catalogue.buildings, row);
            }
        }
    }
    // This waits until all rows are read, as a shop row may come before its building's row.
    for (const Building& building : catalogue.buildings) {
        catalogue.wares.erase(building.name);
    }
    return catalogue;
}

} // namespace tavrenn::content
