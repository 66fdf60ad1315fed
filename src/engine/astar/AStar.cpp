/*
 * An A* search in which each step costs 1. `solve` opens the start, then alternates `takeBest` and
 * `expand` over the heap until it reaches the goal, spends the budget or runs out of cells;
 * `pathFrom` then follows the parents back. Cell records survive between searches, and the search
 * number stamped on them tells current ones from stale ones.
 */
#include "engine/astar/AStar.h"

#include "engine/astar/IAStarGraph.h"
#include "engine/iso/map/Tile.h"
#include "platform/core/Scope.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace tavrenn {

namespace {

// Also the parent of the start cell, which is where `pathFrom` stops.
constexpr int NO_CELL = -1;

/// The order decides between paths of equal length.
constexpr std::array<std::pair<int, int>, 8> NEIGHBOURS{
    {{-1, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

struct SharedPaths {
    AStar::PathCache cache;
};

// A diagonal step costs as much as a straight one, so the longer offset decides: from (2,3) to
// (7,5) takes 5 steps. It never exceeds the true remaining cost, which keeps the paths shortest.
int stepsBetween(const Tile& a, const Tile& b) {
    return std::max(std::abs(a.gridX() - b.gridX()), std::abs(a.gridY() - b.gridY()));
}

int expansionLimit(const Tile& start, const Tile& goal, int budget) {
    if (budget == AStar::NO_BUDGET) {
        return std::numeric_limits<int>::max();
    }
    // From (2,3) to (12,9) the area is 10 * 6 = 60, so a budget of 50 becomes 60. For cells in one
    // row or column the area is 0 and the budget stands.
    const int area = (start.gridX() - goal.gridX()) * (start.gridY() - goal.gridY());
    return std::max(budget, std::abs(area));
}

} // namespace

AStar::AStar(IAStarGraph& graph, TileTest tileTest)
    : _graph(graph), _tileTest(std::move(tileTest)) {}

AStar::PathCache& AStar::pathCache() {
    return single<SharedPaths>().cache;
}

const TilePath& AStar::solve(int start, int goal, int budget) {
    const Tile& startTile = _graph.getTile(start);
    const Tile& goalTile = _graph.getTile(goal);
    const int limit = expansionLimit(startTile, goalTile, budget);

    _cells.resize(_graph.size());
    _open.clear();
    // Must change before the first `open`, or records of the previous search would pass for
    // visited cells.
    ++_search;
    _discovered = 0;
    _goalReached = false;
    open(startTile, NO_CELL, 0, goalTile);

    int nearest = start;
    int nearestSteps = stepsBetween(startTile, goalTile);
    int iteration = 0;
    for (int current = takeBest(); current != NO_CELL; current = takeBest()) {
        // Checked before the goal is, so a goal that would be taken just after the limit still
        // gives a cut answer.
        if (++iteration > limit) {
            pathFrom(nearest);
            _path.push_back(CUT_SHORT);
            return _path;
        }
        if (current == goal) {
            _goalReached = true;
            return pathFrom(goal);
        }
        const Tile& tile = _graph.getTile(current);
        // Strictly less, so among equally near cells the one expanded first is kept.
        if (const int steps = stepsBetween(tile, goalTile); steps < nearestSteps) {
            nearest = current;
            nearestSteps = steps;
        }
        expand(tile, goalTile);
    }
    return pathFrom(nearest);
}

void AStar::open(const Tile& tile, int parent, int cost, const Tile& goal) {
    Cell& cell = _cells[tile.index()];
    // A cell found again in the same search keeps its discovery number, and with it its rank among
    // equal estimates.
    if (cell.search != _search) {
        cell = {.search = _search, .discovery = _discovered++};
    }
    cell.cost = cost;
    cell.parent = parent;
    _open.push_back({cost + stepsBetween(tile, goal), cell.discovery, tile.index()});
    std::push_heap(_open.begin(), _open.end(), std::greater<>());
}

void AStar::expand(const Tile& tile, const Tile& goal) {
    _cells[tile.index()].closed = true;
    const int cost = _cells[tile.index()].cost + 1;
    for (const auto& [dx, dy] : NEIGHBOURS) {
        const int x = tile.gridX() + dx;
        const int y = tile.gridY() + dy;
        const Tile* neighbour = _graph.getTileAt(x, y);
        if (neighbour == nullptr) {
            continue;
        }
        const Cell& known = _cells[neighbour->index()];
        // An equal cost does not replace the parent, so the first way found to a cell wins.
        if (known.search == _search && (known.closed || known.cost <= cost)) {
            continue;
        }
        const bool passable = _tileTest ? _tileTest(x, y) : _graph.isTileWalkable(x, y);
        // The goal gets no exception: if it may not be entered, the path ends on the nearest
        // explored cell. The start is never tested.
        if (passable && neighbour->walkWeight() <= CHECK_WEIGHT) {
            open(*neighbour, tile.index(), cost, goal);
        }
    }
}

int AStar::takeBest() {
    while (!_open.empty()) {
        std::pop_heap(_open.begin(), _open.end(), std::greater<>());
        const int index = _open.back().index;
        _open.pop_back();
        // The cell was already expanded through a cheaper entry, which had the lower estimate and
        // came out first.
        if (!_cells[index].closed) {
            return index;
        }
    }
    return NO_CELL;
}

const TilePath& AStar::pathFrom(int end) {
    _path.clear();
    for (int index = end; index != NO_CELL; index = _cells[index].parent) {
        _path.push_back(index);
    }
    return _path;
}

} // namespace tavrenn
