/*
 * Objects sit in one vector in the order in which they were added, and every lookup is a linear
 * scan of it by data id or item id.
 */
#include "gateway/Account.h"

#include <algorithm>

namespace tavrenn::gateway {

Building& Base::add(const std::string& itemid, Cell cell, int level) {
    Building& building = buildings.emplace_back();
    // The counter rises before use and removal leaves it alone, so a new base starts at 1 and a
    // removed object's id is not given out again.
    building.dataid = ++lastDataid;
    building.itemid = itemid;
    building.cell = cell;
    building.level = level;
    return building;
}

void Base::remove(int dataid) {
    std::erase_if(buildings, [&](const Building& building) { return building.dataid == dataid; });
}

Building* Base::find(int dataid) {
    const auto found = std::ranges::find(buildings, dataid, &Building::dataid);
    return found == buildings.end() ? nullptr : &*found;
}

const Building* Base::first(const std::string& itemid) const {
    const auto found = std::ranges::find(buildings, itemid, &Building::itemid);
    return found == buildings.end() ? nullptr : &*found;
}

int Base::count(const std::string& itemid) const {
    return static_cast<int>(std::ranges::count(buildings, itemid, &Building::itemid));
}

int Base::hallLevel() const {
    const Building* hall = first(rules::TOWN_HALL_ID);
    return hall ? hall->level : 1;
}

} // namespace tavrenn::gateway
