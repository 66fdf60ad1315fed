/*
 * Keeps the lists of troops in a battle and rouses the healers when their work may have changed. A
 * healer stands both in the main list and in one of its own, and a change to the hurt list makes
 * every healer without a target check its commands. Troops leave singly, perhaps to be kept for
 * reuse, or all together when the battle stops.
 */
#include "game/control/area/IsoHeroManager.h"

#include "game/control/EffectsController.h"
#include "game/control/battle/Battlefield.h"
#include "game/view/iso/character/IsoHeroCharacter.h"

#include <algorithm>

namespace tavrenn {

Ref<IsoHeroCharacter> IsoHeroManager::getHeroByDataid(int dataid) const {
    const auto found = std::ranges::find(
        _heros, dataid, [](const auto& troop) { return troop->playerPet()->dataid(); });
    return found != _heros.end() ? *found : nullptr;
}

void IsoHeroManager::add(const Ref<IsoHeroCharacter>& troop) {
    if (std::ranges::count(_heros, troop) > 0) {
        return;
    }
    _heros.push_back(troop);
    if (troop->isHealer()) {
        _angelHeros.push_back(troop);
        wakeHealers();
    }
}

void IsoHeroManager::remove(IsoHeroCharacter& troop, bool dispose) {
    // Keeps the troop alive after the lists let go of it.
    const Ref<IsoHeroCharacter> leaving = refOf(&troop);
    if (std::erase(_heros, leaving) == 0) {
        return;
    }
    std::erase(_angelHeros, leaving);
    const bool wasHurt = std::erase(_hurtedHeros, leaving) > 0;
    troop.leaveMap(dispose);
    if (!dispose) {
        _idleHeros.push_back(leaving);
    }
    // Comes last, so that healers choose again only when the troop is off the lists and the map.
    if (wasHurt) {
        wakeHealers();
    }
}

Ref<IsoHeroCharacter> IsoHeroManager::getIdleHero() {
    if (_idleHeros.empty()) {
        return nullptr;
    }
    Ref<IsoHeroCharacter> oldest = std::move(_idleHeros.front());
    _idleHeros.pop_front();
    return oldest;
}

void IsoHeroManager::addHurtedHero(IsoHeroCharacter& troop) {
    // Nothing checks for duplicates here, though removing a troop erases every entry it has.
    _hurtedHeros.push_back(refOf(&troop));
    wakeHealers();
}

void IsoHeroManager::removeHurtedHero(IsoHeroCharacter& troop) {
    std::erase(_hurtedHeros, refOf(&troop));
    wakeHealers();
}

void IsoHeroManager::stopBattle() {
    // Nobody is to set off for a patient that is about to leave.
    _angelHeros.clear();
    // Each pass must take the troop off the list, or this would not end. Reading the back anew
    // avoids iterators that the removal would break.
    while (!_heros.empty()) {
        const Ref<IsoHeroCharacter> troop = _heros.back();
        EffectsController::playOnMap("oil", Battlefield::groundPoint(*troop));
        troop->disappearFromFightingWord(false);
    }
    dispose();
}

void IsoHeroManager::dispose() {
    stop();
    for (const auto& troop : std::exchange(_heros, {})) {
        troop->leaveMap();
    }
    _angelHeros.clear();
    _hurtedHeros.clear();
}

void IsoHeroManager::wakeHealers() {
    for (const auto& healer : _angelHeros) {
        if (!healer->target()) {
            healer->checkCommands();
        }
    }
}

} // namespace tavrenn
