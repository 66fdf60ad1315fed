#pragma once

#include "engine/astar/AStar.h"
#include "engine/astar/IAStarGraph.h"
#include "engine/iso/IsoStageConstants.h"
#include "engine/iso/map/MapEvents.h"
#include "engine/iso/map/Tile.h"
#include "platform/display/Geometry.h"
#include "platform/events/EventDispatcher.h"
#include "platform/value/Xml.h"
#include "services/utils/IDisposable.h"

#include <span>

namespace tavrenn {

class IsoMapEntity;
class IsoStage;
class NorvLoadXML;

/// The switches of the layout export.
struct MapEditor {
    static constexpr bool ENABLED = false;
    static constexpr bool DEBUG = true;
};

/// The playing field: a grid of tiles and the entities that stand on it. One object serves every
/// map that is shown, disposed and laid out again for each.
class Map : public EventDispatcher, public IAStarGraph, public IDisposable {
public:
    /// Longer sides are cut to this.
    static constexpr int MAX_SIDE = 256;

    explicit Map(IsoStage* isoStage);
    ~Map() override;

    /// Makes a new grid from a `Map` element with `width` and `height`, then sends `LOAD_COMPLETE`
    /// and the ready event. Dispose the previous layout first.
    void initializeLayout(Xml layout);
    /// Disposes the map and lays out the file of that id in the folder of the setting "maps_url".
    void load(std::string id);
    /// Takes every entity off, drops the grid, empties the stage and sends `UNLOAD`.
    void dispose() override;
    void removeObjectsAndTileGrids();

    /// In order of addition. Copy the list before walking it with anything that may change it.
    const std::vector<Ref<IsoMapEntity>>& objects() const { return _objects; }
    /// Null does nothing.
    virtual void addObject(Ref<IsoMapEntity> entity, IsoLayer layer = IsoLayer::SCENE);
    /// Takes the entity off the map and the stage; false when it was not on the map.
    virtual bool removeMapObject(IsoMapEntity* entity, bool dispose = true);
    void clearCacheForObjectsAboveInScene();

    /// 0 while there is no layout.
    int gridWidth() const final { return _gridWidth; }
    int gridLength() const final { return _gridLength; }
    /// These keep the tiles that still fit.
    void setGridWidth(int width);
    void setGridLength(int length);

    /// Tile (x, y) has the index x × gridLength + y.
    std::span<Tile> tiles() { return _tiles; }
    int size() const final { return static_cast<int>(_tiles.size()); }
    /// Throws for an index that names no tile.
    Tile& getTile(int index) final { return _tiles.at(index); }
    /// -1 outside the grid.
    int getTileIndex(int x, int y) const {
        const bool inside = x >= 0 && x < _gridWidth && y >= 0 && y < _gridLength;
        return inside ? x * _gridLength + y : -1;
    }
    int getTileIndex(GridPoint cell) const { return getTileIndex(cell.gridX, cell.gridY); }
    Tile* getTileAt(int x, int y) final {
        const int index = getTileIndex(x, y);
        return index < 0 ? nullptr : &_tiles[index];
    }
    Tile* getTileAt(GridPoint cell) { return getTileAt(cell.gridX, cell.gridY); }
    bool isTileWalkable(int x, int y) const final {
        const int index = getTileIndex(x, y);
        return index >= 0 && _tiles[index].isWalkable();
    }
    bool isOnEdge(int x, int y) const;
    /// The nearest cell of the grid.
    GridPoint clamp(GridPoint cell) const;
    /// The search that all walkers on this map share.
    AStar& pathFinder() { return _pathFinder; }

    IsoStage* isoStage() const;
    const std::string& id() const { return _id; }
    const Xml& layout() const { return _layout; }
    /// Where the layout's `Camera` and `Avatar` elements start; 0 without the element.
    int cameraX() const { return coordinateOf("Camera", "x"); }
    int cameraY() const { return coordinateOf("Camera", "y"); }
    int avatarX() const { return coordinateOf("Avatar", "x"); }
    int avatarY() const { return coordinateOf("Avatar", "y"); }
    /// The player's figure; null on a map that has none.
    const Ref<IsoMapEntity>& avatar() const { return _avatar; }
    /// The layout, with the present size.
    Xml toXML() const;
    std::string toString() const;

    /// The cell's origin corner, the top of its diamond.
    static Pt gridToIso(int x, int y) { return GridPoint{x, y}.pt(); }
    static GridPoint isoToGrid(const Pt& iso);
    /// Screen points are in the coordinates of the layers' containers.
    static Point gridToScreen(GridPoint cell) { return isoToScreen(cell.pt()); }
    static Point isoToScreen(const Pt& iso);
    static Pt screenToIso(Point screen);
    static GridPoint screenToGrid(Point screen) { return isoToGrid(screenToIso(screen)); }
    /// Between those and the application's screen, through the current iso stage's pan and zoom.
    static Point screenToStage(Point screen);
    static Point stageToScreen(Point onStage);
    /// The number of steps between two cells when diagonal ones count as one.
    static int getDistance(GridPoint a, GridPoint b);

protected:
    /// Drops the entity list and the grid. Runs before each layout and at the end of `dispose`.
    virtual void initializeTiles();
    /// Sends the ready event.
    virtual void checkMapReady();
    /// A figure for the player, for a map that has one.
    virtual Ref<IsoMapEntity> createAvatar() { return nullptr; }
    /// A listener for the figure's ready event, which puts it on the map.
    void onAvatarReady(const Event& event);

    Ref<IsoMapEntity> _avatar;

private:
    void buildGrid(int width, int length);
    int coordinateOf(std::string_view element, std::string_view axis) const;
    void onLayoutLoaded();
    void onLayoutError();

    Weak<IsoStage> _isoStage;
    std::string _id;
    Xml _layout;
    Ref<NorvLoadXML> _layoutLoader;
    std::vector<Ref<IsoMapEntity>> _objects;
    std::vector<Tile> _tiles;
    int _gridWidth = 0;
    int _gridLength = 0;
    AStar _pathFinder{*this};
};

} // namespace tavrenn
