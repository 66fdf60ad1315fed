/*
 * Delivers the blows of four weapons, each dealt in full before `fire` returns. A weapon picks its
 * victims, hands each to `strike` and shows an effect on the map. None of them calls `begin`, so
 * one object can take the next shot at once; what outlives a shot is the sword's delayed spark.
 * The completion given to `fire` is not run.
 */
#include "game/arm/InstantArms.h"

#include "game/arm/ArmManager.h"
#include "game/control/EffectsController.h"
#include "game/control/battle/Battlefield.h"
#include "game/util/sound/GameSoundMap.h"
#include "game/view/iso/IsoBuilding.h"
#include "game/view/iso/character/IsoHeroCharacter.h"
#include "platform/time/Loop.h"
#include "services/sound/NorvSoundManager.h"

#include <algorithm>

namespace tavrenn {

namespace {

constexpr double SPARK_DELAY = 700;

bool isRobbery(const IsoMapEntity& shooter, const IsoMapEntity& target) {
    const auto* troop = dynamic_cast<const IsoHeroCharacter*>(&shooter);
    return troop && troop->heroType() == HeroType::HERO_TYPE_Greedykid &&
           Battlefield::isStorage(target);
}

} // namespace

Sword::Sword() : Weapon(ArmManager::sword) {}

void Sword::fire(Point, IsoMapEntity& shooter, IsoMapEntity& target, int damage, Callback) {
    // Taken before the blow, which may remove the target from the map.
    const Point sparkPoint = Battlefield::groundPoint(target);
    strike(target, isRobbery(shooter, target) ? damage * 2 : damage);
    setTimeout(SPARK_DELAY, this, [this, sparkPoint, recalls = _recalls] {
        // `destroy` raises the count, so a spark scheduled before it finds another number and
        // stays unseen: scheduled at 2, it is dropped once the count is 3.
        if (recalls == _recalls) {
            EffectsController::playOnMap("attacked", sparkPoint);
        }
    });
}

void Sword::destroy() {
    ++_recalls;
    Weapon::destroy();
}

GroundBomb::GroundBomb() : Weapon(ArmManager::groundbomb) {}

void GroundBomb::fire(Point, IsoMapEntity& shooter, IsoMapEntity& target, int damage, Callback) {
    // The shift from the target's screen point to its ground point, applied below to the shooter
    // so that the explosion is lowered by as much.
    const Point lowering = Battlefield::groundPoint(target) - target.screenPoint();
    for (const auto& victim : ArmManager::getSplashTargetBuildings(shooter.gridPoint())) {
        // Damage of 10 reaches a wall as 400 and any other building as 10.
        strike(*victim, victim->isWall() ? damage * WALL_FACTOR : damage);
    }
    EffectsController::playOnMap("selfExplosion", shooter.screenPoint() + lowering);
    if (auto* troop = dynamic_cast<IsoHeroCharacter*>(&shooter)) {
        troop->emptyHealth();
    }
}

AirBomb::AirBomb() : Weapon(ArmManager::airbomb) {}

void AirBomb::fire(Point, IsoMapEntity& shooter, IsoMapEntity& target, int damage, Callback) {
    NorvSoundManager::getInstance().playSoundFX(GameSoundMap::Attack_FlySoldier);
    EffectsController::playOnMap("airbomb", shooter.screenPoint());

    auto victims = ArmManager::getSplashTargetBuildings(shooter.gridPoint());
    const auto building = as<IsoBuilding>(refOf(&target));
    // The target may stand outside the blast. It is added only when missing, so that it is hit
    // once.
    if (building && std::ranges::count(victims, building) == 0) {
        victims.push_back(building);
    }
    for (const auto& victim : victims) {
        strike(*victim, damage);
    }
}

CureWave::CureWave() : Weapon(ArmManager::curewave) {}

void CureWave::fire(Point, IsoMapEntity&, IsoMapEntity& target, int damage, Callback) {
    EffectsController::playOnMap("curewavebomb", target.screenPoint());
    for (const auto& troop : ArmManager::getSplashTargetHeros(target.gridPoint())) {
        // The sign is the caller's: the damage goes on unchanged, so it must be negative to heal.
        strike(*troop, damage);
    }
}

} // namespace tavrenn
