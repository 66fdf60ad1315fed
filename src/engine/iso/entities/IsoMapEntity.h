#pragma once

#include "engine/iso/Direction.h"
#include "engine/iso/IsoStageConstants.h"
#include "engine/iso/entities/EntityEvents.h"
#include "engine/lattix/display/IsoSprite.h"
#include "services/utils/IDisposable.h"

namespace tavrenn {

class IsoStage;
class Map;
class Tile;
struct MouseEvent;

/// Anything that stands on the map: it has a cell, a footprint whose tiles it owns, and a depth.
/// A kind sets its footprint in its constructor and calls its base's `init()` from its own.
class IsoMapEntity : public IsoSprite, public IDisposable {
public:
    /// A cell of the footprint, counted from its origin.
    using CellOffset = GridPoint;

    explicit IsoMapEntity(std::string cacheKey = {});
    ~IsoMapEntity() override;

    /// The key of the entity's art. Setting it reloads nothing.
    const std::string& cacheKey() const { return _cacheKey; }
    void setCacheKey(std::string key) { _cacheKey = std::move(key); }
    /// Whether the key contains the text.
    bool isType(std::string_view text) const;
    virtual std::string toString() const;

    /// What the engine needs to know about the game's kinds of entity.
    virtual bool isBuildable() const { return true; }
    virtual bool isDrivable() const { return false; }
    /// When false, the core cells of the footprint are closed to walkers.
    virtual bool isWalkable() const { return true; }
    /// False for what only lies on its cells, such as a grave stone.
    virtual bool canOwnTiles() const { return true; }
    virtual bool isWall() const { return false; }
    /// The battle disposes its units itself: clearing the map only takes them off.
    virtual bool isBattleUnit() const { return false; }
    /// Kept for reuse: the stage never disposes it.
    virtual bool isPooled() const { return false; }

    /// The footprint's origin, its cell of smallest x and y; (-1, -1) until it is placed.
    GridPoint gridPoint() const { return _gridPoint; }
    int gridX() const { return _gridPoint.gridX; }
    int gridY() const { return _gridPoint.gridY; }
    /// Puts the entity on a cell at once, with its tiles and its ground picture.
    virtual void setGridPoint(GridPoint cell);
    virtual void moveToGrid(int x, int y) { setGridPoint({x, y}); }
    /// These only store the number: nothing moves and no tile is taken.
    void setGridX(int x);
    void setGridY(int y);

    /// The footprint in cells along x and y. Setting it takes no tiles.
    int gridWidth() const { return _gridWidth; }
    int gridLength() const { return _gridLength; }
    void setGridWidth(int cells) { _gridWidth = cells; }
    void setGridLength(int cells) { _gridLength = cells; }
    bool hitTestGridPoint(GridPoint cell) const;
    /// Whether the cell under a point of the application's screen is part of the footprint.
    bool isInMyTiles(Point onStage) const;

    /// The tiles that the footprint covered when it was last taken, owned or not.
    std::vector<Tile*> tiles() const;
    /// The cells that an unwalkable entity closes; empty until it has been on a map.
    const std::vector<CellOffset>& certainTiles() const { return _certainTiles; }
    /// What its tiles' walk weight becomes.
    int walkWeight() const { return _walkWeight; }
    /// On a map, lets go of the held tiles and takes those under the footprint.
    void initTiles();
    /// Frees and opens the held tiles, except those that another entity owns.
    void clearTiles();

    /// Null before it joins a map and after its disposal. Leaving the map does not clear it.
    Map* map() const;
    /// Null is ignored.
    void setMap(Map* map);
    /// Called by the map when it lets the entity go.
    virtual void onRemovedFromMap() {}
    IsoStage* isoStage() const;
    virtual void setIsoStage(IsoStage* stage);
    /// The layer that it was last put into.
    IsoLayer scene() const { return _scene; }
    void setScene(IsoLayer layer);

    int sceneIndex() const final;

    /// The three containers are never null, not even after disposal. This one holds the images.
    const Ref<Sprite>& spritesContainer() const { return _spritesContainer; }
    /// The footprint's outline, below the images.
    const Ref<Sprite>& moveGridContainer() const { return _moveGridContainer; }
    /// The ground picture. It lies in the floor layer, under everything that stands.
    const Ref<Sprite>& bgContainer() const { return _bgContainer; }
    void updateBgXY(Point screen) { _bgContainer->setPosition(screen); }
    /// Makes the looks the only children of the sprites container, at once.
    void setSprites(std::vector<Look> looks) override;
    /// The main image; may be null.
    const Ref<DisplayObject>& displayObject() const { return _displayObject; }
    void setDisplayObject(Ref<DisplayObject> image) { _displayObject = std::move(image); }
    /// The size of the art in screen pixels.
    double assetX() const { return _assetX; }
    double assetY() const { return _assetY; }
    void setAssetX(double width) { _assetX = width; }
    void setAssetY(double height) { _assetY = height; }

