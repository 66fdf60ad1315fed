/*
 * Draws the campaign maps in code and hands them out by id. Each map function chains calls on a
 * plan, which appends every building, trap or wall cell to the layout list that its kind names. A
 * request looks up the function in a table, draws the map afresh and stamps the id and loot on the
 * copy. Flattening a layout joins its lists in a fixed sequence, so an object's place depends both
 * on that sequence and on the order of the calls that drew it.
 */
#include "rules/BattleMapInfo.h"

#include <initializer_list>
#include <iterator>

namespace tavrenn::rules {
namespace {

// Every map offers this much oil and this much coin, whether or not it has storages: the first one
// has only a hall and a mortar.
constexpr int MAP_LOOT = 3000;

struct Cell {
    int x;
    int y;
};
using Cells = std::initializer_list<Cell>;

// Pairs an item id with the layout list that receives it, so `put` can file any kind without a
// switch.
struct Kind {
    const char* itemid;
    std::vector<LayoutEntry> CampaignLayout::*list;
};

constexpr char TOWN_HALL[] = "200002";
constexpr Kind OIL_STORAGE{"250002", &CampaignLayout::containerEntities};
constexpr Kind COIN_STORAGE{"250003", &CampaignLayout::containerEntities};
constexpr Kind COIN_MINE{"230002", &CampaignLayout::outputBuildings};
constexpr Kind HUT{"210002", &CampaignLayout::workerBuildings};
constexpr Kind MORTAR{"240001", &CampaignLayout::defenceEntities};
constexpr Kind ARROW_TOWER{"240002", &CampaignLayout::defenceEntities};
constexpr Kind GOD_GUN{"240004", &CampaignLayout::defenceEntities};
constexpr Kind LAVA_MORTAR{"240005", &CampaignLayout::defenceEntities};
constexpr Kind WALL{"260001", &CampaignLayout::walls};
constexpr Kind TRAP{"270001", &CampaignLayout::bombs};
constexpr Kind BIG_TREE{"600001", &CampaignLayout::garbage};
constexpr Kind TREE{"600002", &CampaignLayout::garbage};
constexpr Kind STONE{"600004", &CampaignLayout::garbage};

/// Draws a layout. The order of the calls fixes the data ids that battle reports refer to.
class Plan {
public:
    // The hall's level is fixed at 1 here, and no later call changes it.
    explicit Plan(Cell hall) { _layout.townBuilding = {1, hall.x, hall.y, TOWN_HALL}; }

    // The level applies to all cells of one call, so pieces of one kind with different levels need
    // separate calls. Cells are appended as given, with no check for overlaps or for the edge of
    // the map.
    Plan& put(const Kind& kind, Cells cells, int level = 1) {
        for (const Cell cell : cells) {
            (_layout.*kind.list).push_back({level, cell.x, cell.y, kind.itemid});
        }
        return *this;
    }

    /// A wall that runs straight from corner to corner, both ends included.
    Plan& wall(Cells corners, int level = 1) {
        // There must be at least one corner. Its cell is laid before the loop, whose first round
        // then has no distance to cover; after that, each step lays the cell it arrives at, so a
        // corner between two legs is laid once.
        Cell at = *corners.begin();
        put(WALL, {at}, level);
        for (const Cell corner : corners) {
            while (at.x != corner.x || at.y != corner.y) {
                // Each difference of comparisons is -1, 0 or 1, a step towards the corner on that
                // axis. If both axes differ, the wall runs diagonally until one of them matches,
                // so a straight leg needs corners that share an x or a y.
                at.x += (corner.x > at.x) - (corner.x < at.x);
                at.y += (corner.y > at.y) - (corner.y < at.y);
                put(WALL, {at}, level);
            }
        }
        return *this;
    }

    /// A closed wall around a rectangle.
    Plan& box(Cell from, Cell to, int level = 1) {
        // The path stops one cell before its start so that the first corner is not laid twice:
        // {13, 12} to {18, 17} takes 1 + 5 + 5 + 5 + 4 = 20 cells. `to` must be greater than
        // `from` on both axes, or the path runs back over itself.
        return wall({from, {to.x, from.y}, to, {from.x, to.y}, {from.x, from.y + 1}}, level);
    }

