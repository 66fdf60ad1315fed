/*
 * Checks the scene graph beneath the map: nodes, scenes, the grid and the view that pans and zooms
 * over them. A change to a node is stored and announced at once, but its display container moves
 * at the next render, so the tests read values before and after that call. Children of a node are
 * mirrored in the display list, which is why many checks look at both sides.
 */
#include "engine/MapTest.h"
#include "engine/lattix/display/IsoGrid.h"
#include "engine/lattix/display/IsoOrigin.h"
#include "platform/input/InputEvents.h"

namespace tavrenn::test {
namespace {

class SceneGraph : public StageTest {
public:
    Ref<IsoSprite> addSprite() const {
        auto sprite = make<IsoSprite>();
        scene->addChild(sprite);
        return sprite;
    }

    Ref<IsoScene> scene = make<IsoScene>();
};

Ref<Sprite> square(double side) {
    auto sprite = make<Sprite>();
    sprite->graphics().beginFill(0xFF0000).drawRect(0, 0, side, side).endFill();
    return sprite;
}

TEST_F(SceneGraph, ChangesAreRoundedAnnouncedOnceAndAppliedByTheNextRender) {
    const auto sprite = addSprite();
    EventCount invalidations(*sprite, IsoEvent::INVALIDATE);
    EventCount bubbledMoves(*scene->container(), IsoEvent::MOVE);

    // 0.4 rounds to the 0 already held, so nothing is announced. Halves round upwards, 10.5 to 11
    // and -10.5 to -10, and a negative width loses its sign.
    sprite->setX(0.4);
    EXPECT_EQ(invalidations.take(), 0);
    sprite->moveTo(10.5, -10.5, 2);
    sprite->setWidth(-3.4);
    EXPECT_EQ(sprite->isoPosition(), (Pt{11, -10, 2}));
    EXPECT_EQ(sprite->width(), 3);
    EXPECT_EQ(invalidations.take(), 1);
    EXPECT_EQ(scene->invalidatedChildren().size(), 1U);
    EXPECT_EQ(sprite->container()->x(), 0);

    scene->render();
    scene->render();
    EXPECT_EQ(bubbledMoves.take(), 1);
    // From {11, -10, 2}: x is 11 + 10 = 21, y is 0.7 * 1 - 2 = -1.3.
    EXPECT_EQ(sprite->container()->x(), 21);
    EXPECT_DOUBLE_EQ(sprite->container()->y(), -1.3);
    EXPECT_TRUE(scene->invalidatedChildren().empty());
}

TEST_F(SceneGraph, AnOrphanCatchesUpOnceItHasAParent) {
    const auto sprite = make<IsoSprite>(Value::object({{"x", 40}, {"unknown", 1}}));
    // Without a parent the change stays pending and is applied by the first render after the node
    // is added.
    sprite->render();
    EXPECT_EQ(sprite->container()->x(), 0);
    scene->addChild(sprite);
    scene->render();
    EXPECT_EQ(sprite->container()->x(), 40);
}

TEST_F(SceneGraph, DisplayContainersFollowTheChildList) {
    const auto first = addSprite();
    const auto second = addSprite();
    const auto leaf = make<IsoSprite>();
    first->addChildAt(leaf, 99);
    // second is already a child, so adding it again leaves the order alone; setChildIndex is what
    // moves it. The index 99 above is past the end and is accepted. In the result the leaf comes
    // before its parent.
    scene->addChildAt(second, 0);
    EXPECT_EQ(scene->getDescendantNodes(true), (Node::Children{leaf, first, second}));

    scene->setChildIndex(second.get(), 0);
    EXPECT_EQ(second->depth(), 0);

    EventCount removals(*scene, IsoEvent::CHILD_REMOVED);
    const auto other = make<IsoScene>();
    other->addChild(second);
    EXPECT_EQ(second->container()->parent(), other->container().get());
    scene->removeAllChildren();
    EXPECT_EQ(removals.take(), 1);
    EXPECT_EQ(scene->container()->numChildren(), 0);
    EXPECT_THROW(scene->addChild(other), std::invalid_argument);
}

TEST_F(SceneGraph, ReorderingMergesMovedChildrenAndLeavesHiddenOnesInTheirPlace) {
    const auto holder = make<IsoScene>();
    const auto child = [&](const std::string& id) {
        const auto node = make<IsoSprite>();
        node->setId(id);
        holder->addChild(node);
        return node;
    };
    const auto byId = [](const IsoContainer& a, const IsoContainer& b) { return a.id() < b.id(); };
    const auto b = child("b");
    const auto a = child("a");
    const auto c = child("c");
    // The id is already taken in this holder, so the newcomer is not added.
    EXPECT_FALSE(child("a")->hasParent());

    // Just b is named as moved; a and c are already in order, and b is merged between them.
    holder->updateChildrenOrder(std::array<IsoContainer*, 1>{b.get()}, byId);
    EXPECT_EQ(holder->children(), (Node::Children{a, b, c}));

    b->setIncludeInLayout(false);
    holder->render();
    holder->sortChildren(byId);
    EXPECT_LT(a->depth(), c->depth());
}

TEST_F(SceneGraph, LooksReplaceWhatTheContainerHeldWithoutInvalidatingTheScene) {
    const auto sprite = addSprite();
    scene->render();
    const Ref<Sprite> top = square(5);
    sprite->container()->addChild(square(1));
    // A look may be bitmap data, a function that makes a picture, or a picture. The three replace
    // the square added by hand and are stacked in the order given.
    sprite->setSprites({make<BitmapData>(8, 8), [] { return square(6); }, top});
    EXPECT_FALSE(scene->isInvalidated());

    scene->render();
    EXPECT_EQ(sprite->container()->numChildren(), 3);
    EXPECT_EQ(sprite->container()->getChildAt(2), top);
    EXPECT_EQ(sprite->getRenderData().bitmapData->width(), 9);
}

TEST_F(SceneGraph, ANodeHearsThePointerOnItsContainer) {
    const auto sprite = addSprite();
    sprite->setSprites({square(50)});
    // The scene has to hang on the stage for a tap to reach it. The event then names the node as
    // its target, not the container that was hit.
    scene->setHostContainer(&stage());
    scene->render();
    std::vector<EventDispatcher*> targets;
    sprite->addEventListener(MouseEvent::CLICK, scene.get(),
                             [&](const MouseEvent& event) { targets.push_back(event.target()); });
    tap(Point{20, 20});
    EXPECT_EQ(targets, std::vector<EventDispatcher*>{sprite.get()});
}

TEST_F(SceneGraph, SceneBoundsSpanTheChildren) {
    EXPECT_EQ(scene->isoBounds().centerPt(), Pt());
    scene->addChild(make<IsoSprite>(Value::object({{"x", 10}, {"width", 40}})));
    scene->addChild(
        make<IsoSprite>(Value::object({{"x", 100}, {"width", 40}, {"isAnimated", true}})));
    EXPECT_EQ(scene->isoBounds().width(), 130);
    EXPECT_EQ(scene->isoBounds().centerPt().x, 65);
    // The animated child is left out, so the right edge is 10 + 40 = 50.
    EXPECT_EQ(scene->isoBounds(true).right, 50);
}

TEST_F(SceneGraph, AGridDrawsItselfWhenItsSizeChanges) {
    const auto grid = make<IsoGrid>();
    scene->addChild(grid);
    scene->render();
    EXPECT_TRUE(grid->contains(grid->origin().get()));
    EXPECT_NEAR(grid->screenBounds().top(), -120, 1) << "the tip of the z axis";

    EXPECT_THROW(grid->setCellSize(2), std::invalid_argument);
    grid->setShowOrigin(false);
    // The bounds follow from cells of 25: 4 * 25 = 100 to the left and 0.7 * (2 + 4) * 25 = 105
    // down. The origin is hidden first, as its axes reach beyond the grid.
    grid->setGridSize(2, 4);
    scene->render();
    EXPECT_NEAR(grid->screenBounds().left(), -100, 1);
    EXPECT_NEAR(grid->screenBounds().bottom(), 105, 1);
}

class View : public StageTest {
public:
    View() {
        view->setSize(800, 600);
        view->backgroundContainer()->addChild(ground);
        ground->setPosition(-1000, -1000);
    }

