/*
 * Exercises the home map through taps and drags: selecting, moving, harvesting, upgrading and
 * clearing buildings, together with the overlays that belong to them. Most tests first edit the
 * server's account, then find a building's model by name and its view through viewOf, and compare
 * what is shown with what the server has stored. The selection is shared state held by
 * DisplayObjectMouseController, so the sequence of taps matters: a second tap on a selected
 * building deselects it. The last tests turn to plundering an opponent's storage, a menu button
 * and the aim of towers.
 */
#include "game/arm/IArm.h"
#include "game/model/PlayerContainerEntity.h"
#include "game/view/components/IconBubble.h"
#include "game/view/context/BuildingProgressBars.h"
#include "game/view/context/ContextMenu.h"
#include "game/view/context/HarvestParticles.h"
#include "game/view/iso/DisplayObjectMouseController.h"
#include "game/view/iso/GameIsoGrid.h"
#include "game/view/iso/GameIsoPlayerDefenceBuilding.h"
#include "game/view/iso/GameIsoPlayerOutputBuilding.h"
#include "game/view/iso/GameIsoPlayerWall.h"
#include "game/view/iso/GameIsoPlayerWorkerBuilding.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/GameMap.h"
#include "play/Battle.h"

namespace tavrenn::test {
namespace {

using testing::Contains;
using testing::Not;

constexpr char ARROW_TOWER_ID[] = "240002";
constexpr char WALL_ID[] = "260001";
constexpr GridPoint FREE_GROUND{23, 9};

// A weapon that carries nothing but its damage, so that onAttacked() can be called directly with a
// chosen strength. Its fire() does nothing and does not run the callback.
struct Blow : IArm {
    explicit Blow(int size) : damage(size) {}

    void fire(Point, IsoMapEntity&, IsoMapEntity&, int, Callback) override {}
    std::string_view type() const override { return "blow"; }
    bool isActive() const override { return false; }
    int hurtValue() const override { return damage; }
    void destroy() override {}

    int damage;
};

class HomeMap : public Play {
public:
    // Gives null when nothing is selected. Tests compare the pointer with the address of a view,
    // so identity counts and not equality.
    static IsoBuilding* selected() {
        return DisplayObjectMouseController::getInstance().lastSelectedIsoBuilding().get();
    }

    template <class View>
    static View& view(std::string_view key, int nth = 0) {
        // A cast to a reference throws if the view is of another class, which fails the test at
        // this point instead of handing on a null.
        return dynamic_cast<View&>(viewOf(building(key, nth)));
    }

    void addBuilding(const std::string& itemid, gateway::Cell cell, int level = 1) {
        editAccount([&](gateway::Account& account) { account.base.add(itemid, cell, level); });
    }

    // The building must not be selected beforehand, since the tap in here would then deselect it
    // and the upgrade button would be missing.
    void upgrade(std::string_view key) {
        tapBuilding(key);
        tapButton("upgrade");
        tapButton("confirm");
    }