    const CampaignLayout& layout() const { return _layout; }

private:
    CampaignLayout _layout;
};

Plan loneGun() {
    // The chain yields a reference to a temporary plan; returning by value copies it before the
    // temporary dies. The other map functions rely on this too.
    return Plan({19, 13}).put(MORTAR, {{15, 12}});
}

// The wall has three legs of 4 + 10 + 3 = 17 cells and leaves the side of lower x open.
Plan halfAWall() {
    return Plan({12, 12})
        .put(COIN_STORAGE, {{19, 14}})
        .put(COIN_MINE, {{19, 10}})
        .put(MORTAR, {{8, 14}})
        .wall({{20, 8}, {23, 8}, {23, 18}, {20, 18}});
}

// The box leaves the cells 14 to 17 by 13 to 16 free, and the hall is placed at the first of them.
// The outer wall starts at x 12 and ends at x 20 on the same row, which leaves a gate of seven
// cells.
Plan openGate() {
    return Plan({14, 13})
        .put(COIN_STORAGE, {{12, 9}})
        .put(COIN_MINE, {{17, 9}})
        .put(MORTAR, {{10, 17}, {19, 17}})
        .box({13, 12}, {18, 17})
        .wall({{12, 21}, {9, 21}, {9, 8}, {22, 8}, {22, 21}, {20, 21}});
}

// The two short walls link the boxes. They begin and end one cell away from them, so no cell gets
// two walls.
Plan twoOutposts() {
    return Plan({20, 7})
        .put(OIL_STORAGE, {{21, 11}})
        .put(COIN_STORAGE, {{17, 7}})
        .put(MORTAR, {{10, 9}, {19, 19}})
        .put(ARROW_TOWER, {{17, 11}})
        .box({16, 6}, {24, 14})
        .box({9, 8}, {13, 12})
        .box({18, 18}, {22, 22})
        .wall({{14, 10}, {15, 10}})
        .wall({{20, 15}, {20, 17}});
}

// The two walls meet at x 20 and 21 on row 5, which closes that side. The room's only opening is
// the lane between x 19 and x 22, two cells wide, with the trap in it.
Plan longLane() {
    return Plan({19, 7})
        .put(HUT, {{15, 7}, {25, 7}})
        .put(MORTAR, {{15, 12}, {24, 12}})
        .wall({{15, 25}, {19, 25}, {19, 15}, {14, 15}, {14, 5}, {20, 5}})
        .wall({{21, 5}, {27, 5}, {27, 15}, {22, 15}, {22, 25}, {27, 25}})
        .put(TRAP, {{20, 19}});
}

// The second wall begins beside the end of the first and stops one cell before its start, so
// together they close the cross without laying a cell twice.
Plan crossFort() {
    return Plan({15, 13})
        .put(HUT, {{10, 8}, {22, 8}, {10, 20}, {22, 20}})
        .put(MORTAR, {{10, 13}, {21, 13}, {15, 19}})
        .box({14, 12}, {19, 17})
        .wall({{13, 7}, {20, 7}, {20, 11}, {24, 11}, {24, 18}, {20, 18}, {20, 23}})
        .wall({{19, 23}, {13, 23}, {13, 18}, {9, 18}, {9, 11}, {13, 11}, {13, 8}});
}

// Four walls leave four gates of one cell, at {16, 4}, {24, 11}, {17, 19} and {9, 12}. Each trap
// lies directly inside one of them, so a gate and its trap have to move together.
Plan trappedGates() {
    return Plan({15, 9})
        .put(HUT, {{11, 6}, {21, 6}, {11, 9}, {21, 9}})
        .put(MORTAR, {{11, 15}, {20, 15}})
        .box({14, 8}, {19, 13})
        .wall({{17, 4}, {24, 4}, {24, 10}})
        .wall({{24, 12}, {24, 19}, {18, 19}})
        .wall({{16, 19}, {9, 19}, {9, 13}})
        .wall({{9, 11}, {9, 4}, {15, 4}})
        .put(TRAP, {{16, 5}, {23, 11}, {17, 18}, {10, 12}});
}

// The dividing walls run from y 7 to 18 because rows 6 and 19 already belong to the box.
Plan fourChambers() {
    return Plan({6, 11})
        .put(COIN_STORAGE, {{7, 7}, {7, 16}})
        .put(HUT, {{19, 8}, {19, 16}})
        .put(MORTAR, {{13, 7}, {13, 16}, {19, 11}, {24, 11}})
        .box({5, 6}, {28, 19})
        .wall({{11, 7}, {11, 18}})
        .wall({{17, 7}, {17, 18}})
        .wall({{23, 7}, {23, 18}})
        .put(TRAP, {{14, 12}, {25, 8}, {25, 16}});
}

Plan grinningFace() {
    return Plan({15, 15})
        .put(COIN_STORAGE, {{13, 11}, {19, 11}, {14, 21}, {18, 21}})
        .put(HUT, {{12, 18}, {21, 18}, {12, 22}, {21, 22}})
        .put(MORTAR, {{12, 14}, {20, 14}})
        .put(LAVA_MORTAR, {{16, 24}})
        .wall({{13, 25}, {13, 28}, {20, 28}, {20, 25}})
        .put(TRAP, {{13, 20}, {21, 20}});
}

// The ring around the hall takes two calls because its side on row 9 has level 1 and the rest
// level 2.
Plan castleVillage() {
    return Plan({15, 10})
        .put(COIN_STORAGE, {{11, 6}, {20, 6}})
        .put(HUT, {{8, 21}, {12, 21}, {16, 21}, {20, 21}, {24, 21}})
        .put(HUT, {{7, 9}, {7, 15}, {25, 9}, {25, 15}})
        .put(MORTAR, {{11, 15}, {20, 15}})
        .wall({{14, 10}, {14, 14}, {19, 14}, {19, 9}}, 2)
        .wall({{14, 9}, {18, 9}})
        .box({10, 5}, {23, 18})
        .wall({{9, 2}, {6, 2}, {6, 25}, {27, 25}, {27, 2}, {25, 2}})
        .put(TRAP, {{14, 20}, {19, 20}, {16, 16}});
}

// Both calls form one spiral: the second goes on at {22, 24}, next to where the first ended. The
// last opening before the hall is {19, 16}, between the wall's first cell and row 15.
Plan snailShell() {
    return Plan({15, 16})
        .put(COIN_STORAGE, {{11, 21}})
        .put(HUT, {{24, 21}, {15, 12}})
        .put(MORTAR, {{20, 21}, {11, 12}, {20, 12}})
        .wall({{19, 17}, {19, 20}, {14, 20}, {14, 15}, {23, 15}, {23, 24}})
        .wall({{22, 24}, {10, 24}, {10, 11}, {27, 11}, {27, 24}})
        .put(TRAP, {{25, 17}, {18, 13}, {12, 18}, {17, 22}});
}

Plan miningTown() {
    return Plan({15, 12})
        .put(COIN_MINE, {{6, 12}, {10, 12}, {21, 12}, {25, 12}})
        .put(HUT, {{6, 5}, {9, 5}, {12, 5}, {19, 5}, {22, 5}, {25, 5}})
        .put(HUT, {{6, 9}, {25, 9}, {6, 18}, {25, 18}})
        .put(HUT, {{6, 24}, {9, 24}, {12, 24}, {15, 24}, {18, 24}, {21, 24}, {24, 24}})
        .put(MORTAR, {{10, 8}, {15, 7}, {21, 8}, {10, 17}, {15, 18}, {21, 17}})
        .wall({{4, 4}, {4, 27}})
        .wall({{4, 4}, {28, 4}, {28, 27}, {4, 27}})
        .wall({{15, 16}, {14, 16}, {14, 11}, {19, 11}})
        .wall({{19, 12}, {19, 16}, {16, 16}}, 2)
        .put(TRAP, {{13, 10}, {20, 10}, {13, 17}, {20, 17}, {9, 22}, {23, 22}});
}

Plan treasury() {
    return Plan({15, 12})
        .put(COIN_STORAGE, {{11, 8}, {20, 8}, {11, 19}, {20, 19}})
        .put(HUT, {{6, 5}, {10, 5}, {14, 5}, {18, 5}, {22, 5}, {26, 5}, {6, 10}})
        .put(HUT, {{6, 24}, {10, 24}, {14, 24}, {18, 24}, {22, 24}, {26, 24}, {25, 19}})
        .put(MORTAR, {{11, 12}, {20, 12}, {6, 14}, {25, 14}})
        .put(ARROW_TOWER, {{15, 8}, {15, 18}})
        .wall({{4, 4}, {4, 26}})
        .wall({{4, 4}, {28, 4}, {28, 26}, {4, 26}})
        .box({10, 7}, {23, 22})
        .put(TRAP, {{14, 17}, {19, 17}, {14, 11}, {19, 11}, {7, 20}, {26, 10}});
}

// The level 7 mortar needs its own `put` and comes third among the defences. The wall on row 13
// splits the inner ring between the hall and that mortar. The outer wall's gate is {16, 25}, with
// a trap just inside.
Plan greatGun() {
    return Plan({14, 9})
        .put(COIN_STORAGE, {{10, 9}, {19, 9}})
        .put(HUT, {{6, 10}, {24, 10}, {6, 22}, {24, 22}})
        .put(MORTAR, {{10, 17}, {19, 17}})
        .put(MORTAR, {{14, 14}}, 7)
        .put(GOD_GUN, {{14, 5}})
        .wall({{13, 10}, {13, 17}, {18, 17}, {18, 9}}, 2)
        .wall({{13, 9}, {13, 8}, {18, 8}})
        .wall({{14, 13}, {17, 13}})
        .box({9, 4}, {22, 21})
        .wall({{8, 8}, {5, 8}, {5, 25}, {15, 25}})
        .wall({{17, 25}, {27, 25}, {27, 8}, {23, 8}})
        .put(TRAP, {{16, 24}, {13, 23}, {19, 23}, {7, 16}, {24, 16}, {11, 14}, {20, 14}});
}

// The walls on row 12 join the inner ring to the outer wall and so cut the yard in two.
Plan furnace() {
    return Plan({15, 8})
        .put(COIN_MINE, {{9, 6}, {22, 6}})
        .put(HUT, {{8, 19}, {24, 19}, {12, 4}, {20, 4}})
        .put(MORTAR, {{10, 14}, {21, 14}}, 3)
        .put(GOD_GUN, {{15, 17}})
        .put(LAVA_MORTAR, {{15, 13}}, 2)
        .wall({{7, 3}, {26, 3}, {26, 21}, {7, 21}, {7, 3}})
        .wall({{14, 8}, {14, 16}, {19, 16}, {19, 7}}, 2)
        .wall({{14, 7}, {18, 7}})
        .wall({{8, 12}, {13, 12}})
        .wall({{20, 12}, {25, 12}})
        .put(TRAP, {{13, 18}, {20, 18}, {12, 10}, {21, 10}, {16, 5}});
}

// The level 2 ring has its gate at {16, 16}, with a trap one cell outside. The outer wall starts
// and ends against the ring's sides, so the gate opens into a walled yard.
Plan forestDepot() {
    return Plan({15, 11})
        .put(OIL_STORAGE, {{12, 8}, {15, 8}, {19, 8}})
        .put(COIN_STORAGE, {{12, 12}})
        .put(HUT, {{9, 21}, {23, 21}})
        .put(MORTAR, {{7, 15}, {24, 15}, {15, 19}}, 3)
        .put(ARROW_TOWER, {{19, 12}})
        .wall({{17, 16}, {22, 16}, {22, 7}, {11, 7}, {11, 16}, {15, 16}}, 2)
        .wall({{10, 11}, {6, 11}, {6, 25}, {27, 25}, {27, 11}, {23, 11}})
        .put(TRAP, {{16, 17}, {13, 20}, {20, 20}, {8, 13}, {25, 13}})
        .put(BIG_TREE, {{5, 5}})
        .put(TREE, {{25, 4}, {26, 8}})
        .put(STONE, {{10, 2}, {18, 2}});
}

// From each level 1 box a wall of five cells runs towards the next box and stops three cells
// short, with a trap in the middle of the gap. On the first side the wall covers x 12 to 16, the
// gap is 17 to 19 and the trap is at 18.
Plan pinwheel() {
    return Plan({14, 11})
        .put(COIN_MINE, {{4, 11}, {25, 11}, {14, 2}, {14, 22}})
        .put(HUT, {{10, 24}, {20, 24}})
        .put(MORTAR, {{8, 5}, {21, 5}, {8, 18}, {21, 18}}, 3)
        .put(GOD_GUN, {{14, 7}})
        .put(GOD_GUN, {{15, 16}}, 3)
        .put(LAVA_MORTAR, {{10, 11}, {19, 11}}, 2)
        .box({13, 10}, {18, 15}, 2)
        .box({7, 4}, {11, 8})
        .box({20, 4}, {24, 8})
        .box({7, 17}, {11, 21})
        .box({20, 17}, {24, 21})
        .wall({{12, 6}, {16, 6}})
        .wall({{22, 9}, {22, 13}})
        .wall({{19, 19}, {15, 19}})
        .wall({{9, 16}, {9, 12}})
        .put(TRAP, {{18, 6}, {22, 15}, {13, 19}, {9, 10}, {12, 9}, {19, 16}})
        .put(TREE, {{4, 24}, {27, 22}});
}

// Rows 11 and 16 run the full width, so the walls at x 15 and x 20 are broken there to avoid
// laying a cell twice. That makes three by three courts, with the hall in the middle one.
Plan nineCourts() {
    return Plan({16, 12})
        .put(OIL_STORAGE, {{8, 12}, {25, 12}})
        .put(COIN_STORAGE, {{8, 4}, {25, 4}, {8, 22}, {25, 22}})
        .put(HUT, {{12, 4}, {22, 4}, {12, 23}, {22, 23}})
        .put(MORTAR, {{21, 8}, {12, 17}})
        .put(ARROW_TOWER, {{12, 8}, {21, 17}})
        .put(GOD_GUN, {{16, 7}, {8, 18}, {25, 18}})
        .put(LAVA_MORTAR, {{12, 12}, {21, 12}, {16, 18}}, 2)
        .box({7, 3}, {28, 25})
        .wall({{8, 11}, {27, 11}})
        .wall({{8, 16}, {27, 16}})
        .wall({{15, 4}, {15, 10}})
        .wall({{15, 12}, {15, 15}})
        .wall({{15, 17}, {15, 24}})
        .wall({{20, 4}, {20, 10}})
        .wall({{20, 12}, {20, 15}})
        .wall({{20, 17}, {20, 24}})
        .put(TRAP, {{9, 9}, {26, 9}, {13, 21}, {22, 21}, {17, 5}, {16, 22}, {19, 23}});
}

// Each outer wall starts and ends beside the wall within it, so the inner wall closes the terrace.
Plan terraces() {
    return Plan({15, 10})
        .put(OIL_STORAGE, {{11, 10}, {20, 10}})
        .put(COIN_STORAGE, {{11, 6}, {20, 6}})
        .put(HUT, {{7, 12}, {25, 12}})
        .put(MORTAR, {{6, 21}, {12, 21}, {19, 21}, {25, 21}})
        .put(ARROW_TOWER, {{7, 15}, {15, 15}, {24, 15}})
        .put(GOD_GUN, {{11, 15}, {20, 15}})
        .put(LAVA_MORTAR, {{15, 6}})
        .box({10, 5}, {23, 14})
        .wall({{9, 10}, {6, 10}, {6, 19}, {27, 19}, {27, 10}, {24, 10}})
        .wall({{5, 14}, {4, 14}, {4, 25}, {29, 25}, {29, 14}, {28, 14}})
        .put(TRAP, {{10, 22}, {17, 22}, {23, 22}})
        .put(TREE, {{5, 3}, {6, 7}, {26, 3}, {26, 7}, {12, 2}, {20, 2}});
}

Plan citadel() {
    return Plan({13, 14})
        .put(OIL_STORAGE, {{10, 11}, {13, 11}, {17, 11}}, 3)
        .put(HUT, {{7, 7}, {21, 7}, {14, 20}})
        .put(MORTAR, {{13, 7}, {8, 19}, {19, 19}})
        .put(ARROW_TOWER, {{6, 13}, {21, 13}}, 2)
        .put(LAVA_MORTAR, {{10, 14}, {17, 14}}, 2)
        .box({9, 10}, {20, 18}, 2)
        .box({5, 6}, {24, 23}, 2)
        .put(TRAP, {{11, 8}, {18, 8}, {7, 17}, {22, 17}, {12, 21}, {17, 21}});
}

// A map's id is its position here plus `FIRST_MAP_ID`, so inserting or reordering entries changes
// what existing ids show. Holding functions means that a map is drawn only when it is asked for.
constexpr Plan (*MAPS[])() = {
    loneGun,      halfAWall,    openGate,      twoOutposts, longLane,   crossFort, trappedGates,
    fourChambers, grinningFace, castleVillage, snailShell,  miningTown, treasury,  greatGun,
    furnace,      forestDepot,  pinwheel,      nineCourts,  terraces,   citadel,
};
// The range check in `getMapInfo` relies on this count; with a shorter table, a valid id could
// read past its end.
static_assert(std::size(MAPS) == BattleMapInfo::MAP_COUNT);

} // namespace

std::vector<LayoutEntry> CampaignLayout::objects() const {
    std::vector<LayoutEntry> all{townBuilding};
    // This sequence decides each object's index. In the second map the hall is 0, the storage 1,
    // the mine 2, the mortar 3 and the walls 4 to 20; a new storage would shift all that follow.
    for (const auto* list : {&containerEntities, &outputBuildings, &workerBuildings,
                             &barrackBuildings, &defenceEntities, &walls, &bombs, &garbage}) {
        all.insert(all.end(), list->begin(), list->end());
    }
    return all;
}

CampaignLayout BattleMapInfo::getMapInfo(int id) {
    const bool isKnown = id >= FIRST_MAP_ID && id < FIRST_MAP_ID + MAP_COUNT;
    // An unknown id draws the first map, yet the layout still carries the id that was asked for.
    // The layout must be copied here, because the plan it belongs to is gone when the statement
    // ends.
    CampaignLayout layout = MAPS[isKnown ? id - FIRST_MAP_ID : 0]().layout();
    layout.battlemapid = id;
    layout.oil = MAP_LOOT;
    layout.coin = MAP_LOOT;
    return layout;
}

} // namespace tavrenn::rules
