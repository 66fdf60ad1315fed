/*
 * Plays whole battles without a player's hand after the troops are dropped, and judges them by
 * their stars. An army is scouted with, then sent in, and fightItOut() advances the game in fixed
 * strides until FightController reports the end, failing if a fighting troop is left with nothing
 * to do. The remaining tests use the same loop to gather which troops and towers took part, or
 * break off a battle halfway to see that nothing of it survives.
 */
#include "game/control/area/IsoHeroManager.h"
#include "game/control/battle/FightController.h"
#include "game/view/iso/GameIsoPlayerDefenceBuilding.h"
#include "game/view/iso/GameMap.h"
#include "play/Skirmish.h"

namespace tavrenn::test {
namespace {

using enum HeroType;

/// What the first camp holds.
const Skirmish::Army BEGINNERS = {{HERO_TYPE_Workman, 20}};
/// Two camps of the third level.
const Skirmish::Army VETERANS = {{HERO_TYPE_Cyclops, 5},
                                 {HERO_TYPE_Wallsvandals, 3},
                                 {HERO_TYPE_Workman, 17},
                                 {HERO_TYPE_Marksman, 22}};
/// Every kind, in three camps of the highest level.
const Skirmish::Army HOST = {{HERO_TYPE_Cyclops, 4},      {HERO_TYPE_Soulknight, 1},
                             {HERO_TYPE_Wallsvandals, 4}, {HERO_TYPE_Ancientdragon, 2},
                             {HERO_TYPE_balloon, 2},      {HERO_TYPE_Workman, 8},
                             {HERO_TYPE_Archmage, 7},     {HERO_TYPE_Marksman, 11},
                             {HERO_TYPE_Greedykid, 4},    {HERO_TYPE_BrightAngel, 1}};

// Adds the loop that plays a battle to its end. It relies on the troops having been dropped
// already, as an idle troop counts as a failure.
class FullBattle : public Skirmish {
public:
    static FightController& battle() { return FightController::instance(); }

    /// Plays to the result, at a third of the frame rate, and returns the stars.
    int fightItOut(const std::function<void()>& watch = {}) {
        constexpr double STRIDE = 50;
        // The limit keeps a battle that does not end from hanging the test: 4 minutes in strides
        // of 50 ms are at most 4800 passes.
        for (double time = 0; !battle().isBattleEnd() && time < 4 * MINUTE; time += STRIDE) {
            for (const auto& troop : IsoHeroManager::instance().heros()) {
                // Healers may have nobody to heal, so they are exempt. Anyone else who idles has
                // lost its way to a target; the test fails at once and returns 0 stars.
                if (!troop->isHealer() && troop->action() == IsoCharacterActions::IDLE) {
                    ADD_FAILURE() << troop->toString() << " idles after " << time << " ms";
                    return 0;
                }
            }
            if (watch) {
                watch();
            }
            skip(STRIDE);
        }
        // Fails if the loop ran out of time instead of reaching a result.
        EXPECT_TRUE(battle().isBattleEnd());
        EXPECT_TRUE(IsoHeroManager::instance().heros().empty());
        // Taken before settle() lets the game run on.
        const int stars = battle().stars();
        settle();
        return stars;
    }

    int starsOn(int map, const Army& army) {
        // Puts the map's number on failures raised further down, which could not otherwise be told
        // apart when several maps are fought in one test.
        SCOPED_TRACE("map " + std::to_string(map));
        scout(map, army);
        attackWith(army);
        return fightItOut();
    }
};

/// The parameter is the first of five maps.
class Campaign : public FullBattle, public testing::WithParamInterface<int> {};

TEST_P(Campaign, EveryMapFallsToAStrongArmy) {
    for (int map = GetParam(); map < GetParam() + 5; ++map) {
        EXPECT_GE(starsOn(map, HOST), 2) << "map " << map;
    }
}

// Four starts with five maps each cover maps 1 to 20 without overlap; 6, for instance, plays 6 to
// 10.
INSTANTIATE_TEST_SUITE_P(, Campaign, testing::Values(1, 6, 11, 16));

TEST_F(FullBattle, TheFirstMapsFallToBeginnersAndTheLastHoldsOutAgainstVeterans) {
    EXPECT_EQ(starsOn(1, {{HERO_TYPE_Workman, 10}}), 3);
    EXPECT_EQ(starsOn(2, BEGINNERS), 3);
    EXPECT_EQ(starsOn(3, BEGINNERS), 3);
    // The last map must withstand all 47 veterans without giving up a single star.
    EXPECT_EQ(starsOn(20, VETERANS), 0);
}

TEST_F(FullBattle, EveryKindOfTroopAndTowerFightsOverATopLevelBase) {
    scoutTopLevelBase(HOST);
    attackWith(HOST);
    savePicture("battle_top_level");
    // A second front, as no one army gets within reach of every tower.
    for (int unit = 0; unit < 4; ++unit) {
        // Four of each kind line up along two edges of the map, and both lines begin at the corner
        // cell.
        drop(HERO_TYPE_Ancientdragon, {0, unit});
        drop(HERO_TYPE_Soulknight, {unit, 0});
    }
    run(SECOND);

    std::set<HeroType> troops;
    std::set<std::string_view> towers;
    // A single look shows just those fighting at that moment, so the sets collect over the whole
    // battle. Sets also count a kind once, however many of it fight.
    fightItOut([&] {
        for (const auto& troop : IsoHeroManager::instance().heros()) {
            if (troop->action() == IsoCharacterActions::ATTACK) {
                troops.insert(troop->heroType());
            }
        }
        for (const auto& building : GameMap::instance().buildings()) {
            const auto tower = as<GameIsoPlayerDefenceBuilding>(building);
            if (tower && tower->targetHero()) {
                towers.insert(tower->typedModel().defenceName());
            }
        }
    });
    // A sapper may arrive, blow up and be gone between two looks.
    troops.erase(HERO_TYPE_Wallsvandals);
    // HOST has ten kinds, and the one erased above leaves nine.
    EXPECT_EQ(troops.size(), 9U);
    EXPECT_EQ(towers.size(), 7U);
}

TEST_F(FullBattle, LeavingWithShotsInFlightTakesThemAlongAndTheNextBattleEnds) {
    // Leaves at four different moments, the first directly after the drop, to catch the battle in
    // different stages.
    for (const double stay : {0.0, 310.0, 2130.0, 4470.0}) {
        scout(20, HOST);
        attackWith({{HERO_TYPE_Marksman, 12}, {HERO_TYPE_Archmage, 4}, {HERO_TYPE_Cyclops, 4}});
        // Held weakly so that the test does not keep the character alive itself; a strong
        // reference would make the check for expiry below fail.
        const Weak<IsoHeroCharacter> poppingIn = drop(HERO_TYPE_BrightAngel, {16, 16});
        run(stay);
        reloadHome();
        // A shot that outlived its map would have time to land here and hurt a building at home.
        run(2 * SECOND);

        EXPECT_TRUE(poppingIn.expired());
        EXPECT_FALSE(isWindowOpen());
        for (const auto& building : GameMap::instance().buildings()) {
            EXPECT_LE(damageOf(*building), 0);
        }
    }
    EXPECT_EQ(starsOn(1, BEGINNERS), 3);
}

} // namespace
} // namespace tavrenn::test
