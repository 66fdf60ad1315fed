/*
 * Keeps the tile grid and the entity list in step with the stage. Loading disposes the old map,
 * fetches a layout file and, once it has arrived, builds the grid from its size and announces it;
 * a failed download or a layout that throws ends in one error event instead. Entities enter and
 * leave through `addObject` and `removeMapObject`, which update the list, send an event and pass
 * the change on to the stage. The stage is held weakly, so the map also works without one.
 */
#include "engine/iso/map/Map.h"

#include "engine/iso/IsoStage.h"
#include "engine/iso/entities/IsoMapEntity.h"
#include "engine/lattix/geom/IsoMath.h"
#include "platform/value/Convert.h"
#include "services/config/MapConfig.h"
#include "services/events/NorvReadyEvent.h"
#include "services/net/NorvLoadItems.h"
#include "services/utils/GameLog.h"

#include <algorithm>
#include <fmt/core.h>

namespace tavrenn {

std::string MapLoadEvent::toString() const {
    return fmt::format("MapLoadEvent: {{type: {}, percent: {}}}", type().text(), percent);
}

Map::Map(IsoStage* isoStage) : _isoStage(weakOf(isoStage)) {}

Map::~Map() = default;

// The pointer does not keep the stage alive, so fetch it anew for each use rather than storing it.
IsoStage* Map::isoStage() const {
    return _isoStage.lock().get();
}

void Map::initializeLayout(Xml layout) {
    _layout = std::move(layout);
    GameLog::print("initializeLayout: Building tile grid...");
    initializeTiles();
    buildGrid(toInt(_layout.number("width")), toInt(_layout.number("height")));
    dispatchEvent(MapLoadEvent(MapLoadEvent::LOAD_COMPLETE, 1));
    checkMapReady();
}

void Map::initializeTiles() {
    _objects.clear();
    // With no tiles left, the next `buildGrid` finds none to keep and starts with fresh ones.
    buildGrid(0, 0);
}

void Map::checkMapReady() {
    dispatchEvent(NorvReadyEvent());
}

void Map::buildGrid(int width, int length) {
    width = std::clamp(width, 0, MAX_SIDE);
    length = std::clamp(length, 0, MAX_SIDE);
    std::vector<Tile> tiles;
    tiles.reserve(static_cast<std::size_t>(width) * length);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < length; ++y) {
            const Tile* kept = getTileAt(x, y);
            tiles.push_back(kept != nullptr ? *kept : Tile(x, y));
            // A kept tile's index depends on the length: (2, 3) is 23 in a grid of length 10 and
            // 27 once the length is 12.
            tiles.back().setIndex(x * length + y);
        }
    }
    // The members change only after the loop, since `getTileAt` looks up the old tiles by the old
    // size. From here on, pointers to the former tiles are invalid.
    _tiles = std::move(tiles);
    _gridWidth = width;
    _gridLength = length;
}

void Map::setGridWidth(int width) {
    GameLog::print("Updating grid width = ", width);
    buildGrid(width, _gridLength);
}

void Map::setGridLength(int length) {
    GameLog::print("Updating grid length = ", length);
    buildGrid(_gridWidth, length);
}

void Map::load(std::string id) {
    _id = std::move(id);
    // The id is already the new one when this sends `UNLOAD`.
    dispose();
    // The setting may be the template of the maps' pictures, which lie in the same folder.
    const std::string setting = MapConfig::getInstance().getValue("maps_url");
    // Everything from the first $ on is replaced, so "maps/$.png" becomes "maps/$.xml". A setting
    // without a $ is kept whole, because `substr` then takes all of it.
    const std::string url = fillUrl(setting.substr(0, setting.find('$')) + "$.xml", _id);
    GameLog::print("Loading map config at url = ", url);
    if (_layoutLoader) {
        // Otherwise an earlier load that finishes late would call `onLayoutLoaded` for this one.
        _layoutLoader->removeEventListeners(this);
    }
    _layoutLoader = make<NorvLoadXML>(url, NorvLoadPriorities::IMMEDIATE_PRIORITY);
    _layoutLoader->addEventListener(NorvLoadEvent::LOAD_COMPLETE, this, &Map::onLayoutLoaded);
    _layoutLoader->addEventListener(NorvLoadErrorEvent::LOAD_ERROR, this, &Map::onLayoutError);
    _layoutLoader->addEventListener(NorvLoadErrorEvent::LOAD_SECURITY_ERROR, this,
                                    &Map::onLayoutError);
    GameLog::print("Calling load function for url = ", url);
    NorvLoadService::getInstance().load(_layoutLoader);
    GameLog::print("Load function called successfully.");
}

void Map::onLayoutLoaded() {
    GameLog::print("Map layout XML loaded successfully, initializing layout...");
    try {
        initializeLayout(*_layoutLoader->xml());
    } catch (const std::exception& error) {
        GameLog::print("Initialization error for map layout: ", error.what());
        onLayoutError();
    }
}

void Map::onLayoutError() {
    dispatchEvent(MapLoadEvent(MapLoadEvent::LAYOUT_LOAD_ERROR));
}

void Map::onAvatarReady(const Event& event) {
    GameLog::print("onAvatarReady: adding avatar to scene...");
    // An entity may send its ready event again after a rebuild, and a second call would add the
    // figure twice.
    event.currentTarget()->removeEventListener(event.type(), this, &Map::onAvatarReady);
    addObject(_avatar);
}

