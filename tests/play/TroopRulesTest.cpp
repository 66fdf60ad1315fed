/*
 * Tests the rules of battle on small bases built for each case: who attacks what, where troops
 * stand, what each arm hurts, and how towers, healers and traps behave. A layout is filled in and
 * scouted first, since troops can only be dropped on the map that it opens. Some tests let the
 * troops fight and wait for the outcome; others use dummies without orders and fire an arm
 * directly, so that the damage can be worked out to the point. Damage adds up within a test, so
 * later checks include earlier hits.
 */
#include "game/arm/ArmManager.h"
#include "game/control/area/IsoHeroManager.h"
#include "game/control/battle/BattleAI.h"
#include "game/control/battle/TroopDeployer.h"
#include "game/model/PlayerPetGroup.h"
#include "game/view/iso/GameIsoPlayerBomb.h"
#include "game/view/iso/GameIsoPlayerDefenceBuilding.h"
#include "play/Skirmish.h"

namespace tavrenn::test {
namespace {

using enum IsoCharacterActions;

constexpr char HALL[] = "200001";
constexpr char MINE[] = "230001";
constexpr char CANNON[] = "240001";
constexpr char ANTI_AIR[] = "240004";
constexpr char MORTAR[] = "240005";
constexpr char WALL[] = "260001";
constexpr char TRAP[] = "270001";

rules::LayoutEntry entry(const char* itemid, GridPoint cell) {
    return {1, cell.gridX, cell.gridY, itemid};
}

/// A town hall in the far corner, so that no test ends its battle by accident.
rules::CampaignLayout emptyBase() {
    rules::CampaignLayout base;
    base.battlemapid = rules::BattleMapInfo::FIRST_MAP_ID;
    base.townBuilding = entry(HALL, {0, 0});
    return base;
}

// Walls the border of the square from low to high, both included: 12 to 20 gives 9 * 9 - 7 * 7 =
// 32 walls.
void addRing(rules::CampaignLayout& base, int low, int high) {
    for (int x = low; x <= high; ++x) {
        for (int y = low; y <= high; ++y) {
            if (x == low || x == high || y == low || y == high) {
                base.walls.push_back(entry(WALL, {x, y}));
            }
        }
    }
}

class TroopRules : public Skirmish {
public:
    /// A troop that stands where it is put, as it has no orders.
    static Ref<IsoHeroCharacter> dummy(HeroType kind, GridPoint cell) {
        const auto troop = drop(kind, cell);
        // drop() has already given the troop an attack order. The empty command replaces it, but
        // the troop remains part of the battle and can be hurt or chosen as a target.
        troop->setCurrentCommand(HeroCommand{});
        return troop;
    }

    // Fires without the shooter's own animation or range. Negative damage heals, and the arm is
    // returned so that a test can tell whether it is handed out again.
    static IArm& fire(std::string_view key, IsoMapEntity& shooter, IsoMapEntity& target,
                      int damage) {
        IArm& arm = ArmManager::getArm(key);
        arm.fire({0, 200}, shooter, target, damage);
        return arm;
    }