    void fillMines() {
        // Sets a known stock of 1000 each before the hour of production, so any harvest shows as
        // more than 1000.
        editAccount([](gateway::Account& account) { account.coin = account.oil = 1000; });
        passTime(HOUR);
    }
};

TEST_F(HomeMap, TapsSelectSwitchAndDeselect) {
    tapBuilding("Senate");
    run(SECOND);
    EXPECT_EQ(selected(), &viewOf(building("Senate")));
    EXPECT_THAT(shownTexts(), Contains(text("Senate_Name")));
    EXPECT_THAT(shownTexts(), Contains("Level 1"));

    tapBuilding("Mortar");
    EXPECT_EQ(selected(), &viewOf(building("Mortar")));
    // Under the tower's own picture.
    EXPECT_EQ(viewOf(building("Mortar")).container()->getChildAt(0)->name(), "defenceArea");

    tapBuilding("Mortar");
    EXPECT_FALSE(selected());
    EXPECT_FALSE(find("defenceArea"));

    tapBuilding("Senate");
    tapCell(FREE_GROUND);
    // The menu and the name need a moment to go before the shown texts are read.
    run(SECOND);
    EXPECT_FALSE(selected());
    EXPECT_FALSE(find("upgrade"));
    EXPECT_THAT(shownTexts(), Not(Contains("Level 1")));
}

TEST_F(HomeMap, APointerThatStraysPansInsteadOfTapping) {
    // The offsets are (11, 10), adding up to 21, and (10, 10), adding up to 20: the first pans,
    // the second still counts as a tap. The pan moves the map, so the hall's place is read anew in
    // each pass.
    for (const auto& [stray, isTap] : {std::pair{21.0, false}, std::pair{20.0, true}}) {
        const Point hall = pointOf(viewOf(building("Senate")));
        drag(hall, hall + Point{stray - 10, 10});
        EXPECT_EQ(selected() != nullptr, isTap) << stray;
    }
}

TEST_F(HomeMap, ATapLandsOnThePictureInFrontNotOnTheGroundBehindIt) {
    addBuilding(ARROW_TOWER_ID, {17, 17});
    const IsoBuilding& tower = viewOf(building("ArrowTower"));
    const Point deck = pointOf(GridPoint{16, 16}) + Point{0, 15};
    // Proves that the ground under this point belongs to the hall, so choosing the tower can only
    // come from its picture standing in front.
    ASSERT_EQ(GameMap::instance().buildingAt(GameMap::cellAt(deck)).get(),
              &viewOf(building("Senate")));
    tap(deck);
    EXPECT_EQ(selected(), &tower);
}

TEST_F(HomeMap, OnlyASelectedBuildingIsDraggedAndGarbageNever) {
    const PlayerBuilding& hall = building("Senate");
    // Without a selection the same gesture leaves the hall where it is.
    dragBuilding(hall, FREE_GROUND);
    EXPECT_EQ(viewOf(hall).shownCell(), (GridPoint{14, 14}));

    tapBuilding(hall);
    dragBuilding(hall, FREE_GROUND);
    EXPECT_EQ(GameMap::instance().buildingAt(FREE_GROUND).get(), &viewOf(hall));
    EXPECT_FALSE(GameMap::instance().buildingAt({14, 14}));
    EXPECT_EQ(account().base.find(hall.dataid())->cell, (gateway::Cell{23, 9}));

    const IsoBuilding& tree = *GameMap::instance().buildingAt({7, 7});
    tapBuilding(*tree.model());
    // The hall has left this cell, as checked above, so the tree stays put because it is garbage
    // and not because the ground is taken.
    dragBuilding(*tree.model(), {14, 14});
    EXPECT_EQ(tree.shownCell(), (GridPoint{7, 7}));
}

TEST_F(HomeMap, TheMapStaysStillWhileABuildingIsDragged) {
    const PlayerBuilding& hall = building("Senate");
    tapBuilding(hall);
    const Sprite& view = *GameIsoStage::instance().mainContainer();
    // A copy, whereas the container is held by reference and so shows its position at the end of
    // the drag.
    const Point before = view.position();
    const Point grip = pointOf(viewOf(hall)) + Point{0, 6};
    const Point travel = pointOf(FREE_GROUND) - pointOf(viewOf(hall).shownCell());
    press(grip);
    // The first step is short enough to be a tap still, the second is past that limit, and the
    // third makes the journey. Each stage could set the map moving if the drag were taken for a
    // pan.
    for (const Point step : {Point{12, 4}, Point{24, 5}, travel + Point{24, 5}}) {
        moveTo(grip + step);
    }
    release(grip + travel + Point{24, 5});
    settle();
    EXPECT_EQ(viewOf(hall).gridPoint(), FREE_GROUND);
    EXPECT_EQ(view.position(), before);
}

TEST_F(HomeMap, ABuildingLetGoOverAButtonLandsThereAndStopsFollowingThePointer) {
    const PlayerBuilding& hall = building("Senate");
    tapBuilding(hall);
    const Point grip = pointOf(viewOf(hall)) + Point{0, 6};
    const Point shop = centreOf(*find("shop"));
    press(grip);
    moveTo(grip + Point{24, 5});
    moveTo(shop);
    release(shop);
    settle();
    // Where the hall lands depends on what lies under the button, so the cell is read rather than
    // given. It must differ from the start, and the server must have stored the same one.
    const GridPoint dropped = viewOf(hall).shownCell();
    ASSERT_NE(dropped, (GridPoint{14, 14}));
    EXPECT_EQ(account().base.find(hall.dataid())->cell,
              (gateway::Cell{dropped.gridX, dropped.gridY}));

    // Still following, it would go where the pointer goes, and the next release to reach the map,
    // even under a window, would put it down there.
    moveTo(pointOf(FREE_GROUND));
    tapButton("attack");
    EXPECT_EQ(viewOf(hall).shownCell(), dropped);
    EXPECT_EQ(GameMap::instance().buildingAt(dropped).get(), &viewOf(hall));
}

TEST_F(HomeMap, SoldiersGoAndReturnWithTheirTower) {
    addBuilding(ARROW_TOWER_ID, {23, 9}, 3);
    auto& tower = view<GameIsoPlayerDefenceBuilding>("ArrowTower");
    const IsoScene& decks = GameIsoStage::instance().layer(IsoLayer::TOWER_DEFENCE_SCENE);
    // The soldiers are drawn in a layer of their own and not inside the tower's view, so they have
    // to be removed and put back separately.
    EXPECT_EQ(decks.numChildren(), 2);

    tapBuilding("ArrowTower");
    // The hall stands here, so the tower stays lifted and its soldiers are away. The tap below
    // puts it back and brings them with it.
    dragBuilding(building("ArrowTower"), {14, 14});
    EXPECT_EQ(decks.numChildren(), 0);
    tapCell({24, 11});
    ASSERT_EQ(decks.numChildren(), 2);
    EXPECT_EQ(decks.objectAt(0).x(), tower.x());

    tower.removeFromMap();
    EXPECT_EQ(decks.numChildren(), 0);
}

TEST_F(HomeMap, WallsReachToTheWallsBehindThem) {
    // The skin tells which neighbours stand behind a wall: NN for none, NW for one at x - 1, NE
    // for one at y - 1 and UR for both.
    const std::vector<std::pair<gateway::Cell, std::string>> walls{
        {{0, 0}, "NN"}, {{1, 0}, "NW"}, {{0, 1}, "NE"}, {{1, 1}, "UR"}, {{2, 0}, "NW"}};
    editAccount([&](gateway::Account& account) {
        for (const auto& [cell, skin] : walls) {
            account.base.add(WALL_ID, cell);
        }
    });
    for (const auto& [cell, skin] : walls) {
        EXPECT_EQ(GameMap::instance().buildingAt({cell.x, cell.y})->cacheKey(), "Wall_1_" + skin);
    }

    tapBuilding("Wall", 1);
    // Takes away the wall at {1, 0}. The one at {1, 1} loses its neighbour at y - 1 and turns from
    // UR to NW; the one at {2, 0} loses its neighbour at x - 1 and turns from NW to NN.
    dragBuilding(building("Wall", 1), {5, 0});
    EXPECT_EQ(GameMap::instance().buildingAt({1, 1})->skin(), "NW");
    EXPECT_EQ(GameMap::instance().buildingAt({2, 0})->skin(), "NN");
}

TEST_F(HomeMap, TroopsAreKeptOneCellAwayFromBuildings) {
    editAccount([](gateway::Account& account) {
        // Starts from an empty base so that the tiles can be counted exactly.
        account.base = {};
        account.base.add(rules::TOWN_HALL_ID, {0, 0});
        account.base.add(WALL_ID, {10, 10});
        account.base.add("270001", {20, 20});
        account.troops.clear();
    });
    const auto& tiles = GameMap::instance().getInvalidtiles();
    // A wall covers one cell and gets a ring around it, 3 by 3. The hall stands in the corner of
    // the map, where its ring exists on two sides only, which gives 5 by 5. The third building
    // adds nothing.
    EXPECT_EQ(tiles.size(), 5 * 5 + 3 * 3);
    GameIsoGrid& grid = GameIsoStage::instance().gameIsoGrid();
    grid.drawBattleInvalidAreaWithTiles(tiles);
    // One piece is drawn for each cell along the outline, four sides of 5 and four of 3, and none
    // between neighbouring tiles.
    EXPECT_EQ(grid.container()->numChildren(), 4 * 5 + 4 * 3);
}

TEST_F(HomeMap, ATapOnAMineOrItsBubbleCollectsWithoutSelecting) {
    fillMines();
    tapBuilding("GoldMine");
    EXPECT_GT(player().coin(), 1000);
    EXPECT_EQ(account().coin, player().coin());
    EXPECT_FALSE(view<GameIsoPlayerOutputBuilding>("GoldMine").bubble());

    const auto bubble = view<GameIsoPlayerOutputBuilding>("MagicMine").bubble();
    ASSERT_TRUE(bubble);
    // Brings the bubble into view, as a tap off the screen could not reach it.
    lookAt(centreOf(*bubble));
    tap(*bubble);
    settle();
    EXPECT_GT(player().oil(), 1000);
    EXPECT_EQ(account().oil, player().oil());
    EXPECT_FALSE(selected());

    // The harvest's particles must have removed themselves from the scene by then.
    run(3 * SECOND);
    for (const auto& child : GameIsoStage::mainSceneLayer().children()) {
        EXPECT_FALSE(as<HarvestParticle>(child));
    }
}

TEST_F(HomeMap, AMineWithNoRoomIsSelectedAndItsUpgradeCannotBeHarvestedAway) {
    // Fills the storage, so the mine has nowhere to put its yield and a tap selects it instead of
    // collecting.
    editAccount([](gateway::Account& account) { account.coin = 1'000'000; });
    passTime(HOUR);
    auto& mine = view<GameIsoPlayerOutputBuilding>("GoldMine");
    const auto bubble = mine.bubble();
    ASSERT_TRUE(bubble);
    // The bubble goes when the upgrade starts, so its place is kept relative to the mine. The
    // later tap hits the same spot even if the map has moved, and must leave the upgrade running.
    const Point bubblePlace = centreOf(*bubble) - pointOf(mine);

    upgrade("GoldMine");
    tap(pointOf(mine) + bubblePlace);
    EXPECT_FALSE(mine.bubble());
    EXPECT_EQ(mine.model()->status(), BuildingStatus::ST_UPGRADING);
}

TEST_F(HomeMap, ABarKeepsItsProgressOverAReloadAndGoesWhenTheJobIsCancelled) {
    // This tap collects and leaves the mine unselected. If it selected the mine, the tap inside
    // upgrade() would deselect it again.
    tapBuilding("GoldMine");
    upgrade("GoldMine");
    passTime(building("GoldMine").upgradeTimePeriod().length() / 2);
    reloadHome();
    const auto bar = viewOf(building("GoldMine")).bar();
    ASSERT_TRUE(bar && bar->isShowing());
    // Half of the period was skipped; the range from 0.45 to 0.65 leaves room for the time that
    // the reload and the taps take.
    EXPECT_NEAR(bar->progress(), 0.55, 0.1);

    tapBuilding("GoldMine");
    tapButton("cancelJob");
    tapButton("ok");
    run(2 * SECOND);
    EXPECT_FALSE(bar->hasParent());
}

TEST_F(HomeMap, AJobOfNoLengthHasAFullBarThatEndsItself) {
    PlayerBuilding& hall = building("Senate");
    // With a length of zero there is no fraction to compute, so the bar must count as full. The
    // period is set before the status, so it is in place when the status changes.
    hall.setRepairingTimePeriod(TimePeriod(0, 0));
    hall.setStatus(BuildingStatus::ST_REPAIRING);
    const auto bar = viewOf(hall).bar();
    EXPECT_EQ(bar->progress(), 1);
    run(2 * SECOND);
    EXPECT_FALSE(bar->hasParent());
}

TEST_F(HomeMap, ADeselectedHutSleepsOnlyWhileItsBuilderIsIn) {
    // Occupies one builder, the one from hut 0, while the builder of hut 1 stays in.
    upgrade("Mortar");
    for (const int nth : {0, 1}) {
        const auto& hut = view<GameIsoPlayerWorkerBuilding>("WorkerHut", nth);
        tapBuilding("WorkerHut", nth);
        // Selecting a hut wakes it whether its builder is in or out; the difference shows after it
        // is deselected.
        EXPECT_FALSE(hut.isSleeping());
        tapCell(FREE_GROUND);
        EXPECT_EQ(hut.typedModel().isBusy(), nth == 0);
        EXPECT_EQ(hut.isSleeping(), nth == 1);
    }
}

TEST_F(HomeMap, ADisposedViewTakesItsOverlaysAndItsSelectionWithIt) {
    editAccount([](gateway::Account& account) { account.coin = 1'000'000; });
    // Keeps the view alive after it has left the map, so that it can still be examined.
    const auto storage = refOf(&viewOf(building("GoldStorage")));
    const auto callOut = storage->toolTip();
    ASSERT_TRUE(callOut && callOut->isShowing());
    tapBuilding("GoldStorage");
    run(SECOND);

    storage->removeFromMap();
    EXPECT_FALSE(selected());
    EXPECT_FALSE(callOut->hasParent());
    EXPECT_FALSE(GameIsoStage::instance().nameHover().building());

    // The name label is shared by all buildings, so it must work again after the one it was
    // showing has gone.
    tapBuilding("Senate");
    run(SECOND);
    EXPECT_THAT(shownTexts(), Contains(text("Senate_Name")));
}

TEST_F(HomeMap, OneTapClearsEveryGraveStone) {
    // The first stone lies on FREE_GROUND, where the tap goes; the second is out of its reach and
    // must vanish all the same.
    editAccount([](gateway::Account& account) { account.graveStones = {{23, 9}, {25, 11}}; });
    const std::size_t objects = GameMap::instance().objects().size();
    tapCell(FREE_GROUND);
    settle();
    EXPECT_EQ(GameMap::instance().objects().size(), objects - 2);
    EXPECT_TRUE(account().graveStones.empty());
}

/// The scouting of a base whose coin storage holds something.
class StorageUnderAttack : public Battle {
protected:
    void SetUp() override {
        launch();
        // The opponent has to exist before a match is sought, and the storage's view exists only
        // once his base is shown.
        addOpponent("bob", [](gateway::Account& account) { account.coin = 1900; });
        findMatch();
        storage = refOf(&viewOf(building("GoldStorage")));
        stock = dynamic_cast<PlayerContainerEntity&>(*storage->model()).number();
        coinBefore = player().coin();
        // With an empty storage the plunder would be zero and the tests below would prove nothing.
        ASSERT_GT(stock, 0);
    }

