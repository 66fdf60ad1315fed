/*
 * Holds the layered scenes on which a map and its objects are shown. `init` creates the layers and
 * grids and must come before the other calls; `setMap` then waits for the map to be ready before
 * the floor is drawn and the grids take their size. Objects go in and out through `addObject` and
 * `removeObject`, and `update` renders the layers unless the stage is paused. Movements of the
 * view are announced as events after they have happened.
 */
#include "engine/iso/IsoStage.h"

#include "engine/iso/entities/IsoMapEntity.h"
#include "engine/iso/map/Map.h"
#include "engine/iso/render/OptimizedIsoScene.h"
#include "engine/lattix/display/IsoGrid.h"
#include "engine/lattix/geom/IsoMath.h"
#include "engine/lattix/renderers/DefaultSceneLayoutRenderer.h"
#include "platform/display/Stage.h"
#include "platform/time/Loop.h"
#include "platform/tween/Tween.h"
#include "services/events/NorvReadyEvent.h"
#include "services/utils/GameLog.h"

#include <algorithm>

namespace tavrenn {

namespace {

using enum IsoLayer;

constexpr int MAP_READY_PRIORITY = 10;

/// Where `removeObject` looks.
constexpr std::array ENTITY_LAYERS{SCENE, TOWER_DEFENCE_SCENE, AIR_ARM_SCENE, FLOOR_SCENE,
                                   MOVABLE_HOVER_SCENE};
// Must have as many entries as `ENTITY_LAYERS`: `removeObject` picks one of the two in a
// conditional expression, which needs both to be of one type.
constexpr std::array OVERLAY_LAYERS{MOVE_TILE_OVERLAY_SCENE, GRID_SCENE, STATIC_HOVER_SCENE,
                                    MOVABLE_HOVER_SCENE, OVERLAY_SCENE};

// `FLOOR_SCENE` and `GRID_SCENE` are left out, so `dispose` does not empty them.
constexpr std::array LAYERS_OF_ONE_MAP{SCENE,
                                       MOVABLE_HOVER_SCENE,
                                       STATIC_HOVER_SCENE,
                                       OVERLAY_SCENE,
                                       MOVE_TILE_OVERLAY_SCENE,
                                       TOWER_DEFENCE_SCENE,
                                       AIR_ARM_SCENE,
                                       ROAD_SCENE,
                                       FLOOR_OVERLAY_SCENE,
                                       LOOT_SCENE};

// A weak reference, so being the current stage does not keep a stage alive.
struct CurrentStage {
    Weak<IsoStage> stage;
};

// Compares ownership: two references belong to the same object when neither orders before the
// other. This works across the two pointer types and needs no locking, even for entries whose
// object is gone.
auto findMoving(std::vector<Weak<IsoDisplayObject>>& moving, IsoMapEntity* entity) {
    const Weak<Object> wanted = entity->weak_from_this();
    return std::ranges::find_if(moving, [&wanted](const Weak<IsoDisplayObject>& listed) {
        return !listed.owner_before(wanted) && !wanted.owner_before(listed);
    });
}

} // namespace

// Null when no stage was initialised or the last one is gone. The pointer does not keep the stage
// alive.
IsoStage* IsoStage::current() {
    return single<CurrentStage>().stage.lock().get();
}

void IsoStage::init() {
    IsoView::init();
    // The stage initialised last becomes the current one.
    single<CurrentStage>().stage = weakOf(this);
    setShowBorder(false);
    setSize(Stage::instance().stageWidth(), Stage::instance().stageHeight());

    for (std::size_t index = 0; index < LAYER_COUNT; ++index) {
        const auto name = static_cast<IsoLayer>(index);
        _layers[index] = name == SCENE ? createMainScene() : make<IsoScene>();
        // Layers after `OVERLAY_SCENE` in the enumeration are created but not added to the view
        // here. Moving a name across that point changes whether its layer is attached.
        if (name <= OVERLAY_SCENE) {
            addScene(_layers[index]);
            _layers[index]->container()->setMouseEnabled(false);
        }
    }
    // `_grid` stays null when the stage shows no grid, so its users check for that. `_gameIsoGrid`
    // is created in either case.
    if (showsGrid()) {
        _grid = make<IsoGrid>();
        _grid->setCellSize(IsoStageConstants::TILE_SIZE);
    }
    _gameIsoGrid = createGameIsoGrid();
    _gameIsoGrid->setCellSize(IsoStageConstants::TILE_SIZE);
}

Ref<IsoScene> IsoStage::createMainScene() {
    auto main = make<OptimizedIsoScene>();
    main->setLayoutEnabled(true);
    main->setLayoutRenderer(std::make_shared<DefaultSceneLayoutRenderer>());
    return main;
}

Ref<IsoGrid> IsoStage::createGameIsoGrid() {
    return make<IsoGrid>();
}

void IsoStage::setMap(Ref<Map> map) {
    // Otherwise a replaced map that becomes ready late would still set off `onMapReady`.
    if (_map) {
        _map->removeEventListeners(this);
    }
    // The new map must not be null, as the next line uses it without a check.
    _map = std::move(map);
    _map->addEventListener(NorvReadyEvent::READY, this, &IsoStage::onMapReady,
                           {.priority = MAP_READY_PRIORITY});
}

void IsoStage::setFloorBackGroundScene(Ref<IsoScene> background) {
    Ref<IsoScene>& bottom = _layers.front();
    // The exchange puts the new background in the first slot and hands the old one to
    // `removeScene`, so the layer table and the view stay in step.
    removeScene(std::exchange(bottom, std::move(background)));
    addSceneAt(bottom, 0);
    // Repeats what `init` did for the layer that this one replaces.
    bottom->container()->setMouseEnabled(false);
}

void IsoStage::onMapReady() {
    renderIsoFlooring();
    showOnMap(_grid);
    showOnMap(_gameIsoGrid);
}

void IsoStage::onMapLoadError() {
    centerOnPt({}, false);
    renderIsoFlooring();
    showOnMap(_grid);
    addFrameListener(this, &IsoStage::onEnterFrame);
}

void IsoStage::showOnMap(const Ref<IsoGrid>& grid) {
    // Does nothing for a null grid or before a map is set, so callers can pass `_grid` as it is.
    if (grid && _map) {
        grid->setGridSize(_map->gridWidth(), _map->gridLength());
        gridScene().addChild(grid);
    }
}

void IsoStage::toggleGrid() {
    if (_grid) {
        // Only the opacity changes: a hidden grid stays in its layer and `update` goes on
        // rendering it.
        _grid->container()->setAlpha(_grid->container()->alpha() > 0 ? 0 : 1);
    }
}

void IsoStage::addObject(Ref<IsoDisplayObject> object, IsoLayer name) {
    layer(name).addChild(object);
    // Entities learn their layer and stage before the event goes out, so its listeners can already
    // rely on both.
    if (const auto entity = as<IsoMapEntity>(object)) {
        entity->setScene(name);
        entity->setIsoStage(this);
    }
    dispatchEvent(IsoStageEvent(IsoStageEvent::OBJECT_ADDED, object.get()));
}

void IsoStage::removeObject(IsoDisplayObject* object, bool dispose) {
    // Keeps the object alive to the end of the method, since a layer may drop the last other
    // reference to it.
    const Ref<IsoDisplayObject> held = refOf(object);
    const auto entity = as<IsoMapEntity>(held);
    // The object's layer is not looked up; each layer in the list is asked to remove it. An object
    // on a layer outside its list stays where it is.
    for (const IsoLayer name : entity ? ENTITY_LAYERS : OVERLAY_LAYERS) {
        layer(name).removeChild(object);
    }
    const auto disposable = as<IDisposable>(held);
    // A pooled entity is only taken off the layers, even when the caller asks for disposal.
    if (dispose && disposable && !(entity && entity->isPooled())) {
        disposable->dispose();
    }
}

void IsoStage::dispose() {
    // Empties the layers but keeps them, so the stage can take another map without a new `init`.
    for (const IsoLayer name : LAYERS_OF_ONE_MAP) {
        layer(name).removeAllChildren();
    }
    _gameIsoGrid->container()->graphics().clear();
}

void IsoStage::disposeMapBackGroundEndFloorEndGrid() {
    floorScene().removeAllChildren();
    gridScene().removeAllChildren();
}

void IsoStage::update(bool force) {
    // `force` draws even while paused and leaves the pause in place.
    if (_isPaused && !force) {
        return;
    }
    floorScene().render();
    if (_rendersCover) {
        moveGridCoverScene().render();
    }
    if (_grid) {
        _grid->render();
    }
    scene().render();
    layer(TOWER_DEFENCE_SCENE).render();
    layer(AIR_ARM_SCENE).render();
    // The flag is cleared before rendering, so a request made during the render is kept for the
    // next update.
    if (std::exchange(_staticHoverSceneDirty, false)) {
        pancakeScene().render();
    }
    movableHoverScene().render();
    overlayScene().render();
}

void IsoStage::renderThenPause() {
    // Draws first, so that the picture left standing during the pause is up to date.
    forceUpdate();
    pauseIsoRendering();
}

void IsoStage::addMovingEntity(IsoMapEntity* entity) {
    // The list holds weak references and does not keep an entity alive. The search before adding
    // keeps an entity from being listed twice.
    auto& moving = scene().currentMovingEntities();
    if (findMoving(moving, entity) == moving.end()) {
        moving.push_back(weakOf(entity));
    }
}

void IsoStage::removeMovingEntity(IsoMapEntity* entity) {
    if (entity == nullptr) {
        return;
    }
    auto& moving = scene().currentMovingEntities();
    if (const auto place = findMoving(moving, entity);
        place != moving.begin() && place != moving.end()) {
        moving.erase(place);
    }
}

void IsoStage::pan(double dx, double dy) {
    // The view moves before the event, so listeners see the new position. The other camera methods
    // keep the same order.
    IsoView::pan(dx, dy);
    dispatchEvent(IsoStageEvent(IsoStageEvent::PAN));
}

void IsoStage::centerOnPt(Pt point, bool isIso) {
    IsoView::centerOnPt(point, isIso);
    dispatchEvent(IsoStageEvent(IsoStageEvent::PAN));
}

void IsoStage::centerOnIso(const IsoDisplayObject& object) {
    IsoView::centerOnIso(object);
    dispatchEvent(IsoStageEvent(IsoStageEvent::PAN));
}

void IsoStage::zoom(double factor) {
    IsoView::zoom(factor);
    dispatchEvent(IsoStageEvent(IsoStageEvent::ZOOM));
}

void IsoStage::tweenScreenToGrid(double gridX, double gridY, Callback onComplete, double seconds) {
    syncCurrentPt();
    // Fixed once for the whole movement, so a pan made by others meanwhile is overwritten at the
    // next step.
    const Pt from = currentPt();
    // Grid positions are scaled by the tile size before projection; fractions are allowed, so the
    // target may lie inside a tile.
    const Pt to = IsoMath::isoToScreen(
        {gridX * IsoStageConstants::TILE_SIZE, gridY * IsoStageConstants::TILE_SIZE, 0});
    const auto panShare = [this, from, to](double share) {
        syncCurrentPt();
        // Each step goes through the stage's own method and so sends a `PAN` event.
        centerOnPt(Pt::interpolate(from, to, share), false);
    };
    tween(this, seconds).value("pan", 0, 1, panShare).onComplete(std::move(onComplete));
}

Rect IsoStage::stageBounds() const {
    Rect bounds = getBounds(nullptr);
    // Only the size is scaled, not the position: 800 by 600 at a zoom of 0.5 becomes 400 by 300
    // with x and y as they were.
    bounds.width *= currentZoom();
    bounds.height *= currentZoom();
    return bounds;
}

void IsoStage::dispatchErrorEvent(IsoErrorEvent event) {
    // Logged first, so the error leaves a trace even when nothing listens for the event.
    GameLog::print("Error in iso engine: ", event.text);
    dispatchEvent(event);
}

} // namespace tavrenn
