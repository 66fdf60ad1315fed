/*
 * Hands out weapons from one pool per key and finds what a blast hits. A request takes the first
 * idle weapon of the key's pool, or forges one and adds it when all are busy. Nothing here takes a
 * weapon out of a pool: it becomes available again once it is no longer active. The splash
 * searches compare a square of cells with each entity's footprint and return lists of their own.
 */
#include "game/arm/ArmManager.h"

#include "game/arm/Arrow.h"
#include "game/arm/Bullet.h"
#include "game/arm/InstantArms.h"
#include "game/arm/Thunder.h"
#include "game/control/area/IsoHeroManager.h"
#include "game/view/iso/GameIsoPlayerWall.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/character/IsoHeroCharacter.h"

#include <algorithm>

namespace tavrenn {

namespace {

template <class Kind>
Ref<Weapon> forge() {
    return make<Kind>();
}

constexpr std::pair<std::string_view, Ref<Weapon> (*)()> KINDS[] = {
    {ArmManager::arrow, forge<Arrow>},     {ArmManager::bomb, forge<MotarBom>},
    {ArmManager::sword, forge<Sword>},     {ArmManager::groundbomb, forge<GroundBomb>},
    {ArmManager::airbomb, forge<AirBomb>}, {ArmManager::airbullet, forge<AirBullet>},
    {ArmManager::thunder, forge<Thunder>}, {ArmManager::curewave, forge<CureWave>},
};

/// Whether the blast meets the entity's footprint, less `inset` cells on every side.
bool reaches(GridPoint centre, int radius, const IsoMapEntity& entity, int inset = 0) {
    // Compares half-open ranges of cells on one axis. A blast at 5 with radius 1 covers 4 to 6, so
    // it meets a building that starts at 6 but not one that starts at 7. With an inset of 1 the
    // one at 6 counts from 7 and is missed too.
    const auto overlaps = [radius, inset](int middle, int origin, int size) {
        return std::max(middle - radius, origin + inset) <
               std::min(middle + radius + 1, origin + size - inset);
    };
    return overlaps(centre.gridX, entity.gridX(), entity.gridWidth()) &&
           overlaps(centre.gridY, entity.gridY(), entity.gridLength());
}

} // namespace

IArm& ArmManager::getArm(std::string_view key) {
    auto& pools = single<ArmManager>()._pools;
    auto found = pools.find(key);
    if (found == pools.end()) {
        // A key without a kind gets a pool of its own, filled with bullets.
        found = pools.try_emplace(std::string(key)).first;
    }
    auto& pool = found->second;
    const auto free = std::ranges::find_if_not(pool, &Weapon::isActive);
    // The reference is to the weapon itself and not to its slot, so it stays good when the pool
    // grows.
    return free != pool.end() ? **free : *pool.emplace_back(getNewArm(key));
}

Ref<Weapon> ArmManager::getNewArm(std::string_view key) {
    for (const auto& [name, forgeKind] : KINDS) {
        if (name == key) {
            return forgeKind();
        }
    }
    return make<Bullet>();
}

void ArmManager::recallShots() {
    for (const auto& [key, pool] : single<ArmManager>()._pools) {
        // Idle weapons are included, so destroy has to be harmless on a weapon without a shot.
        std::ranges::for_each(pool, &Weapon::destroy);
    }
}

std::vector<Ref<IsoBuilding>> ArmManager::getSplashTargetBuildings(GridPoint centre, int radius) {
    std::vector<Ref<IsoBuilding>> caught;
    for (const auto& wall : GameMap::instance().wallProps()) {
        if (reaches(centre, radius, *wall)) {
            caught.push_back(wall);
        }
    }
    for (const auto& building : GameMap::instance().buildings()) {
        if (reaches(centre, radius, *building, building->offsetGrid())) {
            caught.push_back(building);
        }
    }
    // Walls w1, w2 and buildings b1, b2 were gathered in that order and come out as b2, b1, w2,
    // w1.
    std::ranges::reverse(caught);
    return caught;
}

std::vector<Ref<IsoHeroCharacter>> ArmManager::getSplashTargetHeros(GridPoint centre, int radius) {
    const auto& troops = IsoHeroManager::instance().heros();
    std::vector<Ref<IsoHeroCharacter>> caught;
    std::copy_if(troops.rbegin(), troops.rend(), std::back_inserter(caught),
                 [=](const auto& troop) { return reaches(centre, radius, *troop); });
    return caught;
}

} // namespace tavrenn
