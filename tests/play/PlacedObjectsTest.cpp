#include "engine/iso/entities/IsoGarbage.h"
#include "game/model/GameObjectManager.h"
#include "game/view/iso/GameIsoPlayerGarbage.h"
#include "game/view/iso/GameMap.h"
#include "play/Play.h"

namespace tavrenn::test {
namespace {

using PlacedObjects = Play;

TEST_F(PlacedObjects, APlainObstacleStandsAndTurnsWithItsRecord) {
    const Ref<PlayerGarbage> record = player().garbages().at(0);
    const auto obstacle = make<IsoGarbage>(record);
    EXPECT_EQ(obstacle->gridX(), record->gridX());

    obstacle->setDirection(Direction::NORTH_WEST);
    EXPECT_EQ(record->direction(), "NW");
    EXPECT_EQ(obstacle->cacheKey(), record->base_cache_key() + "_NW");
}

TEST_F(PlacedObjects, DestroyingATreeTakesItFromTheMapAndFromThePlayer) {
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

} // namespace
} // namespace tavrenn::test
