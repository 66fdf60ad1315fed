/*
 * Checks how the player's army lives in its camps: a mixed army is enlisted, new recruits are
 * added until there is no more room, and a camp is moved. The tests read the troops from the
 * shared HomeHerosManager and look up each troop's camp on the shared GameMap, so both must
 * describe the same loaded home.
 */
#include "game/control/area/HomeHerosManager.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/IsoBuilding.h"
#include "game/view/iso/character/TroopKinds.h"
#include "play/Skirmish.h"

namespace tavrenn::test {
namespace {

class CampTroops : public Skirmish {
public:
    static HomeHerosManager& camps() { return HomeHerosManager::instance(); }

    // Compares each troop's target tile, not the tile it stands on, so it holds for troops that
    // are still walking. The tile must lie within the camp the troop names and must also be
    // walkable.
    static void expectAllBoundForTheirCamps() {
        for (const auto& troop : camps().heros()) {
            const auto camp = GameMap::instance().getBuildingById(troop->targetCampDataid());
            EXPECT_TRUE(camp->hitTestGridPoint({troop->tarGridX(), troop->tarGridY()}));
            EXPECT_TRUE(GameMap::instance().isTileWalkable(troop->tarGridX(), troop->tarGridY()));
        }
    }
};

TEST_F(CampTroops, TheArmyFillsTheCampsAndStaysInThem) {
    giveTopLevelBase();
    enlist({{HERO_TYPE_Workman, 20},
            {HERO_TYPE_Marksman, 16},
            {HERO_TYPE_Greedykid, 8},
            {HERO_TYPE_Cyclops, 3},
            {HERO_TYPE_Wallsvandals, 3},
            {HERO_TYPE_balloon, 2},
            {HERO_TYPE_Archmage, 3},
            {HERO_TYPE_BrightAngel, 1},
            {HERO_TYPE_Ancientdragon, 1},
            {HERO_TYPE_Soulknight, 1}});
    run(4 * SECOND);

    // 58 is the sum of the counts enlisted above, whereas the 143 below is population, which is
    // counted per place taken and not per head.
    EXPECT_EQ(camps().heros().size(), 58U);
    EXPECT_EQ(camps().getHerosDicByContainerId(0).at(itemOf(HERO_TYPE_Marksman)).size(), 16U);
    EXPECT_EQ(camps().getTotalPopulationOfAllCamp(), 143);
    EXPECT_TRUE(std::ranges::any_of(camps().heros(), [](const auto& troop) {
        return troop->action() == IsoCharacterActions::HELLO;
    }));
    expectAllBoundForTheirCamps();
    lookAt(pointOf(viewOf(building("StagingArea"))));
    savePicture("camp");
}

TEST_F(CampTroops, RecruitsWalkInUntilTheCampIsFull) {
    const std::string workman = itemOf(HERO_TYPE_Workman);
    // Read before anyone is added. Asking for exactly this many fills the camps, so the next
    // single recruit gets NO_CAMP.
    const int room = camps().getTotalCapacityOfAllCamp() - camps().getTotalPopulationOfAllCamp();
    const PlayerBuilding& camp = building("StagingArea");

    EXPECT_EQ(camps().addPetToContainerCamp(workman, room, GridPoint{1, 1}), camp.dataid());
    EXPECT_EQ(camps().addPetToContainerCamp(workman), HomeHerosManager::NO_CAMP);
    const auto recruit = camps().heros().back();
    EXPECT_EQ(recruit->action(), IsoCharacterActions::MOVE);
    // The recruit starts out at its entry point in MOVE, so its own grid point needs time to come
    // within the camp.
    EXPECT_TRUE(runUntil([&] { return viewOf(camp).hitTestGridPoint(recruit->gridPoint()); }));
}

TEST_F(CampTroops, TheyFollowACampThatIsMoved) {
    const PlayerBuilding& camp = building("StagingArea");
    const GridPoint spot = GameMap::getIdleGridPoint(5, 5);
    tapBuilding(camp);
    dragBuilding(camp, spot);
    settle();

    ASSERT_EQ(viewOf(camp).gridPoint(), spot);
    ASSERT_FALSE(camps().heros().empty());
    expectAllBoundForTheirCamps();
}

} // namespace
} // namespace tavrenn::test
