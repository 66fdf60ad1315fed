/*
 * Covers three cases of objects on the loaded map: an obstacle that writes its direction back to
 * its record, a tree whose removal reaches the player's list, and a layout failure that opens an
 * error box. They call the classes directly instead of tapping.
 */
#include "engine/iso/entities/IsoGarbage.h"
#include "game/model/GameObjectManager.h"
#include "game/view/iso/GameIsoPlayerGarbage.h"
#include "game/view/iso/GameMap.h"
#include "game/view/popup/ErrorPopups.h"
#include "game/view/popup/PopupManager.h"
#include "play/Play.h"

namespace tavrenn::test {
namespace {

using ShownMap = Play;

TEST_F(ShownMap, APlainObstacleStandsAndTurnsWithItsRecord) {
    const Ref<PlayerGarbage> record = player().garbages().at(0);
    const auto obstacle = make<IsoGarbage>(record);
    EXPECT_EQ(obstacle->gridX(), record->gridX());

    obstacle->setDirection(Direction::NORTH_WEST);
    // The record keeps the short form, and the cache key takes it as a suffix, so turning also
    // selects another picture.
    EXPECT_EQ(record->direction(), "NW");
    EXPECT_EQ(obstacle->cacheKey(), record->base_cache_key() + "_NW");
}

TEST_F(ShownMap, DestroyingATreeTakesItFromTheMapAndFromThePlayer) {
    // The using-declarations make the inherited constructor and the destroying step callable from
    // the test.
    struct Tree : GameIsoPlayerGarbage {
        using GameIsoPlayerGarbage::GameIsoPlayerGarbage;
        using GameIsoPlayerGarbage::realyToDestry;
    };
    const std::size_t count = player().garbages().size();
    const auto tree = make<Tree>(player().garbages().at(0));
    GameMap::instance().addObject(tree);

    tree->realyToDestry();
    EXPECT_TRUE(tree->isDisposed());
    EXPECT_EQ(player().garbages().size(), count - 1);
}

TEST_F(ShownMap, ALayoutThatCannotBeLoadedShowsTheErrorBox) {
    // Sending the event by hand stands in for a failed load, so the shipped layouts stay
    // untouched.
    GameMap::instance().dispatchEvent(MapLoadEvent(MapLoadEvent::LAYOUT_LOAD_ERROR));
    EXPECT_NE(dynamic_cast<MapLoadErrorPopup*>(PopupManager::instance().currentPopup()), nullptr);
}

} // namespace
} // namespace tavrenn::test
