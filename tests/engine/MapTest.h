#pragma once

#include "engine/iso/IsoStage.h"
#include "engine/iso/entities/IsoCharacter.h"
#include "engine/iso/entities/IsoStaticEntity.h"
#include "engine/iso/map/Map.h"
#include "engine/iso/render/SpriteSheetRenderManager.h"
#include "platform/time/Loop.h"
#include "services/proxy/GameSession.h"
#include "support/StageTest.h"

#include <ostream>

namespace tavrenn {

inline void PrintTo(GridPoint cell, std::ostream* out) {
    *out << cell.toString();
}

} // namespace tavrenn

namespace tavrenn::test {

using Cells = std::vector<GridPoint>;

/// Stands in for the game's building views.
class Block : public IsoStaticEntity {
public:
    enum class Kind { Building, Wall, GraveStone };

    Block(int width, int length, Kind kind = Kind::Building, std::string key = "Block")
        : IsoStaticEntity(std::move(key)), _kind(kind) {
        setGridWidth(width);
        setGridLength(length);
        setWalkWeight(1);
    }

    bool isWalkable() const override { return _kind == Kind::GraveStone; }
    bool isWall() const override { return _kind == Kind::Wall; }
    bool canOwnTiles() const override { return _kind != Kind::GraveStone; }

private:
    Kind _kind;
};

/// Stands in for the game's troops.
class Walker : public IsoCharacter {
public:
    using IsoCharacter::fnishedRealPath;
    using IsoCharacter::preGetWalkGridPath;
    using IsoCharacter::realWalkGridPath;
    using IsoCharacter::useSpriteSheet;
};

/// An iso stage that updates at every frame and shows an empty 32 × 32 map.
class MapTest : public StageTest {
public:
    MapTest() {
        GameSession::activeSession().cdnUrl = "/assets/";
        stage().addChild(view);
        view->setMap(map);
        layOut(32);
        SpriteSheetRenderManager::instance().start();
        addFrameListener(view.get(), &IsoStage::forceUpdate);
    }

    void layOut(int side) {
        const std::string cells = std::to_string(side);
        map->dispose();
        map->initializeLayout({.name = "Map", .attributes = {{"width", cells}, {"height", cells}}});
    }

    template <class Entity, class... Args>
    Ref<Entity> place(GridPoint cell, Args... args) {
        auto entity = make<Entity>(args...);
        entity->setGridPoint(cell);
        map->addObject(entity);
        return entity;
    }

    Ref<Block> placeWall(GridPoint cell) { return place<Block>(cell, 1, 1, Block::Kind::Wall); }

    /// The cells of a path; the mark of a search that was cut short reads as the unset cell.
    Cells cellsOf(const TilePath& path) const {
        Cells cells;
        for (const int index : path) {
            cells.push_back(index < 0 ? GridPoint() : map->getTile(index).gridPoint());
        }
        return cells;
    }

    Cells blockedCells() const {
        Cells cells;
        for (const Tile& tile : map->tiles()) {
            if (!tile.isWalkable()) {
                cells.push_back(tile.gridPoint());
            }
        }
        return cells;
    }

    Ref<IsoStage> view = make<IsoStage>();
    Ref<Map> map = make<Map>(view.get());
};

/// Counts the events of one type for as long as it lives.
class EventCount {
public:
    template <class E>
    EventCount(EventDispatcher& source, EventType<E> type) {
        source.addEventListener(type, _owner.get(), [this] { ++_count; });
    }

    /// The number of events since the last call.
    int take() { return std::exchange(_count, 0); }

private:
    Ref<Object> _owner = make<EventDispatcher>();
    int _count = 0;
};

} // namespace tavrenn::test
