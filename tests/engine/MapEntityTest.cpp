/*
 * Checks how entities claim the tiles of a map, how the stage orders them by depth, and what is
 * left when they go. Placing an entity sets its cell first and then adds it to the map, which
 * gives it the tiles of its footprint; moving or removing it must release them again. Sorting
 * happens in the frame step, so the depth tests change something, step, and then read the
 * children. Other tests load layouts, bounce and flicker a building, and pan the stage.
 */
#include "engine/MapTest.h"
#include "engine/iso/render/OptimizedIsoScene.h"
#include "engine/lattix/display/IsoGrid.h"
#include "engine/lattix/renderers/DefaultSceneLayoutRenderer.h"
#include "platform/http/Transfer.h"
#include "services/config/MapConfig.h"
#include "services/events/NorvReadyEvent.h"
#include "services/utils/GameLog.h"

#include <algorithm>

namespace tavrenn::test {
namespace {

class Entities : public MapTest {
public:
    auto tilesOwnedBy(const Ref<Block>& block) const {
        return std::ranges::count(map->tiles(), block.get(), &Tile::owner);
    }
};

TEST_F(Entities, ALayoutNumbersItsTilesByColumn) {
    EXPECT_EQ(map->size(), 1024);
    // Tiles are numbered down the columns: 1 * 32 + 5 = 37.
    EXPECT_EQ(map->getTileAt(1, 5)->toString(), "[Tile37: (1, 5)]");
    EXPECT_EQ(map->getTileAt(32, 0), nullptr);
    EXPECT_EQ(map->getTileIndex(-1, 5), -1);
    EXPECT_EQ(Tile::limitGridPoint(-3, 40), (GridPoint{0, 31}));
    EXPECT_EQ(view->gameIsoGrid()->gridSize().rows, 32);

    map->initializeLayout(*Xml::parse(R"(<Map width="wide" height="-4"/>)"));
    EXPECT_EQ(map->size(), 0);
}

TEST_F(Entities, ALayoutFileThatCannotBeHadIsReported) {
    MapConfig::getInstance().populate({{"maps_url", "/assets/maps/"}});
    EventCount errors(*map, MapLoadEvent::LAYOUT_LOAD_ERROR);
    for (const char* id : {"missing", "../database.local"}) {
        map->load(id);
        // take empties the counter, so the second id needs an error of its own to end the wait.
        EXPECT_TRUE(runUntil([&] { return errors.take() == 1; })) << id;
    }
}

TEST_F(Entities, ALayoutFileIsLoadedFromBesideTheMapPicturesAndWrittenBack) {
    // The id takes the place of $ and the extension turns into xml, so "isle" asks for
    // /maps/isle.xml. The route has to be in place before load is called.
    MapConfig::getInstance().populate({{"maps_url", "/maps/$.jpg"}});
    Transfers::instance().route("/maps/isle.xml", [](const HttpRequest&) {
        return RoutedReply{.body =
                               R"(<Map title="Isle" width="4" height="3"><Camera x="7"/></Map>)"};
    });
    map->load("isle");
    ASSERT_TRUE(runUntil([&] { return map->size() == 12; }));
    EXPECT_EQ(map->cameraX(), 7);

    // The new width must show in the written file, while the title and the Camera element come
    // through from the loaded one.
    map->setGridWidth(6);
    const Xml written = map->toXML();
    EXPECT_EQ(written.attribute("title"), "Isle");
    EXPECT_EQ(written.attribute("width"), "6");
    EXPECT_NE(written.child("Camera"), nullptr);
}

TEST_F(Entities, OwnTheirWholeFootprintButBlockOnlyItsCore) {
    struct Case {
        int width;
        int length;
        Cells blocked;
    };
    // The listed cells are the ones that can't be walked on; the rest of the footprint stays
    // walkable but not buildable. A 4 × 4 block keeps its middle four cells shut, a 6 × 6 block
    // none.
    const Case cases[] = {{2, 2, {{10, 10}}},
                          {2, 3, {{10, 10}}},
                          {3, 2, {{11, 11}}},
                          {4, 4, {{11, 11}, {11, 12}, {12, 11}, {12, 12}}},
                          {6, 6, {}}};
    for (const auto& [width, length, blocked] : cases) {
        const auto block = place<Block>({10, 10}, width, length);
        EXPECT_EQ(blockedCells(), blocked);
        EXPECT_EQ(tilesOwnedBy(block), width * length);
        EXPECT_EQ(map->getTileAt(10, 11)->walkWeight(), 1);
        EXPECT_FALSE(map->getTileAt(10, 11)->isBuildable());

        // The next case uses the same cells, so they must be free again before it is placed.
        map->removeMapObject(block.get());
        EXPECT_EQ(blockedCells(), Cells());
        EXPECT_EQ(tilesOwnedBy(block), 0);
    }
}

TEST_F(Entities, TakeTheirTilesAlongWhenMoved) {
    const auto block = place<Block>({5, 5}, 3, 3);
    Cells announced;
    block->addEventListener(IsoMapEntityMoveEvent::MOVE, map.get(),
                            [&](const IsoMapEntityMoveEvent& event) {
                                announced = {event.oldGridPoint, event.newGridPoint};
                            });
    block->moveToGrid(6, 5);
    EXPECT_EQ(announced, (Cells{{5, 5}, {6, 5}}));
    EXPECT_EQ(blockedCells(), (Cells{{7, 6}}));
    EXPECT_EQ(map->getTileAt(5, 6)->owner(), nullptr);

    // Of the 3 × 3 footprint just {30, 31} and {31, 31} lie inside the map. At column 201 none do,
    // yet the entity keeps its position: 201 * 32 = 6432.
    block->moveToGrid(30, 31);
    EXPECT_EQ(tilesOwnedBy(block), 2);
    block->moveToGrid(201, 3);
    EXPECT_EQ(tilesOwnedBy(block), 0);
    EXPECT_EQ(block->isoPosition(), (Pt{6432, 96, 0}));
}

TEST_F(Entities, NeverChangeTheTilesOfAnother) {
    std::string logged;
    GameLog::setConsole([&](GameLog::Level, const std::string& line) { logged += line; });
    const auto wall = placeWall({4, 4});
    const auto twin = place<Block>({4, 4}, 1, 1, Block::Kind::Wall, "Twin");
    // The console callback refers to the local string, so it is taken out before the test ends.
    // Tile 132 is 4 * 32 + 4.
    GameLog::setConsole({});
    EXPECT_EQ(logged, "Error::Twin can't take ownership over tile [Tile132: (4, 4)] because it is "
                      "already owned by Block");

    const auto stone = place<Block>({4, 4}, 1, 1, Block::Kind::GraveStone);
    const auto flyer = place<Walker>({4, 4});
    flyer->stop();
    for (const Ref<IsoMapEntity>& guest : std::vector<Ref<IsoMapEntity>>{twin, stone, flyer}) {
        // The twin was refused the tile, the gravestone can't own one and the walker merely stands
        // there, so removing them must leave the wall's claim as it was.
        map->removeMapObject(guest.get());
    }
    EXPECT_EQ(blockedCells(), (Cells{{4, 4}}));
    EXPECT_EQ(tilesOwnedBy(wall), 1);

    wall->clearTiles();
    EXPECT_EQ(blockedCells(), Cells());
}

TEST_F(Entities, ALineOfWallsGoesStraightOnAndThenTurns) {
    const Tile& tile = *map->getTileAt(5, 5);
    const Tile* previous = map->getTileAt(5, 4);
    placeWall({5, 4});
    EXPECT_EQ(tile.getStretchNeighbour(previous), map->getTileAt(5, 6));
    // Coming from {5, 4}, the line would go on to {5, 6}. With walls there and at {6, 5}, it turns
    // to {4, 5}, and an ordinary building on that cell doesn't change the answer.
    placeWall({5, 6});
    placeWall({6, 5});
    EXPECT_EQ(tile.getStretchNeighbour(previous), map->getTileAt(4, 5));
    place<Block>({4, 5}, 1, 1);
    EXPECT_EQ(tile.getStretchNeighbour(previous), map->getTileAt(4, 5));
}

TEST_F(Entities, DepthKeysAreExact) {
    // Both cells have column + row = 22 and so the same height on screen. The keys still differ,
    // by 128, which puts the larger column in front.
    EXPECT_EQ(place<Block>({10, 12}, 3, 3)->sceneIndex(), 558736);
    EXPECT_EQ(place<Block>({12, 10}, 3, 3)->sceneIndex(), 558864);
    EXPECT_EQ(place<Block>({0, 0}, 1, 1)->sceneIndex(), 22000);
    EXPECT_EQ(place<Block>({0, 3}, 1, 1)->sceneIndex(), 89103);
}

TEST_F(Entities, AreSortedByDepthUnderEffects) {
    const auto front = placeWall({9, 9});
    // The effect is put straight into the display container and is no child of the scene, so
    // sorting must leave it on top of the entities although it was added second.
    const auto effect = view->scene().container()->addNew<Sprite>();
    const auto back = placeWall({1, 1});
    const auto middle = placeWall({5, 5});
    step();
    EXPECT_EQ(view->scene().children(), (Node::Children{back, middle, front}));
    EXPECT_EQ(view->scene().container()->children(),
              (std::vector<Ref<DisplayObject>>{back->container(), middle->container(),
                                               front->container(), effect}));

    view->scene().setLayoutRenderer(std::make_shared<IsoSquareRenderer>());
    back->moveToGrid(7, 7);
    step();
    EXPECT_EQ(view->scene().children(), (Node::Children{middle, back, front}));
}

TEST_F(Entities, AMoveIsSortedOnlyOnceSomethingHasBeenListedAsMoving) {
    const auto first = placeWall({1, 1});
    const auto second = placeWall({5, 5});
    step();
    first->moveToGrid(9, 9);
    step();
    EXPECT_EQ(first->depth(), 0);

    view->addMovingEntity(second.get());
    view->addMovingEntity(first.get());
    // One entry is still held after both removals, and that is enough for the next step to sort
    // the move to {8, 8}.
    view->removeMovingEntity(second.get());
    view->removeMovingEntity(first.get());
    EXPECT_EQ(view->scene().currentMovingEntities().size(), 1U);
    first->moveToGrid(8, 8);
    step();
    EXPECT_EQ(first->depth(), 1);
}

TEST_F(Entities, AnUnchangedSceneIsNotSorted) {
    struct CountingSort : DefaultSceneLayoutRenderer {
        void renderScene(IsoScene& /*scene*/) override { ++runs; }
        int runs = 0;
    };
    const auto sort = std::make_shared<CountingSort>();
    view->scene().setLayoutRenderer(sort);
    // Being listed as moving isn't enough to sort again: ten steps without a change give a single
    // run.
    view->addMovingEntity(placeWall({1, 1}).get());
    step(10);
    EXPECT_EQ(sort->runs, 1);
}

TEST_F(Entities, ADraggedPurchaseCanBeTakenOffTheHoverLayer) {
    const auto purchase = make<Block>(3, 3);
    view->addObject(purchase, IsoLayer::MOVABLE_HOVER_SCENE);
    // The background part lives in the floor scene while the entity is in the hover scene, so
    // removal has to clear both.
    EXPECT_EQ(purchase->bgContainer()->parent(), view->floorScene().container().get());
    view->removeObject(purchase);
    EXPECT_TRUE(purchase->isDisposed());
    EXPECT_EQ(view->movableHoverScene().numChildren(), 0);
    EXPECT_EQ(view->floorScene().container()->numChildren(), 0);
}

TEST_F(Entities, DeselectingInMidBounceLandsTheBuilding) {
    const auto block = place<Block>({3, 3}, 3, 3);
    const Sprite& images = *block->spritesContainer();
    for (int tap = 0; tap < 2; ++tap) {
        block->onClick();
        block->flicker(true);
        run(200);
        EXPECT_LT(images.y(), -4);
        EXPECT_LT(images.alpha(), 1);
        // No frame runs between this call and the checks, so height and opacity must be reset at
        // once. The second tap shows that the bounce can start afresh.
        block->unClick();
        EXPECT_EQ(images.y(), 0);
        EXPECT_EQ(images.alpha(), 1);
    }
}

TEST_F(Entities, AKeyWithoutArtIsReadyAllTheSame) {
    const auto block = make<Block>(4, 4);
    // The listener is added after the entity was made and no frame follows, so READY has to reach
    // a latecomer immediately.
    EventCount ready(*block, NorvReadyEvent::READY);
    EXPECT_EQ(ready.take(), 1);
    EXPECT_DOUBLE_EQ(block->displayObject()->y(), 22.4 * 4);
    EXPECT_EQ(block->width(), 64);
}

TEST_F(Entities, OnlyWhatIsInFrontAndHidesMoreThanASliverIsAbove) {
    const auto figure = [this](GridPoint cell) {
        const auto walker = place<Walker>(cell);
        const auto picture = make<Shape>();
        picture->graphics().beginFill(0).drawRect(-40, -80, 80, 80).endFill();
        walker->setSprites({picture});
        return walker;
    };
    // The pictures are 80 × 80. The one at {6, 6} sits 44.8 lower than the one at {5, 5} and
    // overlaps it by 80 × 35.2; the one at {7, 5} is also 64 to the right and overlaps by 16 ×
    // 35.2, too little to count. {6, 6} isn't above {7, 5}, whose larger column puts it in front.
    const auto behind = figure({5, 5});
    const auto inFront = figure({6, 6});
    const auto aside = figure({7, 5});
    step();
    EXPECT_EQ(behind->getObjectsAboveInScene(), (std::vector<Ref<IsoMapEntity>>{inFront}));
    EXPECT_TRUE(aside->getObjectsAboveInScene().empty());
}

TEST_F(Entities, AMapSwitchLeavesNothingBehind) {
    const auto fillAndSwitch = [this] {
        place<Block>({3, 3}, 3, 3)->flicker(true);
        place<Walker>({0, 0})->walkToGrid(20, 20);
        step(5);
        layOut(32);
        step(2);
        return Object::liveCount();
    };
    // The baseline is taken after one full round, so objects that are created once and then kept
    // don't count as left behind.
    const std::size_t afterFirst = fillAndSwitch();
    EXPECT_EQ(fillAndSwitch(), afterFirst);
    EXPECT_EQ(view->scene().numChildren(), 0);
}

TEST_F(Entities, TheStagePansToACellAndThenCallsBack) {
    view->mainContainer()->setPosition(300, -512);
    bool arrived = false;
    view->tweenScreenToGrid(
        25, 15, [&] { arrived = true; }, 2);
    // The pan lasts 2 seconds: still under way after 1, finished after 2.1.
    run(SECOND);
    EXPECT_FALSE(arrived);
    run(1.1 * SECOND);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(Map::screenToStage(Map::gridToScreen({25, 15})), stage().area().centre());
}

} // namespace
} // namespace tavrenn::test
