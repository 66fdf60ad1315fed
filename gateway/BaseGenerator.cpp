#include "gateway/BaseGenerator.h"

#include "gateway/Catalogue.h"
#include "gateway/Ground.h"

#include <algorithm>
#include <random>

namespace tavrenn::gateway {
namespace {

// A generated base is a town hall inside square rings of wall, with plots in the bands between.
// A ring is named by its distance from the map's edge.
constexpr int INNER_RINGS[] = {13, 9, 5};
constexpr int OUTER_RING = 2;
constexpr int PLOT_SIZE = 3;
/// Fewer walls than this look like rubble rather than the corners of a ring.
constexpr int LEAST_RING_WALLS = 12;

/// The cells of a ring, corners first, so that an unfinished ring has a gate in each side.
std::vector<Cell> ringCells(int inset) {
    const int far = Ground::SIZE - 1 - inset;
    std::vector<Cell> cells{{inset, inset}, {far, inset}, {inset, far}, {far, far}};
    for (int low = inset + 1, high = far - 1; low < high; ++low, --high) {
        for (const int along : {low, high}) {
            cells.insert(cells.end(), {{along, inset}, {along, far}, {inset, along}, {far, along}});
        }
    }
    return cells;
}

/// The plots around the edge of the square that these rows and columns span.
std::vector<Cell> bandPlots(const std::vector<int>& lines) {
    const auto isEdge = [&](int line) { return line == lines.front() || line == lines.back(); };
    std::vector<Cell> plots;
    for (const int x : lines) {
        for (const int y : lines) {
            if (isEdge(x) || isEdge(y)) {
                plots.push_back({x, y});
            }
        }
    }
    return plots;
}

class Architect {
public:
    /// `levelSpread` is how far below its highest level a building may be.
    Architect(const Catalogue& catalogue, int hallLevel, int levelSpread, std::uint32_t seed)
        : _catalogue(catalogue), _hallLevel(hallLevel), _levelSpread(levelSpread), _random(seed) {}

    Base build() {
        std::vector<std::string> pieces;
        for (const auto& [itemid, count] : _catalogue.limits(_hallLevel)) {
            const Kind kind = _catalogue.building(itemid).kind;
            if (kind == Kind::Wall) {
                _wall = itemid;
                _wallsLeft = count;
            } else if (kind != Kind::Town) {
                // Huts are bought with gems, so young bases have few.
                const int owned = kind == Kind::Worker ? std::min(count, 1 + _hallLevel) : count;
                pieces.insert(pieces.end(), owned, itemid);
            }
        }
        placeNear(rules::TOWN_HALL_ID, Ground::CENTRE, _hallLevel);
        for (const int inset : INNER_RINGS) {
            buildRing(inset);
        }
        placeBuildings(std::move(pieces));
        buildRing(OUTER_RING);
        if (_levelSpread == 0) {
            for (; _wallsLeft > 0; --_wallsLeft) {
                placeNear(_wall, Ground::CENTRE, highestLevel(_wall));
            }
        }
        return _base;
    }

private:
    /// What is worth protecting goes innermost, and what is small fills the gaps.
    int rank(const std::string& itemid) const {
        const BuildingRow& row = _catalogue.building(itemid);
        if (row.width != PLOT_SIZE) {
            return row.width > PLOT_SIZE ? 2 : 3 + PLOT_SIZE - row.width;
        }
        return row.kind == Kind::Defence || row.kind == Kind::Container ? 0 : 1;
    }

    void placeBuildings(std::vector<std::string> pieces) {
        std::ranges::shuffle(pieces, _random);
        std::ranges::stable_sort(pieces, {}, [&](const auto& itemid) { return rank(itemid); });

        std::vector<Cell> plots;
        for (auto band : {bandPlots({10, 13, 16, 19}), bandPlots({6, 9, 12, 17, 20, 23})}) {
            std::ranges::shuffle(band, _random);
            plots.insert(plots.end(), band.begin(), band.end());
        }
        auto plot = plots.begin();
        for (const std::string& itemid : pieces) {
            if (plot != plots.end() && _catalogue.building(itemid).width == PLOT_SIZE &&
                place(itemid, *plot, drawLevel(itemid))) {
                ++plot;
            } else {
                placeNear(itemid, somewhereCentral(), drawLevel(itemid));
            }
        }
    }

    void buildRing(int inset) {
        if (_wallsLeft < LEAST_RING_WALLS) {
            return;
        }
        const int level = drawLevel(_wall);
        for (const Cell cell : ringCells(inset)) {
            if (_wallsLeft > 0 && place(_wall, cell, level)) {
                --_wallsLeft;
            }
            // The gates stay clear too.
            _ground.take(_catalogue.building(_wall), cell);
        }
    }

    bool place(const std::string& itemid, Cell cell, int level) {
        const BuildingRow& row = _catalogue.building(itemid);
        if (!_ground.fits(row, cell)) {
            return false;
        }
        _ground.take(row, cell);
        _base.add(itemid, cell, level);
        return true;
    }

    void placeNear(const std::string& itemid, Cell point, int level) {
        if (const auto cell = _ground.nearestFree(_catalogue.building(itemid), point)) {
            place(itemid, *cell, level);
        }
    }

    Cell somewhereCentral() {
        std::uniform_int_distribution<int> offset(-6, 6);
        return {Ground::CENTRE.x + offset(_random), Ground::CENTRE.y + offset(_random)};
    }

    int highestLevel(const std::string& itemid) const {
        const BuildingRow& row = _catalogue.building(itemid);
        int level = 1;
        while (level < row.maxLevel && row.upgrade.hallLevel.at(level) <= _hallLevel) {
            ++level;
        }
        return level;
    }

    int drawLevel(const std::string& itemid) {
        const int shortfall = std::uniform_int_distribution(0, _levelSpread)(_random);
        return std::max(highestLevel(itemid) - shortfall, 1);
    }

    const Catalogue& _catalogue;
    int _hallLevel;
    int _levelSpread;
    std::mt19937 _random;
    Ground _ground;
    Base _base;
    std::string _wall;
    int _wallsLeft = 0;
};

} // namespace

Base startingBase(const Catalogue& catalogue) {
    Base base;
    for (const StartingPiece& piece : catalogue.startingPieces()) {
        base.add(piece.itemid, piece.cell);
    }
    return base;
}

Base generateBase(const Catalogue& catalogue, int hallLevel, std::uint32_t seed) {
    constexpr int LEVEL_SPREAD = 2;
    return Architect(catalogue, hallLevel, LEVEL_SPREAD, seed).build();
}

Base topLevelBase(const Catalogue& catalogue) {
    return Architect(catalogue, catalogue.topHallLevel(), 0, 1).build();
}

} // namespace tavrenn::gateway