    Ref<IsoBuilding> storage;
    int stock = 0;
    int coinBefore = 0;
};

TEST_F(StorageUnderAttack, ALateBlowOnADisposedViewDoesNothing) {
    storage->removeFromMap();
    // The reference in the fixture keeps the view usable after its removal, as a shot still in
    // flight might.
    storage->onAttacked(Blow(100));
    EXPECT_EQ(storage->health(), storage->maxHealth());
    EXPECT_EQ(player().coin(), coinBefore);
}

TEST_F(StorageUnderAttack, BlowsPlunderAThirdAndLeaveARuinOnFreeGround) {
    int destructions = 0;
    storage->addEventListener(IsoMapEntityEvent::DAMAGED, &stage(), [&] { ++destructions; });

    for (int blow = 0; blow < 15; ++blow) {
        // Rounding up by one makes twelve blows enough: with a health of 100 each takes 9, so 108
        // in all. The last three hit a ruin and must neither plunder more nor report a second
        // destruction.
        storage->onAttacked(Blow(storage->maxHealth() / 12 + 1));
    }
    EXPECT_EQ(player().coin(), coinBefore + stock / 3);
    EXPECT_EQ(BattleHarvestParticleCeil::count(), 10);
    EXPECT_EQ(destructions, 1);
    // The ruin moves to the background container, and a cell inside its footprint can now be
    // walked on.
    EXPECT_EQ(storage->displayObject()->parent(), storage->bgContainer().get());
    EXPECT_TRUE(GameMap::instance().isTileWalkable(storage->gridX() + 1, storage->gridY() + 1));

    run(2 * SECOND);
    EXPECT_EQ(BattleHarvestParticleCeil::count(), 0);
}

TEST_F(Launch, AContextButtonLightsUpUnderThePointer) {
    const auto item = stage().addNew<ContextMenuButton>(ContextMenuAction::MOVE, "Move");
    item->setPosition(100, 100);
    // Each call takes a new picture. The pixel lies 54 to the right and 2 below the button's
    // corner, on its rim.
    const auto colourAtRim = [] { return picture()->pixel(154, 102); };
    const Argb atRest = colourAtRim();
    moveTo(centreOf(*item));
    EXPECT_NE(colourAtRim(), atRest);
    moveTo({});
    EXPECT_EQ(colourAtRim(), atRest);
}

TEST(TowerAim, CountsStepsOfFifteenDegreesClockwiseFromTheRight) {
    // With y pointing down, {9, 9} is at 45 degrees and gives 3, and {0, -9} is at 270 and gives
    // 18. The angle is rounded to the nearest step, so {90, -1}, just short of a full turn, gives
    // 24 and not 0. A target on the spot gives 0.
    const std::vector<std::pair<Point, int>> aims{{{0, 0}, 0},    {{9, 0}, 0},   {{9, 9}, 3},
                                                  {{0, 9}, 6},    {{-9, 0}, 12}, {{0, -9}, 18},
                                                  {{90, -1}, 24}, {{9, -9}, 21}};
    for (const auto& [target, index] : aims) {
        EXPECT_EQ(GameIsoPlayerDefenceBuilding::getDirection({}, target), index);
    }
}

} // namespace
} // namespace tavrenn::test