    Ref<IsoView> view = make<IsoView>();
    Ref<Sprite> ground = square(2000);
};

TEST_F(View, SizesAreWhole) {
    view->setSize(100.4, 50.6);
    EXPECT_EQ(view->size(), (Point{100, 51}));
    EXPECT_EQ(view->romBoundsRect(), (Rect{0, 0, 101, 52}));
}

TEST_F(View, CentringBringsAPointToTheMiddleAtAnyZoom) {
    view->setCurrentZoom(2);
    view->centerOnPt({150, 50, 0});
    // The current point is kept in screen terms: 150 - 50 = 100 and 0.7 * 200 = 140. At zoom 2, a
    // local offset of {20, 14} from the middle is {10, 7} on screen, which is 10 along the iso x
    // axis.
    EXPECT_EQ(view->currentPt(), (Pt{100, 140, 0}));
    EXPECT_EQ(view->isoToLocal({150, 50, 0}), (Point{400, 300}));
    EXPECT_NEAR(view->localToIso({420, 314}).x, 160, 1e-9);

    view->setCurrentX(130);
    // Setting the coordinate alone doesn't move the container; the render does.
    EXPECT_EQ(view->mainContainer()->x(), -100);
    view->render();
    EXPECT_EQ(view->mainContainer()->x(), -130);
}

TEST_F(View, PanningStopsAtTheEdgeOfTheRangeOfMotion) {
    view->setRangeOfMotionTarget(ground);
    view->panBy(5000, -5000);
    // The ground reaches 1000 each way and half the view is 400 × 300, so y stops at -700 and x
    // one short of 600. The container takes the opposite sign.
    EXPECT_EQ(view->currentPt(), (Pt{599, -700, 0}));
    EXPECT_EQ(view->mainContainer()->position(), (Point{-599, 700}));
}

TEST_F(View, ZoomingHoldsThePanOffsetWithinBoundsAndForgetsTheCurrentPoint) {
    view->panTo(900, -900);
    view->zoom(0.5);
    EXPECT_EQ(view->mainContainer()->position(), (Point{400.5 - 500, 43 - 300.5}));
    EXPECT_EQ(view->currentPt(), Pt());

    view->mainContainer()->setPosition(10, -400);
    // This offset is already within bounds, so zooming to the same level leaves it alone.
    view->zoom(0.5);
    EXPECT_EQ(view->mainContainer()->position(), (Point{10, -400}));

    // Turning clipping off also resets the zoom to 1 and the offset to the origin.
    view->setClipContent(false);
    EXPECT_EQ(view->currentZoom(), 1);
    EXPECT_EQ(view->mainContainer()->position(), Point());
}

} // namespace
} // namespace tavrenn::test
