/*
 * Steps characters over a 32 × 32 map and checks where their walks lead, how they pause and how a
 * builder works. The walking tests give an order and let follow advance the loop until the
 * walker's action is no longer a move, which turns the walk into a list of cells. The builder
 * tests begin with a worker that already has a hut and a site, so it is busy before the test body
 * runs.
 */
#include "engine/MapTest.h"
#include "engine/iso/entities/IsoWorkerCharacter.h"
#include "platform/clip/ClipLibrary.h"
#include "services/net/NorvCacheManager.h"

#include <set>

namespace tavrenn::test {
namespace {

using Action = IsoCharacterActions;

class Walking : public MapTest {
public:
    /// Runs the walk to its end, and gives the cells whose corners the walker came to.
    Cells follow(const IsoCharacter& walker) {
        Cells visited;
        EXPECT_TRUE(runUntil([&] {
            const GridPoint cell = walker.gridPoint();
            // The position must equal the corner exactly, so a walk joined between two corners
            // omits the cell it is leaving. Comparing with the last entry drops repeats while the
            // walker stands still; a cell revisited later is listed again.
            if (walker.isoPosition() == cell.pt() && (visited.empty() || visited.back() != cell)) {
                visited.push_back(cell);
            }
            return walker.action() != Action::MOVE;
        }));
        return visited;
    }

    void wallIn(GridPoint cell) {
        for (const Direction side : EIGHT_WAY_DIRECTIONS) {
            placeWall({cell.gridX + getXDir(side), cell.gridY + getYDir(side)});
        }
    }
};

TEST_F(Walking, GoesAtItsSpeedAndStopsIdleAtAGoalClampedIntoTheMap) {
    const auto walker = place<Walker>({28, 0});
    EventCount stops(*walker, IsoMovableEntityEvent::STOP);
    // The goal {99, -5} is clamped to {31, 0}. At 50 units a second, 320 ms bring the walker 16
    // units on, half a cell of 32.
    walker->walkToGrid(99, -5);
    EXPECT_EQ(walker->direction(), Direction::SOUTH_EAST);
    run(320);
    EXPECT_NEAR(walker->x(), 28 * 32 + 16, 1);
    EXPECT_EQ(follow(*walker), (Cells{{29, 0}, {30, 0}, {31, 0}}));
    EXPECT_EQ(walker->action(), Action::IDLE);
    EXPECT_EQ(stops.take(), 1);
}

TEST_F(Walking, GoesRoundACellThatIsBlockedOnTheWay) {
    const auto walker = place<Walker>({0, 0});
    walker->walkToGrid(5, 0);
    placeWall({2, 0});
    EXPECT_EQ(follow(*walker), (Cells{{0, 0}, {1, 0}, {2, 1}, {3, 0}, {4, 0}, {5, 0}}));
}

TEST_F(Walking, JumpsOffABlockedCellEvenWhenWalledIn) {
    const auto walker = place<Walker>({5, 5});
    placeWall({5, 5});
    walker->walkToGrid(9, 5);
    EXPECT_EQ(walker->gridPoint(), (GridPoint{6, 5}));

    walker->stop();
    walker->moveToGrid(5, 5);
    wallIn({5, 5});
    // {5, 5} is still blocked and now its neighbours are too, so the jump goes two columns towards
    // the goal, within the call.
    walker->walkToGrid(9, 5);
    EXPECT_EQ(walker->gridX(), 7);
    EXPECT_EQ(follow(*walker).back(), (GridPoint{9, 5}));
}

TEST_F(Walking, APreparedWalkSaysWhetherItsSearchWasCut) {
    const auto walker = place<Walker>({0, 0});
    EXPECT_FALSE(walker->preGetWalkGridPath(0, map->getTileIndex(3, 1)));
    EXPECT_EQ(cellsOf(walker->realWalkGridPath), (Cells{{1, 0}, {2, 0}, {3, 1}}));
    walker->fnishedRealPath();
    EXPECT_EQ(follow(*walker), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 1}}));

    wallIn({20, 1});
    EXPECT_TRUE(walker->preGetWalkGridPath(map->getTileIndex(3, 1), map->getTileIndex(20, 1)));
    EXPECT_LT(cellsOf(walker->realWalkGridPath).back().gridX, 19);
}

TEST_F(Walking, PausesWhileAnyReasonHolds) {
    using Reason = IsoMovableEntity::PauseReason;
    const auto walker = place<Walker>({0, 0});
    ASSERT_TRUE(walker->startMovingAround(*map->getTileAt(4, 0)));
    run(300);
    walker->setPaused(Reason::MouseOver, true);
    walker->setPaused(Reason::ContextMenu, true);
    // Reasons are held separately: ending MouseOver leaves ContextMenu in force.
    walker->setPaused(Reason::MouseOver, false);
    const Pt pausedAt = walker->isoPosition();
    run(SECOND);
    EXPECT_EQ(walker->isoPosition(), pausedAt);
    walker->setPaused(Reason::ContextMenu, false);
    EXPECT_EQ(follow(*walker).back(), (GridPoint{4, 0}));
}

