/*
 * Translates between a building kind, its wire name and its item id prefix by searching one table,
 * and answers two yes-or-no questions about kinds. The first matching row wins, and a value
 * without a row gives an empty name or `None`.
 */
#include "game/model/BuildingType.h"

namespace tavrenn {

namespace {

using enum BuildingType;

struct Kind {
    BuildingType type;
    std::string_view name;
    std::string_view idPrefix;
};

constexpr Kind KINDS[]{
    {Town, "Town", "20"},     {Worker, "Worker", "21"},   {Barrack, "Barrack", "22"},
    {Output, "Output", "23"}, {Defence, "Defence", "24"}, {Container, "Container", "25"},
    {Wall, "Wall", "26"},     {Bomb, "Bomb", "27"},       {Garbage, "Garbage", ""},
};

} // namespace

std::string_view buildingTypeName(BuildingType type) {
    for (const Kind& kind : KINDS) {
        if (kind.type == type) {
            return kind.name;
        }
    }
    return {};
}

BuildingType buildingTypeFromName(std::string_view name) {
    for (const Kind& kind : KINDS) {
        if (kind.name == name) {
            return kind.type;
        }
    }
    return None;
}

BuildingType getBuildingTypeById(std::string_view itemid) {
    for (const Kind& kind : KINDS) {
        // Every text starts with an empty prefix, so a row without one is passed over. An id such
        // as "2405" matches "24" and gives `Defence`.
        if (!kind.idPrefix.empty() && itemid.starts_with(kind.idPrefix)) {
            return kind.type;
        }
    }
    return None;
}

// Narrower than `isTypeOfBUildingById`, which also accepts the ids of walls and traps.
bool isTypeOfBuilding(BuildingType type) {
    return type != None && type != Wall && type != Bomb && type != Garbage;
}

bool hasNoBuildTime(BuildingType type) {
    return type == Worker || type == Bomb || type == Garbage || type == Wall;
}

} // namespace tavrenn
