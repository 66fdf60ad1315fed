/*
 * Keeps the views on the map filed by kind, and works out from those lists and from the tiles'
 * owners what stands where and what would fit. Views enter and leave through addObject and
 * removeMapObject, which bring the lists up to date before the base class does its part. Laying
 * out the tiles and disposing both empty the lists first. The lists of views hold references, but
 * the list of marked tiles holds bare pointers, so it must not outlast the tiles.
 */
#include "game/view/iso/GameMap.h"

#include "engine/iso/map/GameWorldBackGround.h"
#include "engine/iso/map/Tile.h"
#include "game/GameLayers.h"
#include "game/business/user/GemCommands.h"
#include "game/control/EffectsController.h"
#include "game/util/CCColors.h"
#include "game/view/iso/GameIsoGrid.h"
#include "game/view/iso/GameIsoHero.h"
#include "game/view/iso/GameIsoPlayerGarbage.h"
#include "game/view/iso/GameIsoPlayerGraveStone.h"
#include "game/view/iso/GameIsoPlayerWall.h"
#include "game/view/iso/GameIsoStage.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace tavrenn {
namespace {

/// How many cells from the middle of the screen a new building may be put, and where it goes if
/// there is no room that near.
constexpr int IDLE_SEARCH_RADIUS = 9;
// This cell is handed back without a test for room, so it is a place to start from and no promise
// of a fit.
constexpr GridPoint LAST_RESORT{10, 10};

constexpr char GRAVE_STONE_REWARD[] = "20";

// True tells that the entity is of this kind, even if it was listed already and is not added
// again. The caller stops at the first kind that matches.
template <class View>
bool fileIn(std::vector<Ref<View>>& list, const Ref<IsoMapEntity>& entity) {
    auto view = as<View>(entity);
    if (view && std::ranges::find(list, view) == list.end()) {
        list.push_back(view);
    }
    return view != nullptr;
}

template <class View>
void eraseFrom(std::vector<Ref<View>>& list, const IsoMapEntity* entity) {
    std::erase_if(list, [entity](const Ref<View>& view) { return view.get() == entity; });
}

template <class View>
Ref<IsoBuilding> withDataid(const std::vector<Ref<View>>& list, int dataid) {
    const auto found = std::ranges::find_if(
        list, [dataid](const Ref<View>& view) { return view->model()->dataid() == dataid; });
    return found == list.end() ? nullptr : *found;
}

// The list comes by value, so that erasing from it leaves the map's own list whole.
template <class View>
std::vector<Ref<View>> withItemid(std::vector<Ref<View>> list, std::string_view itemid) {
    std::erase_if(list, [itemid](const auto& view) { return view->model()->itemid() != itemid; });
    return list;
}

/// Whether the test holds for every cell of a block.
template <class Test>
bool allOfBlock(GridPoint origin, int width, int length, const Test& test) {
    // The far edges are left out: origin (4, 7) with width 2 and length 3 tests x 4 to 5 and y 7
    // to 9. An empty block passes.
    for (int x = origin.gridX; x < origin.gridX + width; ++x) {
        for (int y = origin.gridY; y < origin.gridY + length; ++y) {
            if (!test(GridPoint{x, y})) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

GameMap& GameMap::instance() {
    return GameIsoStage::instance().gameMap();
}

void GameMap::addObject(Ref<IsoMapEntity> entity, IsoLayer layer) {
    // Walls and garbage are buildings by type too, so they must be tried first; otherwise they
    // would be filed among the buildings. An entity of no listed kind still goes to the base map.
    if (!fileIn(_wallProps, entity) && !fileIn(_garbages, entity) && !fileIn(_buildings, entity)) {
        fileIn(_graveStones, entity);
    }
    Map::addObject(std::move(entity), layer);
}

bool GameMap::removeMapObject(IsoMapEntity* entity, bool dispose) {
    eraseFrom(_buildings, entity);
    eraseFrom(_wallProps, entity);
    eraseFrom(_garbages, entity);
    eraseFrom(_graveStones, entity);
    return Map::removeMapObject(entity, dispose);
}

void GameMap::initializeTiles() {
    forgetViews();
    Map::initializeTiles();
}

void GameMap::dispose() {
    forgetViews();
    Map::dispose();
}

// The tiles keep their marks here, since both callers go on to have the base class renew or
// dispose the map.
void GameMap::forgetViews() {
    _buildings.clear();
    _wallProps.clear();
    _garbages.clear();
    _graveStones.clear();
    _invalidTiles.clear();
}

Ref<IsoBuilding> GameMap::getBuildingById(int dataid) const {
    const auto building = withDataid(_buildings, dataid);
    return building ? building : withDataid(_garbages, dataid);
}

GameMap::Buildings GameMap::getBuildingByItemId(std::string_view itemid) const {
    return itemid.empty() ? _buildings : withItemid(_buildings, itemid);
}

GameMap::Garbages GameMap::getGarbageByItemId(std::string_view itemid) const {
    return withItemid(_garbages, itemid);
}

// Finds the view by its present model's id, and does nothing if there is none. Walls are not
// searched. Afterwards the view answers to the new model's id.
void GameMap::updateBuildingByTempId(int dataid, Ref<PlayerBuilding> model) const {
    if (const auto building = getBuildingById(dataid)) {
        building->setModel(std::move(model));
    }
}

Ref<IsoBuilding> GameMap::buildingAt(GridPoint cell) {
    const Tile* tile = getTileAt(cell);
    // An owner that is no building gives null, just as a free cell does.
    return tile ? refOf(dynamic_cast<IsoBuilding*>(tile->owner())) : nullptr;
}

GridPoint GameMap::cellAt(Point stagePoint) {
    return screenToGrid(stageToScreen(stagePoint));
}

GridPoint GameMap::getIdleGridPoint(int width, int length) {
    GameMap& map = instance();
    const auto [centreX, centreY] = cellAt(GameLayers::stageArea().centre());
    // Each round walks its whole square from the high corner down, inner cells included. Round
    // (20, 20), radius 1 tries (21, 21), (21, 20), (21, 19), then (20, 21), and ends at (19, 19).
    for (int radius = 1; radius <= IDLE_SEARCH_RADIUS; ++radius) {
        for (int x = centreX + radius; x >= centreX - radius; --x) {
            for (int y = centreY + radius; y >= centreY - radius; --y) {
                // The origin needs a tile of its own, because buildingAt gives null off the map
                // and such a cell would pass for unowned.
                if (map.getTileAt(x, y) && map.isBlockUnowned({x, y}, width, length)) {
                    return {x, y};
                }
            }
        }
    }
    return LAST_RESORT;
}

bool GameMap::isBlockUnowned(GridPoint origin, int width, int length) {
    return allOfBlock(origin, width, length, [this](GridPoint cell) { return !buildingAt(cell); });
}

bool GameMap::checkPlaceCollision(IsoBuilding& building, GridPoint to) {
    const bool fits =
        allOfBlock(to, building.gridWidth(), building.gridLength(), [&](GridPoint cell) {
            const Tile* tile = getTileAt(cell);
            // Its own tiles count as free, so that it can shift by less than its size: a building
            // 3 wide that goes from x 5 to 6 still covers its own 6 and 7.
            return tile && (!tile->owner() || tile->owner() == &building);
        });
    if (!building.isDisposed()) {
        building.moveGridContainer()->setVisible(true);
        building.drawMoveGrid(fits ? IsoBuilding::MOVE_GRID_COLOR : CCColors::RED);
    }
    return fits;
}

const std::vector<Tile*>& GameMap::getInvalidtiles(bool reset) {
    if (reset) {
        // The member is emptied as the marks are taken off, which makes the test below build the
        // list anew.
        for (Tile* tile : std::exchange(_invalidTiles, {})) {
            tile->setInvalid(0);
        }
    }
    if (_invalidTiles.empty()) {
        for (const auto& building : _buildings) {
            if (building->model()->type() != BuildingType::Bomb) {
                presaveinvadingGp(*building);
            }
        }
        for (const auto& wall : _wallProps) {
            presaveinvadingGp(*wall);
        }
    }
    return _invalidTiles;
}

// Marks the footprint and a border of one cell, skipping what lies off the map. A building of 3 by
// 2 at (5, 5) marks x 4 to 8 and y 4 to 7, 20 tiles.
void GameMap::presaveinvadingGp(const IsoBuilding& building, int mark) {
    for (int x = building.gridX() - 1; x <= building.gridX() + building.gridWidth(); ++x) {
        for (int y = building.gridY() - 1; y <= building.gridY() + building.gridLength(); ++y) {
            Tile* tile = getTileAt(x, y);
            if (!tile) {
                continue;
            }
            // Borders of neighbours overlap, so a tile is listed only while unmarked. That relies
            // on a mark other than 0.
            if (tile->invalid() == 0) {
                _invalidTiles.push_back(tile);
            }
            tile->setInvalid(mark);
        }
    }
}

void GameMap::clearAllGraveStone() {
    // The list is moved out first because removeMapObject erases from the member, which would
    // upset the loop. The moved list also keeps each stone alive while it is removed.
    for (const auto& stone : std::exchange(_graveStones, {})) {
        EffectsController::playRemoveGraveStoneEffect(GameIsoStage::effectsLayer(),
                                                      stone->anchorPoint(), GRAVE_STONE_REWARD);
        removeMapObject(stone.get());
    }
    // One command covers all the stones, and it is executed even if there were none.
    make<CleanTombCommand>()->execute();
}

void GameMap::createPlayerMapLayout() {
    // Disposing the map leaves this member set, so later layouts keep the same picture.
    if (!_gameWorldBack) {
        auto& stage = GameIsoStage::instance();
        _gameWorldBack = make<GameWorldBackGround>();
        _gameWorldBack->draw();
        stage.setRangeOfMotionTarget(stage.backgroundContainer()->add(_gameWorldBack->bg()));
    }
}

void GameMap::hideBuildingAreaBorder() {
    tween(GameIsoStage::instance().gameIsoGrid().container(), 1).alpha(0);
}

Xml GameMap::toTrimXML() const {
    Xml layout = toXML();
    if (!MapEditor::ENABLED) {
        return layout;
    }
    // The size reaches to the farthest edge of any entity: one at x 12 that is 3 wide gives a
    // width of 15. Free cells before the first entity stay in, and the attribute "height" takes
    // the length.
    int width = 0;
    int length = 0;
    for (const auto& entity : objects()) {
        width = std::max(width, entity->gridX() + entity->gridWidth());
        length = std::max(length, entity->gridY() + entity->gridLength());
    }
    for (auto& [name, value] : layout.attributes) {
        if (name == "width" || name == "height") {
            value = std::to_string(name == "width" ? width : length);
        }
    }
    return layout;
}

Ref<IsoMapEntity> GameMap::createAvatar() {
    return make<GameIsoHero>();
}

} // namespace tavrenn
