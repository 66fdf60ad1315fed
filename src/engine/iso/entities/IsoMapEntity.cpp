/*
 * Places an entity on the map and keeps the tiles it claims in step with its cell and footprint. A
 * move through `setGridPoint` releases the cells in `_heldCells`, claims those under the new
 * position, shifts the pictures and then reports the move. Releasing tiles and changing their
 * walkability pass over those that another entity owns. The map and the stage arrive separately
 * and are held weakly, and each sets off its waiting hook. Bounces, flickering and work orders act
 * on `_spritesContainer`. `dispose` undoes the placing.
 */
#include "engine/iso/entities/IsoMapEntity.h"

#include "engine/iso/IsoStage.h"
#include "engine/iso/map/Map.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "services/utils/Collision.h"
#include "services/utils/GameLog.h"

#include <fmt/core.h>

namespace tavrenn {

namespace {

constexpr int MAX_GRID_COORDINATE = 200;
constexpr int MAX_FOOTPRINT_CELLS = 95000;
/// The overlap, in square pixels, from which one entity counts as hiding another.
constexpr double MIN_OVERLAP_AREA = 1000;
constexpr double HALF_OPAQUE = 0.5;
constexpr double BOUNCE_HEIGHT = 5;
constexpr double BOUNCE_SECONDS = 0.2;
constexpr double FLICKER_SECONDS = 0.5;

/// Troops may walk over a building's outer ring, which is how they get close enough to strike.
std::vector<IsoMapEntity::CellOffset> coreCells(int gridWidth) {
    // The offsets count from the footprint's origin and depend on the width alone. Width 3 closes
    // just its middle cell and width 5 the inner 3 by 3, while widths 1 and 2 close the origin.
    // Any other width gives an empty list, which closes nothing.
    switch (gridWidth) {
    case 1:
    case 2:
        return {{0, 0}};
    case 3:
        return {{1, 1}};
    case 4:
        return {{1, 1}, {1, 2}, {2, 2}, {2, 1}};
    case 5:
        return {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}};
    default:
        return {};
    }
}

} // namespace

IsoMapEntity::IsoMapEntity(std::string cacheKey) : _cacheKey(std::move(cacheKey)) {}

IsoMapEntity::~IsoMapEntity() = default;

void IsoMapEntity::init() {
    IsoSprite::init();
    setMouseEvents(false);
    IsoSprite::setSprites({_moveGridContainer, _spritesContainer});
    setProxyTarget(_spritesContainer);
}

bool IsoMapEntity::isType(std::string_view text) const {
    return !_cacheKey.empty() && _cacheKey.find(text) != std::string::npos;
}

std::string IsoMapEntity::toString() const {
    return fmt::format("[{}: {}]", _cacheKey, _gridPoint.toString());
}

void IsoMapEntity::setGridPoint(GridPoint cell) {
    // The exchange stores the new cell and hands the old one to the event, so all that follows
    // works from the new position. The event goes out last, when tiles and pictures have moved.
    IsoMapEntityMoveEvent event(std::exchange(_gridPoint, cell), cell);
    checkGridPoint("set gridPoint");
    initTiles();
    const Pt iso = cell.pt();
    moveTo(iso.x, iso.y, iso.z);
    updateBgXY(Map::gridToScreen(cell));
    dispatchEvent(event);
}

void IsoMapEntity::setGridX(int x) {
    // The claimed tiles and the pictures stay where they are, and no move is reported;
    // `setGridPoint` does all of that.
    _gridPoint.gridX = x;
    checkGridPoint("set gridX");
}

void IsoMapEntity::setGridY(int y) {
    _gridPoint.gridY = y;
    checkGridPoint("set gridY");
}

bool IsoMapEntity::checkGridPoint(std::string_view operation) const {
    // The limit itself is valid: 200 passes and 201 is logged. `setGridPoint` goes on after a
    // failure, but `setMapTileOwnership` then claims nothing.
    const bool valid = gridX() <= MAX_GRID_COORDINATE && gridY() <= MAX_GRID_COORDINATE;
    if (!valid) {
        GameLog::print(describeInvalidGridPoint(operation));
    }
    return valid;
}