    static GameIsoPlayerDefenceBuilding& towerAt(GridPoint cell) {
        return dynamic_cast<GameIsoPlayerDefenceBuilding&>(at(cell));
    }
};

TEST_F(TroopRules, EachKindGoesForItsFavouriteAndElseForTheNearestBuilding) {
    auto base = emptyBase();
    base.outputBuildings = {entry(MINE, {24, 24})};
    base.containerEntities = {entry(rules::ARMY_CAMP_ID, {17, 24}),
                              entry(rules::OIL_STORAGE_ID, {10, 24})};
    base.defenceEntities = {entry(CANNON, {24, 10})};
    base.walls = {entry(WALL, {15, 15})};
    scout(base);

    // Kinds without a favourite on this base get the mine, the building nearest to {30, 30}. The
    // Greedykid passes the mine and the nearer camp on its way to the oil storage.
    const std::pair<HeroType, GridPoint> favourites[] = {
        {HERO_TYPE_Workman, {24, 24}},      {HERO_TYPE_Marksman, {24, 24}},
        {HERO_TYPE_Greedykid, {10, 24}},    {HERO_TYPE_Cyclops, {24, 10}},
        {HERO_TYPE_Wallsvandals, {15, 15}}, {HERO_TYPE_balloon, {24, 10}},
        {HERO_TYPE_Archmage, {24, 24}},     {HERO_TYPE_Ancientdragon, {24, 24}},
        {HERO_TYPE_Soulknight, {24, 24}},
    };
    for (const auto& [kind, cell] : favourites) {
        EXPECT_EQ(BattleAI::getHeroAttackingTarget(*drop(kind, {30, 30})).get(), &at(cell))
            << itemOf(kind);
    }
    // Nobody is hurt yet, so a healer has no target.
    EXPECT_EQ(BattleAI::getHeroAttackingTarget(*drop(HERO_TYPE_BrightAngel, {30, 30})), nullptr);

    // The favourites fall while the troops are still popping in.
    for (const GridPoint cell : {GridPoint{10, 24}, {24, 10}, {15, 15}}) {
        at(cell).model()->setHealth(0);
    }
    run(SECOND);
    for (const auto& troop : IsoHeroManager::instance().heros()) {
        // With the favourites gone, the troops that wanted them must turn to the mine like the
        // others instead of keeping a fallen target.
        EXPECT_EQ(troop->target().get(), troop->isHealer() ? nullptr : &at({24, 24}));
    }
}

TEST_F(TroopRules, ASharedAnswerLastsOnlyWhileItsTargetStands) {
    auto base = emptyBase();
    base.outputBuildings = {entry(MINE, {20, 20})};
    scout(base);
    const auto troop = dummy(HERO_TYPE_Workman, {30, 30});

    // 99 is a key under which troops share an answer. The second call uses it again, so a stored
    // answer that was not checked would return the fallen mine.
    EXPECT_EQ(BattleAI::getHeroAttackingTarget(*troop, 99).get(), &at({20, 20}));
    at({20, 20}).model()->setHealth(0);
    EXPECT_EQ(BattleAI::getHeroAttackingTarget(*troop, 99).get(), &at({0, 0}));
}

TEST_F(TroopRules, ASapperFollowsTheLineOfTheWallThatItLost) {
    auto base = emptyBase();
    base.walls = {entry(WALL, {10, 11}), entry(WALL, {10, 20}), entry(WALL, {12, 11})};
    scout(base);
    const auto sapper = dummy(HERO_TYPE_Wallsvandals, {10, 10});
    PlayerBuilding& lost = *at({10, 11}).model();
    lost.setHealth(0);

    // The lost wall had gridX 10, and so has {10, 20}, which wins although {12, 11} is much
    // nearer. Without the lost wall's id the nearest one is chosen.
    EXPECT_EQ(BattleAI::getHeroAttackingTarget(*sapper, lost.dataid()).get(), &at({10, 20}));
    EXPECT_EQ(BattleAI::getHeroAttackingTarget(*sapper).get(), &at({12, 11}));
}

TEST_F(TroopRules, ACrowdSpreadsOverTheNearestCellsAndShootersStandOff) {
    auto base = emptyBase();
    base.outputBuildings = {entry(MINE, {10, 10})};
    scout(base);
    const IsoBuilding& mine = at({10, 10});

    std::vector<GridPoint> cells;
    for (int unit = 0; unit < 3; ++unit) {
        // The three start from the same cell, so they would get the same place if cells already
        // given out were not taken into account.
        cells.push_back(dummy(HERO_TYPE_Workman, {20, 11})->getAttackPoint(mine));
    }
    EXPECT_THAT(cells, testing::UnorderedElementsAre(GridPoint{12, 10}, GridPoint{12, 11},
                                                     GridPoint{12, 12}));
    // The Marksman is within range where he stands and stays there. The Archmage comes from x = 25
    // and stops at 15, three cells short of the Workmen's row at 12.
    EXPECT_EQ(dummy(HERO_TYPE_Marksman, {7, 13})->getAttackPoint(mine), (GridPoint{7, 13}));
    EXPECT_EQ(dummy(HERO_TYPE_Archmage, {25, 11})->getAttackPoint(mine).gridX, 15);
}

TEST_F(TroopRules, WalledOutTroopsBreakInAndAllTakeTheBreach) {
    auto base = emptyBase();
    base.outputBuildings = {entry(MINE, {15, 15})};
    addRing(base, 12, 20);
    scout(base);
    const auto knight = drop(HERO_TYPE_Soulknight, {24, 24});
    const auto workman = drop(HERO_TYPE_Workman, {22, 19});

    // The ring leaves no way in, so both troops have to go for a wall first, each for a different
    // one.
    ASSERT_TRUE(runUntil([&] { return workman->action() == ATTACK; }));
    const auto workmansWall = as<IsoBuilding>(workman->target());
    EXPECT_TRUE(workmansWall->isWall());
    EXPECT_EQ(knight->target().get(), &at({20, 20}));

    ASSERT_TRUE(runUntil([] { return at({20, 20}).isRuin(); }));
    // The breach is the knight's work, yet the Workman leaves his own wall, still standing, and
    // goes for the mine behind it.
    EXPECT_EQ(workman->target().get(), &at({15, 15}));
    EXPECT_FALSE(workmansWall->isRuin());
    ASSERT_TRUE(runUntil([] { return damageOf(at({15, 15})) > 0; }));
    // The ring runs from 12 to 20, so a gridX of 17 or less shows that the knight walked in
    // through the gap.
    EXPECT_LE(knight->gridX(), 17);
}

TEST_F(TroopRules, BlowsAtArmsLengthAndBlastsReachWhatTheyShould) {
    auto base = emptyBase();
    base.containerEntities = {entry(rules::COIN_STORAGE_ID, {10, 9}),
                              entry(rules::OIL_STORAGE_ID, {20, 20})};
    base.walls = {entry(WALL, {9, 9}), entry(WALL, {9, 11}), entry(WALL, {8, 10})};
    scout(base);
    const auto thief = dummy(HERO_TYPE_Greedykid, {10, 10});
    const auto sapper = dummy(HERO_TYPE_Wallsvandals, {10, 10});

    fire("sword", *thief, at({0, 0}), 5);
    fire("sword", *thief, at({20, 20}), 5);
    EXPECT_EQ(damageOf(at({0, 0})), 5);
    // The Greedykid's blow counts double on a storage: 5 becomes 10, while the hall takes the
    // plain 5.
    EXPECT_EQ(damageOf(at({20, 20})), 10);

    // Aimed at the distant hall, but the blast goes off around the sapper at {10, 10}. Walls one
    // cell away take 40 times the damage, 2 * 40 = 80, the storage takes the plain 2, and the wall
    // two cells away takes none. The sapper is used up by it.
    fire("groundbomb", *sapper, at({0, 0}), 2);
    EXPECT_EQ(damageOf(at({9, 9})), 80);
    EXPECT_EQ(damageOf(at({9, 11})), 80);
    EXPECT_EQ(damageOf(at({8, 10})), 0);
    EXPECT_EQ(damageOf(at({10, 9})), 2);
    EXPECT_EQ(damageOf(at({0, 0})), 5);
    EXPECT_TRUE(sapper->isDisposed());

    fire("airbomb", *thief, at({10, 9}), 3);
    fire("airbomb", *thief, at({0, 0}), 3);
    // 2 from the sapper's blast and 3 from each airbomb: the second was aimed at the hall, yet it
    // also hurts what lies by its shooter.
    EXPECT_EQ(damageOf(at({10, 9})), 2 + 3 + 3);
    EXPECT_EQ(damageOf(at({0, 0})), 5 + 3);
}

TEST_F(TroopRules, AShotLandsInItsOwnTimeEvenWhenItsShooterHasDied) {
    scout(emptyBase());
    // For each arm, a time by which it has not landed yet and one by which it has. An unknown key
    // must still yield an arm that hits.
    const struct {
        std::string_view key;
        double earliest;
        double latest;
    } flights[] = {{"arrow", 950, 1400}, {"thunder", 550, 700}, {"no such kind", 50, 250}};

    for (const auto& [key, earliest, latest] : flights) {
        const auto shooter = dummy(HERO_TYPE_Marksman, {8, 8});
        const int before = damageOf(at({0, 0}));
        IArm& shot = fire(key, *shooter, at({0, 0}), 7);
        // The shooter dies right after firing, so the shot has to carry what it needs to land.
        shooter->emptyHealth();

        run(earliest);
        EXPECT_EQ(damageOf(at({0, 0})), before) << key;
        // An arm in flight must not be handed out again, or a second shot would overwrite the
        // first. Once it has landed, the same object is reused.
        EXPECT_NE(&ArmManager::getArm(key), &shot) << key;
        run(latest - earliest);
        EXPECT_EQ(damageOf(at({0, 0})), before + 7) << key;
        EXPECT_EQ(&ArmManager::getArm(key), &shot) << key;
    }
}

TEST_F(TroopRules, AShellHurtsTheGroundAroundItsCellAndThrowsItsTargetBack) {
    auto base = emptyBase();
    base.defenceEntities = {entry(MORTAR, {10, 10})};
    scout(base);
    // The four stand on the target cell, one cell off, in the air above it and two cells off. The
    // first two take the full 30 and the others nothing.
    const auto aimedAt = dummy(HERO_TYPE_Cyclops, {28, 28});
    const auto beside = dummy(HERO_TYPE_Cyclops, {29, 27});
    const auto above = dummy(HERO_TYPE_balloon, {28, 28});
    const auto away = dummy(HERO_TYPE_Cyclops, {30, 28});
    run(SECOND);

    // The tower falls before its animation gets to the shot.
    fire("bomb", at({10, 10}), *aimedAt, 30);
    at({10, 10}).model()->setHealth(0);
    ASSERT_TRUE(runUntil([&] { return aimedAt->gridPoint() != GridPoint{28, 28}; }, SECOND));
    EXPECT_EQ(damageOf(*aimedAt), 30);
    EXPECT_EQ(damageOf(*beside), 30);
    EXPECT_EQ(damageOf(*above), 0);
    EXPECT_EQ(damageOf(*away), 0);
    // The throw moves the target off its cell only for a while; two seconds later it is back.
    run(2 * SECOND);
    EXPECT_EQ(aimedAt->gridPoint(), (GridPoint{28, 28}));
}

TEST_F(TroopRules, AHealerMovesOnFromTheCuredAndFromTheDead) {
    scout(emptyBase());
    const auto healer = drop(HERO_TYPE_BrightAngel, {20, 20});
    const auto grazed = dummy(HERO_TYPE_Cyclops, {22, 20});
    const auto doomed = dummy(HERO_TYPE_Cyclops, {26, 20});
    const auto last = dummy(HERO_TYPE_Cyclops, {30, 30});
    run(SECOND);
    // The healer does the hurting itself, as the sword lands at once and at any distance. The 400
    // keeps the second patient hurt long enough to die under treatment.
    fire("sword", *healer, *grazed, 50);
    fire("sword", *healer, *doomed, 400);
    fire("sword", *healer, *last, 50);

    EXPECT_EQ(healer->target(), grazed);
    ASSERT_TRUE(runUntil([&] { return healer->target() == doomed; }));
    EXPECT_EQ(damageOf(*grazed), 0);
    doomed->emptyHealth();
    // No time runs between the death and this check, so the healer must change its target at once.
    EXPECT_EQ(healer->target(), last);
    ASSERT_TRUE(runUntil([] { return IsoHeroManager::instance().hurtedHeros().empty(); }));
    EXPECT_EQ(healer->action(), IDLE);
}

TEST_F(TroopRules, AHealerThatStaysOnItsCellDoesNotReturnToTheCured) {
    scout(emptyBase());
    const auto healer = drop(HERO_TYPE_BrightAngel, {20, 20});
    const auto near = dummy(HERO_TYPE_Cyclops, {21, 20});
    const auto far = dummy(HERO_TYPE_Cyclops, {26, 20});
    const int theirGroup = 4;
    fire("sword", *healer, *near, 50);
    fire("sword", *healer, *far, 50);

    // The shared key keeps the answer for the next caller. The cure that follows comes from
    // another troop, and the stored patient must still be dropped although the healer has not
    // moved.
    EXPECT_EQ(BattleAI::getHeroAttackingTarget(*healer, theirGroup), near);
    fire("curewave", *far, *near, -50);
    EXPECT_EQ(BattleAI::getHeroAttackingTarget(*healer, theirGroup), far);
}

TEST_F(TroopRules, ATroopKeptForReuseFightsAgainAsAnotherKind) {
    scout(emptyBase());
    const auto troop = dummy(HERO_TYPE_Workman, {8, 8});
    const auto other = dummy(HERO_TYPE_Workman, {20, 20});
    EXPECT_EQ(BattleAI::getHeroFollowedTarget(*troop), other);
    run(SECOND);
    fire("sword", *other, *troop, 5);
    // Removed this way, the troop goes to the idle ones, from which getIdleHero() hands the same
    // object out again.
    IsoHeroManager::instance().remove(*troop, false);
    ASSERT_EQ(IsoHeroManager::instance().getIdleHero(), troop);

    troop->reFresh(*make<PlayerPetGroup>(itemOf(HERO_TYPE_balloon)));
    EXPECT_TRUE(troop->flies());
    // The 5 points from the sword belong to its former life and must not carry over, just as it
    // now flies.
    EXPECT_EQ(damageOf(*troop), 0);
    troop->addIAttackCommand({.attackedObj = weakOf(&at({0, 0}))});
    TroopDeployer::sendIntoBattle(troop);
    EXPECT_TRUE(runUntil([] { return damageOf(at({0, 0})) > 0; }, 30 * SECOND));
}

TEST_F(TroopRules, ATowerKeepsToItsKindOfTargetAndToItsFirstChoice) {
    auto base = emptyBase();
    base.defenceEntities = {entry(CANNON, {10, 14}), entry(ANTI_AIR, {14, 10})};
    scout(base);
    const auto flier = dummy(HERO_TYPE_Ancientdragon, {14, 15});
    const auto first = dummy(HERO_TYPE_Soulknight, {15, 16});
    run(3 * SECOND);
    // This knight stands nearer to the cannon than the first, but arrives when the cannon has
    // already chosen. It stays unhurt until the first one is moved away.
    const auto nearer = dummy(HERO_TYPE_Soulknight, {13, 14});
    run(3 * SECOND);

    EXPECT_EQ(towerAt({14, 10}).targetHero(), flier);
    EXPECT_EQ(towerAt({10, 14}).targetHero(), first);
    EXPECT_EQ(damageOf(*nearer), 0);
    first->moveToGrid(30, 30);
    run(3 * SECOND);
    EXPECT_GT(damageOf(*nearer), 0);
}

TEST_F(TroopRules, EveryKindOfTroopDealsItsBlows) {
    auto base = emptyBase();
    std::vector<std::pair<HeroType, GridPoint>> duels;
    for (const HeroType kind :
         {HERO_TYPE_Workman, HERO_TYPE_Marksman, HERO_TYPE_Greedykid, HERO_TYPE_Cyclops,
          HERO_TYPE_Wallsvandals, HERO_TYPE_balloon, HERO_TYPE_Archmage, HERO_TYPE_Ancientdragon,
          HERO_TYPE_Soulknight}) {
        const int place = static_cast<int>(duels.size());
        // Lays the mines out three to a row, 8 cells apart: place 4 gives {5 + 1 * 8, 5 + 1 * 8} =
        // {13, 13}. Each attacker is dropped beside its own mine, which is then its nearest
        // building, so no kind can hide behind another's damage.
        duels.push_back({kind, {5 + place % 3 * 8, 5 + place / 3 * 8}});
        base.outputBuildings.push_back(entry(MINE, duels.back().second));
    }
    scout(base);
    for (const auto& [kind, cell] : duels) {
        drop(kind, {cell.gridX + 4, cell.gridY + 1});
    }
    run(8 * SECOND);
    for (const auto& [kind, cell] : duels) {
        EXPECT_GT(damageOf(at(cell)), 0) << itemOf(kind);
    }
}

TEST_F(TroopRules, EveryKindOfTowerDealsItsBlowsInEveryDirection) {
    for (const char* tower : {CANNON, "240002", "240003", ANTI_AIR, MORTAR, "240006", "240007"}) {
        auto base = emptyBase();
        base.defenceEntities = {entry(tower, {15, 15})};
        // Scouts anew for each tower, so that it stands alone on its map.
        scout(base);
        for (const GridPoint cell : {GridPoint{20, 16}, {16, 20}, {12, 16}, {16, 12}}) {
            const auto troop =
                dummy(tower == ANTI_AIR ? HERO_TYPE_Ancientdragon : HERO_TYPE_Soulknight, cell);
            EXPECT_TRUE(runUntil([&] { return damageOf(*troop) > 0; }, 6 * SECOND))
                << tower << " at " << cell.toString();
            // Removes the troop before the next one comes from another side, so that the tower has
            // to turn instead of keeping its target.
            troop->emptyHealth();
        }
    }
}

TEST_F(TroopRules, AFlierSetsOffATrapUnseenAndOnlyWalkersAreHurt) {
    auto base = emptyBase();
    base.bombs = {entry(TRAP, {15, 15})};
    scout(base);
    // Holds its own reference, as the trap is still asked for its damage and state after it has
    // left the map.
    const auto trap = refOf(&dynamic_cast<GameIsoPlayerBomb&>(at({15, 15})));
    const auto outside = dummy(HERO_TYPE_Cyclops, {17, 15});
    const auto flier = dummy(HERO_TYPE_balloon, {16, 16});
    run(SECOND / 2);
    // Comes within reach half a second after the flier set the trap off. It is hurt all the same,
    // since what counts is who stands there when the trap goes off, between 0.75 and 1.25 seconds.
    const auto latecomer = dummy(HERO_TYPE_Cyclops, {14, 15});
    run(SECOND / 4);
    EXPECT_FALSE(trap->onFire());
    EXPECT_EQ(damageOf(*latecomer), 0);

    run(SECOND / 2);
    EXPECT_EQ(damageOf(*latecomer), trap->hurtValue());
    EXPECT_EQ(damageOf(*flier) + damageOf(*outside), 0);
    EXPECT_TRUE(trap->isDisposed());
}

} // namespace
} // namespace tavrenn::test
