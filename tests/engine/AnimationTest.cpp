/*
 * Tests how characters get their sprite sheets and play them against the clock. Most tests of the
 * animation use a small sheet cut in memory, whose frame numbers can be worked out from the time
 * that has passed. The loading tests use built-in sheets and run the clock until an event arrives.
 * The last test walks a character round a building and saves pictures on the way.
 */
#include "engine/MapTest.h"
#include "engine/iso/actions/CharacterSheet.h"
#include "engine/iso/actions/IsoSpriteSheetAction.h"
#include "engine/iso/map/GameWorldBackGround.h"
#include "platform/display/Bitmap.h"
#include "services/events/NorvReadyEvent.h"
#include "services/net/NorvLoadEvents.h"
#include "services/texture/ViewFactory.h"

#include <fmt/core.h>
#include <set>

namespace tavrenn::test {
namespace {

using Action = IsoCharacterActions;

/// A sheet with ten walking frames and two attacking ones, the second of which lies off the
/// picture.
Ref<CharacterSheet> cutSheet(const std::string& key) {
    Xml atlas;
    // The position x also serves as the suffix that keeps names apart, as in "Test_Move_SW_8".
    const auto add = [&](std::string_view list, int x) {
        atlas.children.push_back({.name = "SubTexture",
                                  .attributes = {{"name", fmt::format("{}_{}_{}", key, list, x)},
                                                 {"x", std::to_string(x)},
                                                 {"width", "4"},
                                                 {"height", "6"}}});
    };
    // Ten frames of 4 pixels fill the 40 pixels of the picture; the last begins at 36.
    for (int frame = 0; frame < 10; ++frame) {
        add("Move_SW", 4 * frame);
        add("Move_W", 4 * frame);
    }
    add("Attack_SW", 0);
    add("Attack_SW", 5000);
    add("Idle_SW", 0);
    return CharacterSheet::cut(key, atlas, make<BitmapData>(40, 6));
}

// The body is the topmost child. The cast throws if that child is no bitmap, and there must be at
// least one child.
const Bitmap& bodyOf(const IsoCharacter& character) {
    return dynamic_cast<const Bitmap&>(*character.spritesContainer()->children().back());
}

class Animation : public MapTest {
public:
    Animation() {
        // The sheet has to be cut first: useSpriteSheet() then finds it under its key and needs no
        // loading.
        cutSheet("Test");
        walker->useSpriteSheet("Test");
        action = as<IsoSpriteSheetAction>(walker->animation());
        walker->setAction(Action::MOVE);
        // Ten frames in 1000 ms make 100 ms for each.
        action->setDuration(1000);
        // A minute is a whole number of cycles, so the tests begin at frame 0.
        skip(MINUTE);
    }