std::string IsoMapEntity::describeInvalidGridPoint(std::string_view operation) const {
    return fmt::format("INVALID_GRID_POINT{}: Invalid grid point for {} = {}", operation, _cacheKey,
                       _gridPoint.toString());
}

bool IsoMapEntity::hitTestGridPoint(GridPoint cell) const {
    // The far edges are excluded: from x 4 with width 3, columns 4 to 6 are inside and 7 is not.
    return gridX() <= cell.gridX && cell.gridX < gridX() + _gridWidth && gridY() <= cell.gridY &&
           cell.gridY < gridY() + _gridLength;
}

bool IsoMapEntity::isInMyTiles(Point onStage) const {
    return hitTestGridPoint(Map::screenToGrid(Map::stageToScreen(onStage)));
}

std::vector<Tile*> IsoMapEntity::tiles() const {
    std::vector<Tile*> held;
    if (Map* field = map()) {
        for (const GridPoint cell : _heldCells) {
            if (Tile* tile = field->getTileAt(cell)) {
                held.push_back(tile);
            }
        }
    }
    return held;
}

Tile* IsoMapEntity::changeableTileAt(GridPoint cell) const {
    Map* field = map();
    Tile* tile = field != nullptr ? field->getTileAt(cell) : nullptr;
    const IsoMapEntity* holder = tile != nullptr ? tile->owner() : nullptr;
    // Null for a tile of another entity, so that where footprints overlap, neither frees or closes
    // the other's cells.
    return holder == nullptr || holder == this ? tile : nullptr;
}

void IsoMapEntity::initTiles() {
    if (map() != nullptr) {
        clearTiles();
        setMapTileOwnership();
    }
}

void IsoMapEntity::clearTiles() {
    // The list, not the present position, says what to free, since `_gridPoint` has already
    // changed when a move gets here.
    for (const GridPoint cell : std::exchange(_heldCells, {})) {
        if (Tile* tile = changeableTileAt(cell)) {
            tile->setOwner(nullptr);
            tile->setWalkable(true);
        }
    }
}

void IsoMapEntity::setMapTileOwnership() {
    Map* field = map();
    if (field == nullptr || !checkGridPoint("setMapTileOwnership")) {
        return;
    }
    // Multiplied as doubles, because an int product could overflow before the comparison. 300 by
    // 300 makes 90000 and passes; 320 by 300 makes 96000 and is refused.
    if (static_cast<double>(_gridWidth) * _gridLength > MAX_FOOTPRINT_CELLS) {
        GameLog::printError(describeInvalidGridPoint("setMapTileOwnership"));
        return;
    }
    for (int x = gridX(); x < gridX() + _gridWidth; ++x) {
        for (int y = gridY(); y < gridY() + _gridLength; ++y) {
            if (Tile* tile = field->getTileAt(x, y)) {
                claim(*tile);
            }
        }
    }
    setWalkAble(isWalkable());
}

void IsoMapEntity::claim(Tile& tile) {
    // The cell is listed even when `setOwner` throws; `changeableTileAt` then passes over it for
    // as long as the tile is another's.
    _heldCells.push_back(tile.gridPoint());
    try {
        tile.setOwner(this);
    } catch (const TileOwnershipError& error) {
        GameLog::printError(error.what());
    }
}

void IsoMapEntity::setWalkAble(bool walkable) {
    if (_certainTiles.empty()) {
        _certainTiles = coreCells(_gridWidth);
    }
    const auto apply = [this, walkable](GridPoint cell) {
        if (Tile* tile = changeableTileAt(cell)) {
            tile->setWalkable(walkable);
        }
    };
    // Opening covers the whole footprint, while closing touches the core cells only and leaves the
    // outer ring as it was.
    if (walkable) {
        for (const GridPoint cell : _heldCells) {
            apply(cell);
        }
        return;
    }
    for (const CellOffset core : _certainTiles) {
        apply({gridX() + core.gridX, gridY() + core.gridY});
    }
}

