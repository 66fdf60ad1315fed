/*
 * Lets towers and traps act against the landed troops on the game tick. A tower takes a turn when
 * its own firing interval has passed, keeping its target or seeking one; a trap is watched until a
 * troop comes near, then leaves the list and explodes after a fuse. Both lists hold weak
 * references, so a view must be locked before use and may be gone. Towers and traps come in by add
 * and addBom, and onStateChange clears them once the battle is no longer live.
 */
#include "game/control/area/DefenceBuildingManager.h"

#include "game/arm/ArmManager.h"
#include "game/control/GameLoop.h"
#include "game/control/area/IsoHeroManager.h"
#include "game/control/battle/Battlefield.h"
#include "game/view/iso/GameIsoPlayerBomb.h"
#include "game/view/iso/GameIsoPlayerDefenceBuilding.h"
#include "game/view/iso/character/IsoHeroCharacter.h"
#include "platform/time/Clock.h"
#include "platform/time/Loop.h"

#include <algorithm>
#include <limits>

namespace tavrenn {

namespace {

// For comparing only: the pointer does not keep the trap alive, and is null once the trap is gone.
const GameIsoPlayerBomb* lockedTrap(const Weak<GameIsoPlayerBomb>& trap) {
    return trap.lock().get();
}

/// Of two troops at one distance, the later to land.
Ref<IsoHeroCharacter> nearestInRange(const GameIsoPlayerDefenceBuilding& tower) {
    Ref<IsoHeroCharacter> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const auto& troop : IsoHeroManager::instance().heros()) {
        const double distance = tower.getHeroDistance(*troop);
        if (distance <= bestDistance && tower.checkInDefenceArea(*troop) &&
            tower.typedModel().canAttackTarget(*troop->playerPet())) {
            best = troop;
            bestDistance = distance;
        }
    }
    return best;
}

/// A tower stays on its target while that lives. Losing it from range costs a turn.
void takeTurn(GameIsoPlayerDefenceBuilding& tower) {
    const Ref<IsoHeroCharacter> current = tower.targetHero();
    if (Battlefield::isStanding(current.get())) {
        if (tower.checkInDefenceArea(*current)) {
            tower.attackHero(*current);
        } else {
            // The next target is sought only on the following turn, through the branch below.
            tower.setTargetHero(nullptr);
        }
    } else if (const auto troop = nearestInRange(tower)) {
        tower.attackHero(*troop);
    } else {
        tower.setTargetHero(nullptr);
        tower.resetPeople();
    }
}

void explode(GameIsoPlayerBomb& trap) {
    // The map may have been cleared while the fuse burned.
    if (trap.isDisposed()) {
        return;
    }
    // Targets are taken now, not when the fuse was lit: a troop that has left is spared and one
    // that has come is hit.
    for (const auto& troop : ArmManager::getSplashTargetHeros(trap.gridPoint())) {
        if (!troop->flies()) {
            trap.attack(*troop);
        }
    }
    trap.destory();
}

/// Lights the fuse if a troop is near. One that flies sets the trap off without revealing it.
bool trigger(GameIsoPlayerBomb& trap) {
    const auto& troops = IsoHeroManager::instance().heros();
    const auto latest = std::find_if(troops.rbegin(), troops.rend(), [&trap](const auto& troop) {
        return trap.checkInDefenceArea(*troop);
    });
    if (latest == troops.rend()) {
        return false;
    }
    // The last troop to land in range decides. With a walker and a later flier both near, the trap
    // stays hidden, yet its blast can still strike the walker.
    if (!(*latest)->flies()) {
        trap.setOnFire(true);
    }
    setTimeout(DefenceBuildingManager::FUSE_TIME, &trap, [&trap] { explode(trap); });
    return true;
}

} // namespace

void DefenceBuildingManager::start() {
    GameLoop::instance().addEventListener(GameTickEvent::TICK, this,
                                          &DefenceBuildingManager::onTick);
}

// The traps stay listed; dispose drops them too.
void DefenceBuildingManager::stop() {
    GameLoop::instance().removeEventListeners(this);
    _buildings.clear();
}

void DefenceBuildingManager::dispose() {
    stop();
    _destroyDefenceBombs.clear();
    ArmManager::recallShots();
}

void DefenceBuildingManager::onStateChange() {
    if (!Battlefield::isLiveBattle()) {
        dispose();
    }
}

void DefenceBuildingManager::add(GameIsoPlayerDefenceBuilding& tower) {
    if (std::ranges::none_of(_buildings, [&](const Tower& entry) { return entry.is(tower); })) {
        // Counting from now makes the first turn wait one full interval. firePs is read once here,
        // so a later change to the record is not followed.
        _buildings.push_back({weakOf(&tower), tower.typedModel().record().firePs, getTimer()});
    }
}

void DefenceBuildingManager::remove(const GameIsoPlayerDefenceBuilding& tower) {
    std::erase_if(_buildings, [&](const Tower& entry) { return entry.is(tower); });
}

void DefenceBuildingManager::addBom(GameIsoPlayerBomb& trap) {
    if (std::ranges::count(_destroyDefenceBombs, &trap, lockedTrap) == 0) {
        _destroyDefenceBombs.push_back(weakOf(&trap));
    }
}

void DefenceBuildingManager::removeBom(const GameIsoPlayerBomb& trap) {
    std::erase_if(_destroyDefenceBombs,
                  [&](const auto& entry) { return lockedTrap(entry) == &trap; });
}

void DefenceBuildingManager::onTick() {
    runTowers();
    watchTraps();
}

void DefenceBuildingManager::runTowers() {
    const double now = getTimer();
    const int speed = Battlefield::speed();
    // By index, and checked: a shot can end the battle, and with it change the list.
    for (std::size_t index = _buildings.size(); index-- > 0 && index < _buildings.size();) {
        Tower& tower = _buildings[index];
        if (now >= tower.lastAttackTime + Battlefield::firingInterval(tower.firePs, speed)) {
            // Written before the turn, which may change the list and make this reference invalid.
            // Late ticks are not made up: with an interval of 500, a turn due at 1500 but taken at
            // 1540 puts the next at 2040.
            tower.lastAttackTime = now;
            if (const auto view = tower.view.lock()) {
                takeTurn(*view);
            }
        }
    }
}

void DefenceBuildingManager::watchTraps() {
    // Backwards, since a lit trap is removed on the way: taking out index 2 of 4 shifts only index
    // 3, which has been seen.
    for (std::size_t index = _destroyDefenceBombs.size(); index-- > 0;) {
        if (const auto trap = _destroyDefenceBombs[index].lock(); trap && trigger(*trap)) {
            removeBom(*trap);
        }
    }
}

} // namespace tavrenn