    Ref<Walker> walker = place<Walker>({5, 5});
    Ref<IsoSpriteSheetAction> action;
};

TEST_F(Animation, FollowsTheClockAndKeepsItsPhaseThroughATurn) {
    EventCount ends(*action, IsoActionEvent::END);
    skip(200);
    EXPECT_EQ(action->currentTexturesIndex(), 2);
    walker->setDirection(Direction::EAST);
    skip(300);
    // 200 + 300 ms give frame 5. Had the turn started the cycle anew, it would be 3.
    EXPECT_EQ(action->currentTexturesIndex(), 5);
    EXPECT_EQ(ends.take(), 0);
    skip(500);
    // After 1000 ms the cycle is complete: the index is back at 0 and the end was reported once.
    EXPECT_EQ(action->currentTexturesIndex(), 0);
    EXPECT_EQ(ends.take(), 1);
    EXPECT_EQ(bodyOf(*walker).position(), (Point{-2, 38}));
}

TEST_F(Animation, RunsFasterInAReplay) {
    struct TripleSpeed : IPlaybackRate {
        int playbackRate() const override { return 3; }
    };
    Port<IPlaybackRate>::connect(std::make_shared<TripleSpeed>());
    skip(210);
    // 210 ms at triple speed are 630 ms, which is frame 6.
    EXPECT_EQ(action->currentTexturesIndex(), 6);
}

TEST_F(Animation, MirrorsEasternFacingsButNotWhileIdle) {
    walker->setDirection(Direction::EAST);
    // East has no frames of its own in the sheet; it shows the western ones flipped.
    EXPECT_EQ(walker->spritesContainer()->scaleX(), -1);
    walker->setAction(Action::IDLE);
    EXPECT_EQ(walker->spritesContainer()->scaleX(), 1);
    EXPECT_EQ(walker->direction(), Direction::SOUTH_WEST);
}

TEST_F(Animation, OneFrameOrNoDurationEndsACycleAtEveryRender) {
    EventCount ends(*action, IsoActionEvent::END);
    action->setDuration(0);
    step(3);
    EXPECT_EQ(ends.take(), 3);
    // The idle list has one frame, so the 1000 ms set next make no difference.
    walker->setAction(Action::IDLE);
    action->setDuration(1000);
    step(3);
    EXPECT_EQ(ends.take(), 3);
}

TEST_F(Animation, MissingListsAndFramesOffTheSheetShowNothing) {
    walker->setAction(Action::ATTACK);
    skip(150);
    EXPECT_EQ(action->currentTexturesIndex(), 1);
    // The second attack frame lies off the picture and leaves the body without width.
    EXPECT_EQ(bodyOf(*walker).width(), 0);
    // The sheet has no list of this name at all, and then the body has no picture.
    walker->setAction(Action::HELLO);
    run(SECOND);
    EXPECT_EQ(bodyOf(*walker).bitmapData(), nullptr);
}

TEST_F(Animation, TheUnitWithARunUpWalksTwiceBeforeItStrikes) {
    // The key "Pet_6" makes the difference: two rounds of 10 walking frames and the 2 attacking
    // ones give 22.
    EXPECT_EQ(cutSheet("Pet_6")->frames(Action::ATTACK, Direction::SOUTH_WEST)->size(), 22U);
}

TEST_F(Animation, AnOwnerMayBeDisposedAtTheEndOfItsCycle) {
    // The exchange empties the fixture's own reference as the walker is removed, in the middle of
    // its event. The action is still held by the fixture and can be examined afterwards.
    action->addEventListener(IsoActionEvent::END, map.get(),
                             [this] { map->removeMapObject(std::exchange(walker, {}).get()); });
    run(3 * SECOND);
    EXPECT_FALSE(action->isPlaying());
    EXPECT_EQ(action->owner(), nullptr);
}

using SheetLoading = MapTest;

TEST_F(SheetLoading, CharactersShareOneSheetAndTheDisposedAreLeftAlone) {
    const auto early = place<Walker>({1, 1});
    const auto disposed = place<Walker>({2, 2});
    early->useSpriteSheet("Workman");
    disposed->useSpriteSheet("Workman");
    // Kept from before the disposal, to see that the sheet does not reach it when loading is done.
    const Ref<IIsoAction> abandoned = disposed->animation();
    disposed->dispose();
    EventCount ready(*early, NorvReadyEvent::READY);
    ASSERT_TRUE(runUntil([&] { return ready.take() == 1; }));
    EXPECT_FALSE(abandoned->isReady());
    EXPECT_EQ(disposed->spritesContainer()->numChildren(), 0);

    const auto late = place<Walker>({3, 3});
    late->useSpriteSheet("Workman");
    // No time has run since the request, so the sheet must come from the earlier load.
    ASSERT_TRUE(late->animation()->isReady());
    // Shared pixels show that the sheet was not cut a second time.
    EXPECT_TRUE(bodyOf(*late).bitmapData()->sharesPixelsWith(*bodyOf(*early).bitmapData()));
}

TEST_F(SheetLoading, AMissingSheetOrAKeyThatLeavesItsFolderIsALoadError) {
    for (const char* key : {"Nobody", "../atlas/gui"}) {
        const auto walker = place<Walker>({1, 1});
        // Counting starts before the request, so that an error reported at once is not missed.
        EventCount errors(*walker, NorvLoadErrorEvent::LOAD_ERROR);
        walker->useSpriteSheet(key);
        EXPECT_TRUE(runUntil([&] { return errors.take() == 1; })) << key;
        EXPECT_FALSE(walker->animation()->isReady());
    }
}

using Showcase = MapTest;

TEST_F(Showcase, ACharacterWalksRoundABuildingFacingAllEightWays) {
    ViewFactory::init();
    ViewFactory::initViews();
    const auto ground = make<GameWorldBackGround>();
    ground->draw();
    view->backgroundContainer()->addChild(ground->bg());
    view->setRangeOfMotionTarget(ground->bg());
    // The building covers the cells 14 to 17 both ways, which makes {16, 16} its middle.
    const auto hall = place<Block>({14, 14}, 4, 4, Block::Kind::Building, "Senate_3_SE");
    hall->moveGridContainer()->setVisible(true);
    const auto walker = place<Walker>({15, 13});
    walker->useSpriteSheet("Cyclops");
    view->centerOnPt(Map::gridToIso(16, 16));
    view->setCurrentZoom(2);

    std::set<Direction> facings;
    // The legs lead once round the building, each in another direction: {15, 13} to {16, 13} is a
    // step along x, then {18, 15} a diagonal, and so on back to the beginning. Goals at 18 lie in
    // front of the building and those at 13 behind it.
    const std::pair<GridPoint, bool> goalsAndWhetherInFront[] = {
        {{16, 13}, false}, {{18, 15}, true},  {{18, 16}, true},  {{16, 18}, true},
        {{15, 18}, true},  {{13, 16}, false}, {{13, 15}, false}, {{15, 13}, false}};
    for (const auto& [goal, isInFront] : goalsAndWhetherInFront) {
        walker->walkToGrid(goal.gridX, goal.gridY);
        const Pt end = goal.pt();
        // Stops just short of the goal, so that direction and picture are taken during the walk.
        ASSERT_TRUE(runUntil([&] { return Pt::distance(walker->isoPosition(), end) < 8; }));
        facings.insert(walker->direction());
        EXPECT_EQ(walker->depth() > hall->depth(), isInFront) << goal.toString();
        savePicture(fmt::format("walk_{}", directionName(walker->direction())));
        // Gives the walker time to arrive before the next leg.
        run(300);
    }
    EXPECT_EQ(facings.size(), 8U);

    view->zoom(0.6);
    view->tweenScreenToGrid(20, 16);
    step(2);
    savePicture("whole_map");
}

} // namespace
} // namespace tavrenn::test
