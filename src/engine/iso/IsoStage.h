#pragma once

#include "engine/iso/IsoStageConstants.h"
#include "engine/iso/IsoStageEvents.h"
#include "engine/lattix/display/IsoView.h"
#include "services/utils/IDisposable.h"

#include <array>

namespace tavrenn {

class IsoGrid;
class IsoMapEntity;
class Map;

/// The screen-sized view that shows the map through a fixed stack of layers. The application has
/// one; at a map switch it is emptied, not rebuilt.
class IsoStage : public IsoView, public IDisposable {
public:
    /// The stage that was made last, or null.
    static IsoStage* current();

    /// Null until `setMap`.
    const Ref<Map>& map() const { return _map; }
    /// Takes the map to show, and prepares the stage whenever that has been laid out, before the
    /// listeners of lower priority than 10 hear of it.
    void setMap(Ref<Map> map);

    IsoScene& layer(IsoLayer name) const { return *_layers[static_cast<std::size_t>(name)]; }
    /// The main layer.
    IsoScene& scene() const { return layer(IsoLayer::SCENE); }
    IsoScene& floorBackGroundScene() const { return layer(IsoLayer::FLOOR_BACKGROUND_SCENE); }
    IsoScene& floorScene() const { return layer(IsoLayer::FLOOR_SCENE); }
    IsoScene& floorOverlayScene() const { return layer(IsoLayer::FLOOR_OVERLAY_SCENE); }
    IsoScene& moveGridCoverScene() const { return layer(IsoLayer::MOVE_TILE_OVERLAY_SCENE); }
    IsoScene& gridScene() const { return layer(IsoLayer::GRID_SCENE); }
    IsoScene& movableHoverScene() const { return layer(IsoLayer::MOVABLE_HOVER_SCENE); }
    IsoScene& overlayScene() const { return layer(IsoLayer::OVERLAY_SCENE); }
    IsoScene& pancakeScene() const { return layer(IsoLayer::STATIC_HOVER_SCENE); }
    IsoScene& roadScene() const { return layer(IsoLayer::ROAD_SCENE); }
    /// Puts another scene in place of the bottom layer.
    void setFloorBackGroundScene(Ref<IsoScene> background);

    /// The overlay that the game draws on the ground with; sized to the map, never rendered.
    const Ref<IsoGrid>& gameIsoGrid() const { return _gameIsoGrid; }
    /// The cell borders; null unless `showsGrid`.
    const Ref<IsoGrid>& grid() const { return _grid; }
    void toggleGrid();

    /// Puts the object into a layer, taking it from its present one. The main layer is for map
    /// entities only.
    void addObject(Ref<IsoDisplayObject> object, IsoLayer name = IsoLayer::SCENE);
    /// Takes the object off its layer and, unless told not to, disposes it if it is disposable and
    /// not pooled. Null does nothing. The loot, road and outer floor layers are not searched.
    void removeObject(IsoDisplayObject* object, bool dispose = true);
    void removeObject(const Ref<IsoDisplayObject>& object, bool dispose = true) {
        removeObject(object.get(), dispose);
    }
    /// Empties every layer but the floor's and the grid's, disposing nothing in them.
    void dispose() override;
    void disposeMapBackGroundEndFloorEndGrid();

    /// Renders the layers whose content moves. Unless forced, not while paused.
    void update(bool force = false);
    void forceUpdate() { update(true); }
    void pauseIsoRendering() { _isPaused = true; }
    void startIsoRendering() { _isPaused = false; }
    void renderThenPause();
    void renderIsoFlooring() { floorScene().render(); }
    /// Switches the rendering of the move-tile overlay on, and with the next call off again.
    void markMoveGridCoverSceneDirty() { _rendersCover = !_rendersCover; }
    /// The static-hover layer is rendered only at the first pass, and once after each such call.
    void markStaticHoverSceneDirty() { _staticHoverSceneDirty = true; }
    void markFloorSceneAsDirty() { floorScene().invalidateScene(); }
    void markRoadSceneDirty(bool dirty) { roadScene().setInvalidated(dirty); }

    /// Keeps the main layer sorting while the number of its children stays the same.
    void addMovingEntity(IsoMapEntity* entity);
    /// The first entity to move stays listed until `resetMoving`, so that from then on a building
    /// that is moved is sorted too.
    void removeMovingEntity(IsoMapEntity* entity);
    void resetMoving() { scene().currentMovingEntities().clear(); }

    /// These send `PAN`, and the last `ZOOM`, after the view has done its part.
    void pan(double dx, double dy) override;
    void centerOnPt(Pt point, bool isIso = true) override;
    void centerOnIso(const IsoDisplayObject& object) override;
    void zoom(double factor) override;
    /// Pans the cell to the centre, as far as the range of motion allows, and then calls back.
    void tweenScreenToGrid(double gridX, double gridY, Callback onComplete = {},
                           double seconds = 0);
    /// The bounds on the application's screen, with their size multiplied by the zoom.
    Rect stageBounds() const;

    /// Logs the error and sends it.
    void dispatchErrorEvent(IsoErrorEvent event);

protected:
    void init() override;
    /// By default a scene that is sorted by depth.
    virtual Ref<IsoScene> createMainScene();
    virtual Ref<IsoGrid> createGameIsoGrid();
    /// Whether the cell borders are drawn, for debugging.
    virtual bool showsGrid() const { return false; }

    virtual void onMapReady();
    /// For a stage that goes on without a map: centres it and has it update itself.
    void onMapLoadError();

private:
    static constexpr std::size_t LAYER_COUNT = static_cast<std::size_t>(IsoLayer::ROAD_SCENE) + 1;

    void showOnMap(const Ref<IsoGrid>& grid);
    void onEnterFrame() { update(); }

    std::array<Ref<IsoScene>, LAYER_COUNT> _layers;
    Ref<Map> _map;
    Ref<IsoGrid> _gameIsoGrid;
    Ref<IsoGrid> _grid;
    bool _isPaused = false;
    bool _rendersCover = false;
    bool _staticHoverSceneDirty = true;
};

} // namespace tavrenn