TEST_F(Walking, GoesStraightToAScreenPoint) {
    const auto walker = place<Walker>({0, 0});
    bool hasArrived = false;
    // {3, 4} is 5 cells or 160 units away in a straight line, which takes 3200 ms: not there at
    // 3100, there by 3300.
    walker->walkToPoint(Map::gridToScreen({3, 4}), {}, [&] { hasArrived = true; });
    run(3100);
    EXPECT_FALSE(hasArrived);
    run(200);
    EXPECT_TRUE(hasArrived);
    EXPECT_EQ(walker->isoPosition(), Map::gridToIso(3, 4));
}

TEST_F(Walking, ABuilderCanBeDrawnFromClips) {
    struct ClipBuilder : IsoWorkerCharacter {
        using IsoWorkerCharacter::useClips;
    };
    // The grid clip at {10, 20} marks the origin, so the picture is shifted by {-10, -20}. Eight
    // steps take the three frames round twice, with two steps left over.
    ApplicationDomain::instance().add("mason", ClipLibrary::parse(R"(<clips>
        <symbol name="Mark"/>
        <symbol name="Mason_Attack_S" frames="3">
            <clip name="grid" symbol="Mark" x="10" y="20"/>
        </symbol>
        </clips>)"));
    const auto mason = place<ClipBuilder>({1, 1});
    mason->useClips("Mason");
    mason->setAction(IsoCharacterActions::ATTACK);
    ASSERT_TRUE(mason->animation()->isReady());
    EXPECT_EQ(mason->spritesContainer()->getChildAt(0)->position(), (Point{-10, -20}));

    EventCount ends(*mason->animation(), IsoActionEvent::END);
    step(8);
    EXPECT_EQ(ends.take(), 2);
    mason->dispose();
    step(8);
    EXPECT_EQ(ends.take(), 0);
}

struct Hut : IWorkerHut {
    GridPoint hutCell() const override { return {2, 2}; }
    void setBusy(bool busy) override { isBusy = busy; }

    bool isBusy = false;
};

// The members are initialised before the constructor body, so hut, site and builder exist when the
// commands are given.
class Builder : public Walking {
public:
    Builder() {
        builder->setPlayerWorkerbuilding(hut);
        builder->addIAttackCommand(site);
    }

    Ref<Hut> hut = std::make_shared<Hut>();
    Ref<Block> site = place<Block>({10, 10}, 3, 3);
    Ref<IsoWorkerCharacter> builder = place<IsoSpriteSheetWorkerCharacter>({4, 3});
};

TEST_F(Builder, WorksFromChangingCellsAndThenGoesHome) {
    EXPECT_TRUE(hut->isBusy);
    std::set<int> rows;
    EXPECT_TRUE(runUntil(
        [&] {
            // Cells passed on the way don't count. The site covers columns and rows 10 to 12 but
            // blocks just {11, 11}, so its edge at column 12 can be stood on.
            if (builder->action() == Action::ATTACK) {
                EXPECT_EQ(builder->gridX(), 12);
                rows.insert(builder->gridY());
            }
            return rows == std::set{10, 11, 12};
        },
        2 * MINUTE));

    builder->goHomeLab();
    EXPECT_TRUE(runUntil([&] { return !builder->hasParent(); }));
    EXPECT_EQ(builder->gridPoint(), (GridPoint{4, 3}));
    EXPECT_FALSE(builder->isDisposed());
}

TEST_F(Builder, LeavesTheStageWhenItIsWalledIn) {
    follow(*builder);
    builder->moveToGrid(20, 20);
    // {20, 20} itself stays open, so no jump frees the builder; without a way home it leaves the
    // stage within the call.
    wallIn({20, 20});
    builder->goHomeLab();
    EXPECT_FALSE(builder->hasParent());
}

TEST_F(Builder, WorksAgainAfterAMapSwitchCaughtItWalking) {
    run(SECOND);
    // The map is disposed and laid out anew in mid-walk. The builder must hold its place until it
    // is added again and given a new command.
    layOut(32);
    SpriteSheetRenderManager::instance().dispose();
    const Pt leftAt = builder->isoPosition();
    run(SECOND);
    EXPECT_EQ(builder->isoPosition(), leftAt);

    // A building of one cell has no other cell to work from.
    const auto trap = place<Block>({7, 7}, 1, 1, Block::Kind::GraveStone);
    EventCount cycles(*builder->animation(), IsoActionEvent::END);
    map->addObject(builder);
    builder->moveToGrid(7, 7);
    builder->addIAttackCommand(trap);
    run(3 * SECOND);
    EXPECT_EQ(builder->action(), Action::ATTACK);
    EXPECT_EQ(builder->gridPoint(), (GridPoint{7, 7}));
    EXPECT_GE(cycles.take(), 2);
}

} // namespace
} // namespace tavrenn::test
