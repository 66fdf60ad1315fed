#pragma once

#include <string>
#include <vector>

namespace tavrenn::rules {

/// One object of a campaign map, anchored at the top cell of its footprint.
struct LayoutEntry {
    int level = 1;
    int iso_x = 0;
    int iso_y = 0;
    std::string itemid;

    bool operator==(const LayoutEntry&) const = default;
};

/// What stands on a campaign map, and the loot that it holds before the first attack.
struct CampaignLayout {
    int battlemapid = 0;
    int oil = 0;
    int coin = 0;

    LayoutEntry townBuilding;
    std::vector<LayoutEntry> containerEntities;
    std::vector<LayoutEntry> outputBuildings;
    std::vector<LayoutEntry> workerBuildings;
    std::vector<LayoutEntry> barrackBuildings;
    std::vector<LayoutEntry> defenceEntities;
    std::vector<LayoutEntry> walls;
    std::vector<LayoutEntry> bombs;
    std::vector<LayoutEntry> garbage;

    /// Every object, in the order of the members above. Its data id is its place here, from 1.
    std::vector<LayoutEntry> objects() const;
};

/// The built-in bases of the campaign.
namespace BattleMapInfo {

inline constexpr int FIRST_MAP_ID = 1010101;
inline constexpr int MAP_COUNT = 20;

/// The layout of a map. An unknown id gets the first map's layout under that id.
CampaignLayout getMapInfo(int id);

} // namespace BattleMapInfo

} // namespace tavrenn::rules