Map* IsoMapEntity::map() const {
    return _map.lock().get();
}

void IsoMapEntity::setMap(Map* map) {
    if (map == nullptr) {
        return;
    }
    _map = weakOf(map);
    // The flag falls before the hook runs, so the hook is called once per wait, and ahead of the
    // event.
    if (std::exchange(_awaitsMap, false)) {
        onAddedToMap();
    }
    dispatchEvent(IsoMapEntityEvent::ADDED_TO_MAP);
}

IsoStage* IsoMapEntity::isoStage() const {
    return _isoStage.lock().get();
}

void IsoMapEntity::setIsoStage(IsoStage* stage) {
    _isoStage = weakOf(stage);
    if (stage == nullptr) {
        dispatchEvent(IsoMapEntityEvent::REMOVED_FROM_ISO_STAGE);
        return;
    }
    // Walkers have no ground picture, and some leave the map without ever being disposed.
    if (!isAnimated() && !_isDisposed && _bgContainer->parent() == nullptr) {
        stage->floorScene().container()->addChild(_bgContainer);
    }
    if (std::exchange(_awaitsStage, false)) {
        onAddedToIsoStage();
    }
    dispatchEvent(IsoMapEntityEvent::ADDED_TO_ISO_STAGE);
}

void IsoMapEntity::setScene(IsoLayer layer) {
    _scene = layer;
    dispatchEvent(IsoMapEntityEvent::ADDED_TO_SCENE);
}

int IsoMapEntity::sceneIndex() const {
    // The screen y of the footprint's middle, and then x to part those that stand side by side.
    const double middle = (_gridLength + _gridWidth) / 4.0 * IsoStageConstants::TILE_SCREEN_HEIGHT;
    // The factor of 1000 lets depth decide before the sideways position. With equal footprints,
    // (10, 20) and (20, 10) both have a depth of 21 and come to 20990 and 21010, to which the
    // middle adds the same amount.
    return toInt(((x() + y()) * 0.7 + middle) * 1000 + (x() - y()));
}

void IsoMapEntity::setSprites(std::vector<Look> looks) {
    showLooks(*_spritesContainer, looks);
    invalidateSprites();
}

void IsoMapEntity::setDirection(Direction direction) {
    _direction = direction;
    dispatchEvent(IsoMapEntityEvent::CHANGE_DIRECTION);
}

void IsoMapEntity::setBeingMoved(bool moved) {
    // The opacity is set only on a change, and on the whole container, so it leaves alone the
    // value that a work order gives to the pictures.
    if (std::exchange(_isBeingMoved, moved) != moved) {
        container()->setAlpha(moved ? HALF_OPAQUE : 1);
    }
}

void IsoMapEntity::setInWorkOrder(bool waiting) {
    _inWorkOrder = waiting;
    _spritesContainer->setAlpha(waiting ? HALF_OPAQUE : 1);
}

void IsoMapEntity::setMouseEvents(bool enabled) {
    _spritesContainer->setMouseEnabled(enabled);
    dispatchEvent(IsoGridObjectMouseEvent(enabled ? IsoGridObjectMouseEvent::MOUSE_ENABLED
                                                  : IsoGridObjectMouseEvent::MOUSE_DISABLED,
                                          this));
}

void IsoMapEntity::onClick(const MouseEvent* /*event*/) {
    // Clicks during a bounce are ignored until its completion clears the flag. The single reversed
    // repeat brings the pictures back down.
    if (std::exchange(_isBouncing, true)) {
        return;
    }
    tween(_spritesContainer, BOUNCE_SECONDS)
        .y(-BOUNCE_HEIGHT)
        .ease(Ease::BounceInOut)
        .repeat(1)
        .reversing()
        .onComplete(this, [this] { _isBouncing = false; });
}

void IsoMapEntity::unClick() {
    flicker(false);
    _moveGridContainer->setVisible(false);
}

void IsoMapEntity::flicker(bool on) {
    _isFlickering = on && !_isDisposed;
    doflicker();
}

