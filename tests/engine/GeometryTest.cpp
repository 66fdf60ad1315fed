/*
 * Checks the arithmetic that turns iso positions into screen points, cells, boxes and directions.
 * No stage or map is built; the tests call static functions and compare numbers. The projection is
 * shared state, so the test that replaces it has to put the default back for the tests that
 * follow.
 */
#include "engine/iso/Direction.h"
#include "engine/iso/map/Map.h"
#include "engine/lattix/bounds/IsoBounds.h"
#include "engine/lattix/geom/IsoMath.h"
#include "engine/lattix/geom/IsoTransformation.h"
#include "support/ScopeTest.h"

#include <cmath>

namespace tavrenn::test {
namespace {

using Geometry = ScopeTest;

void expectSame(const Pt& actual, const Pt& expected) {
    EXPECT_LT(Pt::distance(actual, expected), 1e-12) << actual.toString();
}

TEST_F(Geometry, ProjectsTenToSevenBothWays) {
    // Screen x is x - y and screen y is 0.7 * (x + y) - z. The screen point keeps z as well, which
    // makes the way back unique: {0, -10, 10} returns to {0, 0, 10}, but {0, -10, 0} to a point on
    // the ground.
    const std::pair<Pt, Pt> cases[] = {{{32, 0, 0}, {32, 22.4, 0}},
                                       {{0, 32, 0}, {-32, 22.4, 0}},
                                       {{32, 32, 0}, {0, 44.8, 0}},
                                       {{0, 0, 10}, {0, -10, 10}},
                                       {{-50.0 / 7, -50.0 / 7, 0}, {0, -10, 0}}};
    for (const auto& [iso, screen] : cases) {
        expectSame(IsoMath::isoToScreen(iso), screen);
        expectSame(IsoMath::screenToIso(screen), iso);
    }
    EXPECT_EQ(IsoMath::isoToScreen({32, 0, 0}).toString(), "x:32 y:22.4 z:0");
}

TEST_F(Geometry, TheProjectionCanBeReplacedAndRestored) {
    IsoMath::setTransformationObject(std::make_shared<DefaultIsometricTransformation>(true));
    EXPECT_DOUBLE_EQ(IsoMath::isoToScreen({100, 0, 0}).x, 81.92319205190405);
    expectSame(IsoMath::screenToIso(IsoMath::isoToScreen({7, 11, 13})), {7, 11, 13});
    // Null brings the default projection back, under which x passes through unscaled.
    IsoMath::setTransformationObject(nullptr);
    EXPECT_EQ(IsoMath::isoToScreen({100, 0, 0}).x, 100);
}

TEST_F(Geometry, AnglesRunOnceRoundAndInterpolationStopsAtItsEnds) {
    EXPECT_DOUBLE_EQ(Pt::theta({}, {0, -5}), 3 * PI / 2);
    EXPECT_DOUBLE_EQ(Pt::angle({}, {-5, 0}), 180);
    EXPECT_TRUE(std::isnan(Pt::theta({}, {})));
    EXPECT_EQ(Pt::interpolate({}, {2, 4, 6}, 0.5), (Pt{1, 2, 3}));
    EXPECT_EQ(Pt::interpolate({}, {2, 4, 6}, 2), (Pt{2, 4, 6}));
}

TEST_F(Geometry, BoxesIncludeTheirFaces) {
    const PrimitiveBounds box{{0, 10, 0, 10, 0, 10}};
    EXPECT_TRUE(box.intersects({10, 20, 0, 10, 0, 10}));
    EXPECT_FALSE(box.intersects({0, 10, 0, 10, 11, 20}));
    EXPECT_TRUE(box.containsPt({10, 10, 5}));
    EXPECT_FALSE(box.containsPt({10, 10.5, 5}));
}

TEST_F(Geometry, CellsAreFoundByFlooring) {
    // Rounding towards zero would put -0.5 in column 0, inside the map; flooring gives -1.
    EXPECT_EQ(Map::isoToGrid({-0.5, 31.9}), (GridPoint{-1, 0}));
    EXPECT_EQ(Map::isoToGrid({32, 63.99}), (GridPoint{1, 1}));
    // A cell's diamond is 44.8 high and hangs from its corner, so 22 further down is close to its
    // middle.
    EXPECT_EQ(Map::screenToGrid(Map::gridToScreen({7, 20}) + Point{0, 22}), (GridPoint{7, 20}));
}

TEST_F(Geometry, DirectionsAgreeWithTheirStepsOnScreen) {
    for (const Direction direction : EIGHT_WAY_DIRECTIONS) {
        const std::string_view name = directionName(direction);
        const Point step = Map::gridToScreen({getXDir(direction), getYDir(direction)});
        const std::string seen = std::string(step.y < 0 ? "N" : "") + (step.y > 0 ? "S" : "") +
                                 (step.x > 0 ? "E" : "") + (step.x < 0 ? "W" : "");
        EXPECT_EQ(seen, name);
        EXPECT_EQ(parseDirection(name), direction);
        // Just the signs of a step count: for {1, 1} this passes {-3, -1}, which still reads as
        // the opposite direction.
        EXPECT_EQ(directionOfStep(-3 * getXDir(direction), -getYDir(direction)),
                  getOpposite(direction));
    }
    EXPECT_EQ(rotateClockwise(Direction::NORTH_WEST), Direction::NORTH_EAST);
    EXPECT_EQ(rotateCounterClockwise(Direction::NORTH, true), Direction::NORTH_WEST);
    EXPECT_THROW(getOpposite(parseDirection("NN")), std::invalid_argument);
}

} // namespace
} // namespace tavrenn::test