void Map::dispose() {
    GameLog::print("Disposing map...");
    try {
        removeObjectsAndTileGrids();
        if (IsoStage* stage = isoStage()) {
            stage->dispose();
        }
        initializeTiles();
    } catch (const std::exception& error) {
        GameLog::print("Error caught when trying to dispose map: ", error.what());
        // The exception passes on to the caller, and `UNLOAD` is not sent.
        throw;
    }
    dispatchEvent(MapLoadEvent(MapLoadEvent::UNLOAD));
}

void Map::removeObjectsAndTileGrids() {
    // Each removal changes the list and its listeners may change it too, so the loop takes the
    // front entity anew instead of iterating. Battle units leave the stage undisposed.
    while (!_objects.empty()) {
        const Ref<IsoMapEntity> first = _objects.front();
        removeMapObject(first.get(), !first->isBattleUnit());
    }
    for (Tile& tile : _tiles) {
        tile.dispose();
    }
}

void Map::addObject(Ref<IsoMapEntity> entity, IsoLayer layer) {
    if (!entity) {
        return;
    }
    _objects.push_back(entity);
    // Listeners to the event below find the entity in the list and tied to this map, but not yet
    // handed to the stage. The reference is moved away last, because the event still needs it.
    entity->setMap(this);
    dispatchEvent(MapEvent(MapEvent::OBJECT_ADDED, entity.get()));
    if (IsoStage* stage = isoStage()) {
        stage->addObject(std::move(entity), layer);
    }
}

bool Map::removeMapObject(IsoMapEntity* entity, bool dispose) {
    const auto place = std::ranges::find(_objects, entity, &Ref<IsoMapEntity>::get);
    if (place == _objects.end()) {
        return false;
    }
    // The list may hold the last reference. Keeping it here lets the event, the entity's own
    // handler and the stage use the raw pointer after the erase.
    const Ref<IsoMapEntity> held = std::move(*place);
    _objects.erase(place);
    dispatchEvent(MapEvent(MapEvent::OBJECT_REMOVED, entity));
    entity->onRemovedFromMap();
    if (IsoStage* stage = isoStage()) {
        stage->removeObject(entity, dispose);
    }
    return true;
}

void Map::clearCacheForObjectsAboveInScene() {
    for (const Ref<IsoMapEntity>& entity : _objects) {
        entity->clearCacheForObjectsAboveInScene();
    }
}

bool Map::isOnEdge(int x, int y) const {
    return x == 0 || x == _gridWidth - 1 || y == 0 || y == _gridLength - 1;
}

GridPoint Map::clamp(GridPoint cell) const {
    // The lower bound is applied last, so an empty grid gives (0, 0), although no tile is there.
    // With a width of 32, column 40 becomes 31 and -3 becomes 0.
    return {std::max(0, std::min(cell.gridX, _gridWidth - 1)),
            std::max(0, std::min(cell.gridY, _gridLength - 1))};
}

int Map::coordinateOf(std::string_view element, std::string_view axis) const {
    const Xml* found = _layout.child(element);
    return found != nullptr ? toInt(found->number(axis)) : 0;
}

Xml Map::toXML() const {
    // The size comes from the grid, which may have been changed since loading. Of the layout's
    // children only `Camera` and `Avatar` are carried over.
    Xml written{.name = "Map",
                .attributes = {{"title", _layout.attribute("title")},
                               {"width", std::to_string(_gridWidth)},
                               {"height", std::to_string(_gridLength)},
                               {"tileset", _layout.attribute("tileset")}}};
    for (const std::string_view element : {"Camera", "Avatar"}) {
        if (const Xml* found = _layout.child(element)) {
            written.children.push_back(*found);
        }
    }
    return written;
}

std::string Map::toString() const {
    return fmt::format("Map:           {}\n"
                       "Dimensions:    {}x{}\n"
                       "IsoMapObjects: {}\n"
                       "IsoTiles:      {} / {}",
                       _id, _gridWidth, _gridLength, _objects.size(), _gridWidth * _gridLength,
                       size());
}

GridPoint Map::isoToGrid(const Pt& iso) {
    // Rounding down, not towards zero, puts a point just left of the map in column -1 instead of
    // 0.
    return {floorToInt(iso.x / IsoStageConstants::ISO_TILE_SIZE),
            floorToInt(iso.y / IsoStageConstants::ISO_TILE_SIZE)};
}

Point Map::isoToScreen(const Pt& iso) {
    const Pt screen = IsoMath::isoToScreen(iso);
    return {screen.x, screen.y};
}

Pt Map::screenToIso(Point screen) {
    return IsoMath::screenToIso({screen.x, screen.y, 0});
}

Point Map::screenToStage(Point screen) {
    const IsoStage* stage = IsoStage::current();
    // Without a current stage the point comes back unchanged, here and in `stageToScreen`.
    return stage != nullptr ? stage->scene().container()->localToGlobal(screen) : screen;
}

Point Map::stageToScreen(Point onStage) {
    const IsoStage* stage = IsoStage::current();
    return stage != nullptr ? stage->scene().container()->globalToLocal(onStage) : onStage;
}

int Map::getDistance(GridPoint a, GridPoint b) {
    // From (1, 1) to (4, 3) the sides are 3 and 2, so the result is 3.
    return std::max(std::abs(a.gridX - b.gridX), std::abs(a.gridY - b.gridY));
}

} // namespace tavrenn
