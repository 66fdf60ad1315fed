#pragma once

#include <string_view>

namespace tavrenn {

/// The kinds of placed object. Troops, props and unknown names are `None`.
enum class BuildingType {
    None,
    Town,
    Worker,
    Barrack,
    Output,
    Defence,
    Container,
    Wall,
    Bomb,
    Garbage
};

/// "Town", "Worker" and so on, as on the wire; empty for `None`.
std::string_view buildingTypeName(BuildingType type);
BuildingType buildingTypeFromName(std::string_view name);

/// The kind that an item id's first two digits give, 20 to 27. Garbage ids give `None`.
BuildingType getBuildingTypeById(std::string_view itemid);

inline bool isTypeOfBUildingById(std::string_view itemid) {
    return getBuildingTypeById(itemid) != BuildingType::None;
}

/// False for walls, traps and garbage.
bool isTypeOfBuilding(BuildingType type);

/// Huts, traps, garbage and walls stand at once, without a builder.
bool hasNoBuildTime(BuildingType type);

} // namespace tavrenn
