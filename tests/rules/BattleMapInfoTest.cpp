/*
 * Pins down the campaign maps that getMapInfo() returns: what stands on each, where pieces
 * overlap, how objects are numbered and what an unknown id yields. The tests read item ids through
 * one table of names and sizes, and an id missing from it throws and so fails the test. The
 * expected values are written out, so a deliberate change to a map has to be repeated here.
 */
#include "rules/BattleMapInfo.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace tavrenn::rules {
namespace {

using BattleMapInfo::FIRST_MAP_ID;
using BattleMapInfo::getMapInfo;
using BattleMapInfo::MAP_COUNT;

struct Piece {
    // Names must differ, as census() counts by name and would merge two items that share one.
    std::string name;
    // The side of the square that the piece covers, in cells: a size of 3 takes up nine.
    int size;
};

const std::map<std::string, Piece> PIECES{
    {"200002", {"hall", 4}},   {"210002", {"hut", 2}},   {"230002", {"mine", 3}},
    {"240001", {"mortar", 3}}, {"240002", {"arrow", 3}}, {"240004", {"gun", 3}},
    {"240005", {"lava", 3}},   {"250002", {"oil", 3}},   {"250003", {"coin", 3}},
    {"260001", {"wall", 1}},   {"270001", {"trap", 1}},  {"600001", {"bigtree", 3}},
    {"600002", {"tree", 2}},   {"600004", {"stone", 3}},
};

/// The hall's cell, and how many there are of each piece. A level above 1 follows the name.
std::string census(const CampaignLayout& layout) {
    std::map<std::string, int> counts;
    for (const LayoutEntry& entry : layout.objects()) {
        // A mortar of level 7 is counted as "mortar7" and one of level 1 as "mortar", so a changed
        // level shows up as a changed count.
        ++counts[PIECES.at(entry.itemid).name +
                 (entry.level > 1 ? std::to_string(entry.level) : "")];
    }
    // A missing hall reads as 0 here, and a hall above level 1 is counted under another name, so
    // both fail.
    EXPECT_EQ(counts["hall"], 1);
    counts.erase("hall");
    std::string text =
        fmt::format("hall@{},{}", layout.townBuilding.iso_x, layout.townBuilding.iso_y);
    // The map is sorted, so the pieces come in alphabetical order whatever their order in the
    // layout.
    for (const auto& [name, count] : counts) {
        text += fmt::format(" {}={}", name, count);
    }
    return text;
}

TEST(BattleMapInfo, EveryMapHasItsForces) {
    // In the order of the map ids, starting with FIRST_MAP_ID. A failure names the map by its
    // number counted from 1.
    const char* const expected[MAP_COUNT] = {
        "hall@19,13 mortar=1",
        "hall@12,12 coin=1 mine=1 mortar=1 wall=17",
        "hall@14,13 coin=1 mine=1 mortar=2 wall=65",
        "hall@20,7 arrow=1 coin=1 mortar=2 oil=1 wall=69",
        "hall@19,7 hut=2 mortar=2 trap=1 wall=73",
        "hall@15,13 hut=4 mortar=3 wall=82",
        "hall@15,9 hut=4 mortar=2 trap=4 wall=76",
        "hall@6,11 coin=2 hut=2 mortar=4 trap=3 wall=108",
        "hall@15,15 coin=4 hut=4 lava=1 mortar=2 trap=2 wall=14",
        "hall@15,10 coin=2 hut=9 mortar=2 trap=3 wall=130 wall2=15",
        "hall@15,16 coin=1 hut=2 mortar=3 trap=4 wall=88",
        "hall@15,12 hut=17 mine=4 mortar=6 trap=6 wall=108 wall2=8",
        "hall@15,12 arrow=2 coin=4 hut=14 mortar=4 trap=6 wall=150",
        "hall@14,9 coin=2 gun=1 hut=4 mortar=2 mortar7=1 trap=7 wall=134 wall2=21",
        "hall@15,8 gun=1 hut=4 lava2=1 mine=2 mortar3=2 trap=5 wall=92 wall2=23",
        ("hall@15,11 arrow=1 bigtree=1 coin=1 hut=2 mortar3=3 oil=3 stone=2 trap=5 tree=2 "
         "wall=58 wall2=39"),
        "hall@14,11 gun=1 gun3=1 hut=2 lava2=2 mine=4 mortar3=4 trap=6 tree=2 wall=84 wall2=20",
        "hall@16,12 arrow=2 coin=4 gun=3 hut=4 lava2=3 mortar=2 oil=2 trap=7 wall=164",
        "hall@15,10 arrow=3 coin=2 gun=2 hut=2 lava=1 mortar=4 oil=2 trap=3 tree=6 wall=140",
        "hall@13,14 arrow2=2 hut=3 lava2=2 mortar=3 oil3=3 trap=6 wall2=110",
    };
    for (int index = 0; index < MAP_COUNT; ++index) {
        EXPECT_EQ(census(getMapInfo(FIRST_MAP_ID + index)), expected[index]) << index + 1;
    }
}

TEST(BattleMapInfo, NothingOverlapsButFiveDoubledCornerWalls) {
    std::vector<std::string> overlaps;
    for (int index = 0; index < MAP_COUNT; ++index) {
        std::set<std::pair<int, int>> taken;
        for (const auto& [level, x, y, itemid] : getMapInfo(FIRST_MAP_ID + index).objects()) {
            const auto& [name, size] = PIECES.at(itemid);
            // The bounds apply to the piece's lowest corner, not to all the cells it covers.
            EXPECT_TRUE(x >= 4 && x <= 29 && y >= 2 && y <= 28) << index + 1 << name;
            for (int cell = 0; cell < size * size; ++cell) {
                // Walks the square row by row: a size of 2 at 5,8 takes 5,8 then 6,8 then 5,9 then
                // 6,9. A larger piece would be listed once for each cell that was already taken.
                if (!taken.emplace(x + cell % size, y + cell / size).second) {
                    overlaps.push_back(fmt::format("{}:{}@{},{}", index + 1, name, x, y));
                }
            }
        }
    }
    EXPECT_EQ(overlaps, (std::vector<std::string>{"12:wall@4,4", "12:wall@4,27", "13:wall@4,4",
                                                  "13:wall@4,26", "15:wall@7,3"}));
}

TEST(BattleMapInfo, ObjectsAreNumberedKindByKind) {
    // The ninth map above. Its numbers run through hall 1, coins 2 to 5, huts 6 to 9, mortars 10
    // and 11, lava 12, walls 13 to 26 and traps 27 and 28. The samples sit mostly at the ends of
    // these runs, so a shifted kind is noticed.
    const std::vector<LayoutEntry> objects = getMapInfo(1010109).objects();
    const std::map<int, LayoutEntry> expected{
        {1, {1, 15, 15, "200002"}},  {2, {1, 13, 11, "250003"}},  {6, {1, 12, 18, "210002"}},
        {12, {1, 16, 24, "240005"}}, {13, {1, 13, 25, "260001"}}, {26, {1, 20, 25, "260001"}},
        {28, {1, 21, 20, "270001"}},
    };
    for (const auto& [dataid, entry] : expected) {
        // Numbers start at 1 and positions at 0.
        EXPECT_EQ(objects.at(dataid - 1), entry) << dataid;
    }
}

TEST(BattleMapInfo, AnUnknownIdGetsTheFirstMap) {
    // Two ids below the range, and the first one past its end.
    for (const int id : {-5, 0, FIRST_MAP_ID + MAP_COUNT}) {
        const CampaignLayout layout = getMapInfo(id);
        // The layout keeps the id that was asked for, although its objects are those of the first
        // map.
        EXPECT_EQ(layout.battlemapid, id);
        EXPECT_EQ(layout.objects(), getMapInfo(FIRST_MAP_ID).objects());
    }
}

} // namespace
} // namespace tavrenn::rules
