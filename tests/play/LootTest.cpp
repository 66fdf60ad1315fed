/*
 * Drops items from the town hall in a running game and follows the icon from its hop on the loot
 * layer, through its wait, to a pick-up by tap, by pointer or by timeout, and then to the fade at
 * a bar or on the spot. `drop` hands out a weak reference, so that a test can see when the icon is
 * really destroyed. `placeOfFading` has to come before `expectGone`, which lets the clock run past
 * the fade.
 */
#include "game/Game.h"
#include "game/GameLayers.h"
#include "game/util/GameUtils.h"
#include "game/view/gui/GUI.h"
#include "game/view/gui/bars/UserBars.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/IsoBuilding.h"
#include "game/view/tooltip/LootItemIcon.h"
#include "play/Play.h"

namespace tavrenn::test {
namespace {

constexpr char COIN[] = "100001";
constexpr char OIL[] = "100002";
constexpr char RUBY[] = "100008";

class Loot : public Play {
protected:
    static IsoScene& layer() { return Game::isoStage().layer(IsoLayer::LOOT_SCENE); }

    /// Drops loot from the town hall, and runs until it is on the map.
    Weak<LootItemIcon> drop(const std::string& itemId) {
        GameUtils::addLootIcon(25, itemId, viewOf(building("Senate")));
        // The count must be exactly one, so the layer has to be empty beforehand; an icon left
        // from an earlier drop would spoil both this wait and the `at(0)` below.
        EXPECT_TRUE(runUntil([] { return layer().numChildren() == 1; }));
        return as<LootItemIcon>(layer().children().at(0));
    }

    /// Runs until the picture has begun to fade, and says where its foot is.
    Point placeOfFading(const Ref<Sprite>& picture) {
        EXPECT_TRUE(runUntil([&] { return picture->alpha() < 1; }));
        return picture->localToGlobal({});
    }

    static void expectAtOrigin(Point foot, const DisplayObject& bar) {
        EXPECT_LT(Point::distance(foot, bar.localToGlobal({})), 1);
    }

    // Callers may still hold the picture, but the icon around it must be released all the same.
    void expectGone(const Weak<LootItemIcon>& icon) {
        run(3 * SECOND);
        EXPECT_TRUE(icon.expired());
        EXPECT_EQ(GameLayers::instance().cursorContainer().numChildren(), 0);
    }
};

TEST_F(Loot, ATapSendsItToItsBar) {
    const auto icon = drop(COIN);
    const Point start = icon.lock()->currentScreenPoint();
    run(300);
    const auto picture = icon.lock()->icon();
    EXPECT_LT(picture->localToGlobal({}).y, start.y - 10);

    run(800);
    tap(*picture);
    // The icon leaves the loot layer with the tap itself, while its picture is still on its way to
    // the bar.
    EXPECT_EQ(layer().numChildren(), 0);
    expectAtOrigin(placeOfFading(picture), GUI::instance().coinBar());
    expectGone(icon);
}

TEST_F(Loot, LeftAloneItPicksItselfUp) {
    const auto icon = drop(OIL);
    // Still there after 2200 ms and gone after 2500 ms: the wait has to end between the two.
    run(2200);
    EXPECT_EQ(layer().numChildren(), 1);
    run(300);
    EXPECT_EQ(layer().numChildren(), 0);
    expectAtOrigin(placeOfFading(icon.lock()->icon()), GUI::instance().oilBar());
    expectGone(icon);
}

TEST_F(Loot, WithoutABarItFadesWhereItWasCaught) {
    const auto icon = drop(RUBY);
    run(200);
    const auto picture = icon.lock()->icon();
    // Taken before the catch, 200 ms after the drop. The icon may still be moving then, hence the
    // tolerance of 30 below, against 1 for a bar.
    const Point foot = picture->localToGlobal({});
    moveTo(centreOf(*picture));
    EXPECT_EQ(layer().numChildren(), 0);
    EXPECT_LT(Point::distance(placeOfFading(picture), foot), 30);
    expectGone(icon);
}

TEST_F(Loot, DisposalEndsItsHopAndItsWait) {
    // One age falls into the hop and the other into the wait, so that neither a running tween nor
    // a pending timer may keep a disposed icon alive.
    for (const double age : {100, 1200}) {
        const auto icon = drop(COIN);
        run(age);
        icon.lock()->dispose();
        step(2);
        EXPECT_TRUE(icon.expired()) << age;
    }
}

TEST_F(Loot, ItGoesWithItsMap) {
    const auto icon = drop(COIN);
    reloadHome();
    expectGone(icon);
}

TEST_F(Loot, AShowerFallsOneByOneAndClearsItself) {
    lookAt(pointOf(viewOf(building("Senate"))));
    for (const char* itemId : {COIN, OIL, RUBY, "100005", "100023", "100009", "unknown"}) {
        GameUtils::addLootIcon(25, itemId, viewOf(building("Senate")));
    }
    // All seven are asked for in the same instant, yet only three are on the layer after 700 ms,
    // so they are released at intervals. The checks and pictures follow at 700, 1400, 3200 and
    // 6200 ms, and by the last one even the unknown item must have left nothing behind.
    run(700);
    EXPECT_EQ(layer().numChildren(), 3);
    run(700);
    savePicture("loot_falling");
    run(1800);
    savePicture("loot_flying");
    run(3 * SECOND);
    EXPECT_EQ(layer().numChildren(), 0);
    EXPECT_EQ(GameLayers::instance().cursorContainer().numChildren(), 0);
}

} // namespace
} // namespace tavrenn::test
