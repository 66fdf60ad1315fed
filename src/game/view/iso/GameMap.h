#pragma once

#include "engine/iso/map/Map.h"

#include <string_view>

namespace tavrenn {

class GameIsoPlayerGarbage;
class GameIsoPlayerGraveStone;
class GameIsoPlayerWall;
class GameWorldBackGround;
class IsoBuilding;
class PlayerBuilding;

/// The one map, laid out anew for every base that is shown. It keeps the views by kind, and knows
/// where a building fits and where troops may not be dropped.
class GameMap : public Map {
public:
    using Buildings = std::vector<Ref<IsoBuilding>>;
    using Walls = std::vector<Ref<GameIsoPlayerWall>>;
    using Garbages = std::vector<Ref<GameIsoPlayerGarbage>>;

    using Map::Map;
    static GameMap& instance();

    void addObject(Ref<IsoMapEntity> entity, IsoLayer layer = IsoLayer::SCENE) override;
    bool removeMapObject(IsoMapEntity* entity, bool dispose = true) override;
    void dispose() override;

    /// In order of addition. Copy a list before walking it with anything that may remove a view.
    /// Buildings are all but walls and garbage; ruins stay among them.
    const Buildings& buildings() const { return _buildings; }
    const Walls& wallProps() const { return _wallProps; }
    const Garbages& garbages() const { return _garbages; }

    /// Searches the buildings and then the garbage, but not the walls. Null when there is none.
    Ref<IsoBuilding> getBuildingById(int dataid) const;
    /// Every building for the empty id.
    Buildings getBuildingByItemId(std::string_view itemid = {}) const;
    Garbages getGarbageByItemId(std::string_view itemid) const;
    /// Props are never put on the map.
    static Buildings getPropByItemId(std::string_view /*itemid*/) { return {}; }
    void updateBuildingByTempId(int dataid, Ref<PlayerBuilding> model) const;

    /// The building, wall or garbage that stands on a cell, or null.
    Ref<IsoBuilding> buildingAt(GridPoint cell);
    /// The cell under a point of the application's stage. It may lie off the map.
    static GridPoint cellAt(Point stagePoint);

    /// A cell near the middle of the screen at which a block of that size is free.
    static GridPoint getIdleGridPoint(int width, int length);
    /// Whether the building fits with its origin at that cell. Shows its outline, in red if not.
    bool checkPlaceCollision(IsoBuilding& building, GridPoint to);

    /// The tiles in and round the walls and buildings, traps apart, which are marked `invalid`.
    /// Without `reset`, a list that has been made is not made again.
    const std::vector<Tile*>& getInvalidtiles(bool reset = true);
    void presaveinvadingGp(const IsoBuilding& building, int mark = 1);

    /// Removes them all, each with its reward, and tells the server.
    void clearAllGraveStone();

    /// Lays the world's picture under the map, once.
    void createPlayerMapLayout();
    static void hideBuildingAreaBorder();
    /// The layout, cut down to the occupied cells while the map editor is on.
    Xml toTrimXML() const;

protected:
    void initializeTiles() override;
    Ref<IsoMapEntity> createAvatar() override;

private:
    void forgetViews();
    bool isBlockUnowned(GridPoint origin, int width, int length);

    Buildings _buildings;
    Walls _wallProps;
    Garbages _garbages;
    std::vector<Ref<GameIsoPlayerGraveStone>> _graveStones;
    std::vector<Tile*> _invalidTiles;
    Ref<GameWorldBackGround> _gameWorldBack;
};

/// Connects the commands' `ICommandMap` to the map and its views.
void connectCommandMap();

} // namespace tavrenn
