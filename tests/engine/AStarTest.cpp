/*
 * Tests the path finder of the map against paths written out by hand and against a second, plain
 * search. Paths are lists of cells from the goal back to the start, with an extra mark at the end
 * when the budget ran out. The plain search must follow the same rules for ties as the finder,
 * because the random test compares whole paths and not merely their lengths.
 */
#include "engine/MapTest.h"
#include "platform/time/Random.h"

#include <algorithm>

namespace tavrenn::test {
namespace {

// The mark that ends the path of a search that was cut short.
constexpr GridPoint CUT{};

class PathSearch : public MapTest {
public:
    // The finder works on tile indices; they are turned back into cells here so that paths can be
    // compared and read.
    Cells solve(GridPoint from, GridPoint to, int budget = AStar::NO_BUDGET) {
        return cellsOf(
            map->pathFinder().solve(map->getTileIndex(from), map->getTileIndex(to), budget));
    }

    // Blocks the cells from y = 0 on: 7 rows on a map of 8 leave a gap at y = 7.
    void blockColumn(int x, int rows) {
        for (int y = 0; y < rows; ++y) {
            map->getTileAt(x, y)->setWalkable(false);
        }
    }
};

/// The search written with plain lists, where the tie-breaks are there for all to see.
Cells solveWithLists(const Map& map, GridPoint start, GridPoint goal, int budget) {
    struct Visit {
        GridPoint cell;
        int cost;
        /// A position in the closed list.
        int parent;
    };
    const auto remaining = [&](const Visit& visit) { return Map::getDistance(visit.cell, goal); };
    const auto estimate = [&](const Visit& visit) { return visit.cost + remaining(visit); };
    // The rectangle between start and goal, which is 0 when they share a row or column.
    const int area = std::abs((start.gridX - goal.gridX) * (start.gridY - goal.gridY));
    // The order decides between equal paths: straight steps are tried before diagonal ones.
    const Cells steps{{-1, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

    std::vector<Visit> open{{start, 0, -1}};
    std::vector<Visit> closed;
    bool isCut = false;
    while (!open.empty() && (closed.empty() || closed.back().cell != goal)) {
        // The area can raise a budget but not lower it: from {0, 0} to {4, 4} a budget of 5 counts
        // as 16. A budget of 0 or less does not cut.
        isCut = budget > 0 && std::ssize(closed) >= std::max(budget, area);
        if (isCut) {
            break;
        }
        // Of equal estimates the first is taken, which is the cell that has waited longest.
        const auto best = std::ranges::min_element(open, {}, estimate);
        // Copied before the entry is erased, since best is no longer valid after that.
        const Visit here = closed.emplace_back(*best);
        open.erase(best);
        for (const GridPoint step : steps) {
            // A diagonal step costs 1, just like a straight one.
            const Visit next{{here.cell.gridX + step.gridX, here.cell.gridY + step.gridY},
                             here.cost + 1,
                             static_cast<int>(closed.size()) - 1};
            if (!map.isTileWalkable(next.cell.gridX, next.cell.gridY) ||
                std::ranges::count(closed, next.cell, &Visit::cell) > 0) {
                continue;
            }
            const auto known = std::ranges::find(open, next.cell, &Visit::cell);
            if (known == open.end()) {
                open.push_back(next);
            } else if (next.cost < known->cost) {
                *known = next;
            }
        }
    }

    Cells path;
    // Starts from the closed cell nearest to the goal, which is the goal itself if it was reached.
    // There is at least the start, because a cut needs one closed cell or more.
    auto at = std::ranges::min_element(closed, {}, remaining) - closed.begin();
    // The start has the parent -1, which ends the walk.
    for (; at >= 0; at = closed[at].parent) {
        path.push_back(closed[at].cell);
    }
    if (isCut) {
        path.push_back(CUT);
    }
    return path;
}

TEST_F(PathSearch, TakesStraightStepsBeforeDiagonalOnes) {
    layOut(8);
    EXPECT_EQ(solve({0, 0}, {0, 0}), (Cells{{0, 0}}));
    EXPECT_EQ(solve({0, 0}, {3, 3}), (Cells{{3, 3}, {2, 2}, {1, 1}, {0, 0}}));
    EXPECT_EQ(solve({0, 0}, {4, 2}), (Cells{{4, 2}, {3, 1}, {2, 0}, {1, 0}, {0, 0}}));
    EXPECT_EQ(solve({2, 2}, {5, 6}), (Cells{{5, 6}, {4, 5}, {3, 4}, {2, 3}, {2, 2}}));
    // Both cells lie in one row, so the area is 0 and the budget counts as given: 6 is just enough
    // and 5 is not.
    EXPECT_EQ(solve({0, 0}, {3, 0}, 6), (Cells{{3, 0}, {2, 0}, {1, 0}, {0, 0}}));
    EXPECT_TRUE(map->pathFinder().hasReachedGoal());
    EXPECT_EQ(solve({0, 0}, {3, 0}, 5).back(), CUT);
}

TEST_F(PathSearch, GoesRoundAWallOrEndsNearestToTheGoal) {
    EXPECT_EQ(solve({0, 0}, {20, 0}, 5), (Cells{{2, 0}, {1, 0}, {0, 0}, CUT}));

    layOut(8);
    // The gap at {2, 7} is the one way through.
    blockColumn(2, 7);
    const Cells roundTheEnd{{4, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {2, 7},
                            {1, 6}, {1, 5}, {1, 4}, {1, 3}, {1, 2}, {1, 1}, {0, 0}};
    EXPECT_EQ(solve({0, 0}, {4, 0}), roundTheEnd);

    // With the column closed, the path ends at {1, 0}, the nearest cell that can be reached.
    blockColumn(2, 8);
    EXPECT_EQ(solve({0, 0}, {4, 0}), (Cells{{1, 0}, {0, 0}}));
    EXPECT_FALSE(map->pathFinder().hasReachedGoal());
    EXPECT_EQ(solve({0, 0}, {4, 0}, 5), (Cells{{1, 0}, {0, 0}, CUT}));
}

TEST_F(PathSearch, AgreesWithThePlainSearchOnRandomMaps) {
    constexpr int SIDE = 14;
    // A fixed seed gives the same maps in each run, so a failing round can be repeated.
    Random chance(7);
    const auto anyCell = [&] {
        return GridPoint{chance.between(0, SIDE - 1), chance.between(0, SIDE - 1)};
    };
    layOut(SIDE);
    for (int round = 0; round < 400; ++round) {
        const double density = chance.fraction() * 0.65;
        for (Tile& tile : map->tiles()) {
            tile.setWalkable(chance.fraction() >= density);
        }
        // Start and goal may fall on blocked tiles or on the same cell; both searches have to
        // agree there too.
        const GridPoint start = anyCell();
        const GridPoint goal = anyCell();
        const int budget = round % 2 == 0 ? AStar::NO_BUDGET : chance.between(1, 40);
        ASSERT_EQ(solve(start, goal, budget), solveWithLists(*map, start, goal, budget)) << round;
    }
}

TEST_F(PathSearch, ReusesItsMemory) {
    const int* first = map->pathFinder().solve(0, map->size() - 1).data();
    // Equal addresses mean that the second path was written over the first, so a caller must
    // finish with one path before asking for the next.
    EXPECT_EQ(map->pathFinder().solve(40, 300).data(), first);
}

} // namespace
} // namespace tavrenn::test
