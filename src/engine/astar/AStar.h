#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace tavrenn {

class IAStarGraph;
class Tile;

/// Tile indexes along a walk.
using TilePath = std::vector<int>;

/// Finds walking paths over a tile grid. All eight neighbours cost the same, corners may be cut,
/// and among equally promising cells the one discovered first is expanded first. Recorded battles
/// replay correctly only while these rules give the same answers.
class AStar {
public:
    using TileTest = std::function<bool(int x, int y)>;
    /// Prepared walks by start and goal index.
    using PathCache = std::map<std::pair<int, int>, TilePath>;

    static constexpr int NO_BUDGET = -1;
    /// Ends the answer of a search that ran out of its budget.
    static constexpr int CUT_SHORT = -1;
    /// The highest walk weight that a step may enter.
    static constexpr int CHECK_WEIGHT = 3;

    /// The graph must outlive the search object; it may be laid out anew between searches. Without
    /// a test, the graph's own `isTileWalkable` decides.
    explicit AStar(IAStarGraph& graph, TileTest tileTest = {});

    /// A store for callers, which the search itself never touches.
    static PathCache& pathCache();

    /// The path from `start` to `goal`, listed from its end back to `start`. When the goal is out
    /// of reach the path ends on the explored cell nearest to it. A budget limits the expansions to
    /// itself or to the area of the rectangle between the two cells, whichever is larger; an answer
    /// cut by it is followed by `CUT_SHORT`. The answer is valid until the next search.
    const TilePath& solve(int start, int goal, int budget = NO_BUDGET);

    bool hasReachedGoal() const { return _goalReached; }

private:
    struct Cell {
        /// The search that discovered the cell: older records count as unvisited, so that nothing
        /// needs clearing between searches.
        std::uint64_t search = 0;
        int cost = 0;
        int parent = 0;
        int discovery = 0;
        bool closed = false;
    };

    struct Candidate {
        int estimate;
        int discovery;
        int index;

        // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is in the comparison that clang generates.
        auto operator<=>(const Candidate&) const = default;
    };

    void open(const Tile& tile, int parent, int cost, const Tile& goal);
    void expand(const Tile& tile, const Tile& goal);
    /// The most promising open cell, or -1 when none is left.
    int takeBest();
    const TilePath& pathFrom(int end);

    IAStarGraph& _graph;
    TileTest _tileTest;
    std::vector<Cell> _cells;
    /// A min-heap. A cell reached more cheaply is pushed again and its old entry skipped later.
    std::vector<Candidate> _open;
    TilePath _path;
    std::uint64_t _search = 0;
    int _discovered = 0;
    bool _goalReached = false;
};

} // namespace tavrenn