void IsoMapEntity::doflicker() {
    if (_isFlickering) {
        // Each finished tween calls this method again, so the opacity swings between 1 and 0.5
        // until the flag falls.
        const double goal = _spritesContainer->alpha() == HALF_OPAQUE ? 1 : HALF_OPAQUE;
        tween(_spritesContainer, FLICKER_SECONDS)
            .alpha(goal)
            .onComplete(weakCall(this, &IsoMapEntity::doflicker));
        return;
    }
    // This also drops the completion call of a bounce, without which `_isBouncing` would stay set
    // and later clicks would be ignored; hence the reset below.
    killTweensOf(_spritesContainer);
    _spritesContainer->setAlpha(1);
    // That may have caught a bounce in mid-air.
    if (std::exchange(_isBouncing, false)) {
        _spritesContainer->setY(0);
    }
}

bool IsoMapEntity::isOverMyContent() const {
    return _displayObject &&
           _displayObject->getBounds(nullptr).contains(Stage::instance().pointer());
}

bool IsoMapEntity::isInViewableArea() const {
    return _displayObject && isoStage() != nullptr &&
           _displayObject->getBounds(nullptr).intersects(Stage::instance().area());
}

Pt IsoMapEntity::centerPoint() const {
    const Point origin = Map::isoToScreen({x(), y(), 0});
    // The middle of a footprint of 3 by 1 lies one tile width to the right of its origin and one
    // tile height down; that of 2 by 2 lies straight below it.
    return {origin.x + (_gridWidth - _gridLength) * IsoStageConstants::TILE_SCREEN_WIDTH / 2,
            origin.y + (_gridWidth + _gridLength) / 2.0 * IsoStageConstants::TILE_SCREEN_HEIGHT / 2,
            z()};
}

Point IsoMapEntity::currentScreenPoint() const {
    const IsoStage* stage = isoStage();
    return stage != nullptr ? stage->toView(screenPoint()) : screenPoint();
}

double IsoMapEntity::currentScreenHeight() const {
    const IsoStage* stage = isoStage();
    return _assetY * (stage != nullptr ? stage->currentZoom() : 1);
}

std::vector<Ref<IsoMapEntity>> IsoMapEntity::getObjectsAboveInScene() {
    // Worked out once and then reused, empty results included. The weak references let entities
    // that are gone drop out of the answer.
    if (!_objectsAbove) {
        _objectsAbove = calculateObjectsAboveInScene();
    }
    std::vector<Ref<IsoMapEntity>> above;
    for (const Weak<IsoMapEntity>& cached : *_objectsAbove) {
        if (Ref<IsoMapEntity> entity = cached.lock()) {
            above.push_back(std::move(entity));
        }
    }
    return above;
}

std::vector<Weak<IsoMapEntity>> IsoMapEntity::calculateObjectsAboveInScene() const {
    std::vector<Weak<IsoMapEntity>> above;
    if (!hasParent()) {
        return above;
    }
    // Later children are drawn over earlier ones, so the search starts just after this entity. The
    // overlap is measured only for those that pass the hit test.
    for (int index = parent()->getChildIndex(this) + 1; index < parent()->numChildren(); ++index) {
        const auto other = as<IsoMapEntity>(parent()->getChildAt(index));
        if (other && container()->hitTestObject(*other->container()) &&
            Collision::isColliding(*container(), *other->container(), MIN_OVERLAP_AREA)) {
            above.push_back(other);
        }
    }
    return above;
}

void IsoMapEntity::dispose() {
    if (std::exchange(_isDisposed, true)) {
        return;
    }
    flicker(false);
    IsoSprite::setSprites({});
    _bgContainer->removeFromParent();
    _spritesContainer->removeFromParent();
    _moveGridContainer->removeFromParent();
    // The removal event goes out while the map is still known and the tiles are still held.
    // `clearTiles` in turn needs the map, so the reset has to follow it.
    setIsoStage(nullptr);
    clearTiles();
    _map.reset();
    _objectsAbove.reset();
    _awaitsMap = _awaitsStage = false;
}

} // namespace tavrenn