    virtual Direction direction() const { return _direction; }
    virtual void setDirection(Direction direction);
    /// Half transparent while the player drags it.
    bool isBeingMoved() const { return _isBeingMoved; }
    virtual void setBeingMoved(bool moved);
    /// The images are half transparent while it waits for work.
    bool inWorkOrder() const { return _inWorkOrder; }
    void setInWorkOrder(bool waiting);

    bool mouseEnabled() const { return _spritesContainer->mouseEnabled(); }
    void setMouseEvents(bool enabled);
    /// A tap, or with null a selection made by the game: bounces the images.
    virtual void onClick(const MouseEvent* event = nullptr);
    /// The end of the selection: stops the flicker and hides the outline.
    virtual void unClick();
    /// Pulses the images between full and half opacity.
    void flicker(bool on);
    /// Whether the pointer is within the main image's bounds.
    bool isOverMyContent() const;
    bool isInViewableArea() const;

    /// The screen point of the footprint's middle.
    Pt centerPoint() const;
    /// Where the entity shows and how tall, going by the stage's `currentPt` and zoom.
    double currentScreenX() const { return currentScreenPoint().x; }
    double currentScreenY() const { return currentScreenPoint().y; }
    double currentScreenHeight() const;

    /// The entities drawn over this one that hide more than a sliver of it. Costly, and so cached.
    virtual std::vector<Ref<IsoMapEntity>> getObjectsAboveInScene();
    virtual void clearCacheForObjectsAboveInScene() { _objectsAbove.reset(); }

    /// Frees the tiles and takes down the pictures. The map and the stage do the taking off.
    void dispose() override;
    bool isDisposed() const { return _isDisposed; }

protected:
    void init() override;
    /// These run the first time that the entity joins a map and a stage, before any listener.
    virtual void onAddedToMap() {}
    virtual void onAddedToIsoStage() {}
    /// Has those two run again the next time.
    void registListeners() { _awaitsMap = _awaitsStage = true; }

    void setWalkWeight(int weight) { _walkWeight = weight; }
    /// Replaces the core cells that follow from the footprint's width.
    void setCertainTiles(std::vector<CellOffset> cells) { _certainTiles = std::move(cells); }
    virtual void setMapTileOwnership();
    /// Opens the whole footprint, or closes its core cells; tiles of other owners stay as they are.
    virtual void setWalkAble(bool walkable);
    /// Records the cell that a walker has come to.
    void storeGridPoint(GridPoint cell) { _gridPoint = cell; }
    /// Changes the facing without telling anybody.
    void storeDirection(Direction direction) { _direction = direction; }
    virtual std::vector<Weak<IsoMapEntity>> calculateObjectsAboveInScene() const;

private:
    /// Logs a cell that lies absurdly far out, naming the operation that met it.
    bool checkGridPoint(std::string_view operation) const;
    std::string describeInvalidGridPoint(std::string_view operation) const;
    void claim(Tile& tile);
    /// The tile, if there is one and it is this entity's or nobody's.
    Tile* changeableTileAt(GridPoint cell) const;
    void doflicker();
    Point currentScreenPoint() const;

    GridPoint _gridPoint;
    int _gridWidth = 0;
    int _gridLength = 0;
    int _walkWeight = 0;
    std::string _cacheKey;
    Weak<Map> _map;
    Weak<IsoStage> _isoStage;
    IsoLayer _scene = IsoLayer::SCENE;
    std::vector<GridPoint> _heldCells;
    std::vector<CellOffset> _certainTiles;
    std::optional<std::vector<Weak<IsoMapEntity>>> _objectsAbove;

    Ref<Sprite> _spritesContainer = make<Sprite>();
    Ref<Sprite> _moveGridContainer = make<Sprite>();
    Ref<Sprite> _bgContainer = make<Sprite>();
    Ref<DisplayObject> _displayObject;
    double _assetX = 0;
    double _assetY = 0;

    Direction _direction = Direction::SOUTH_EAST;
    bool _awaitsMap = true;
    bool _awaitsStage = true;
    bool _isBeingMoved = false;
    bool _inWorkOrder = false;
    bool _isBouncing = false;
    bool _isFlickering = false;
    bool _isDisposed = false;
};

} // namespace tavrenn
