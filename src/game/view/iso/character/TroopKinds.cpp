/*
 * Gives troops their sprite sheet and pace, and the healer its own round of work. The healer sets
 * off for a patient, and goes on to its next command when that patient is at full health.
 * makeTroop picks the class by hero type, with the plain troop for kinds that have no case.
 */
#include "game/view/iso/character/TroopKinds.h"

#include "game/control/battle/Battlefield.h"

namespace tavrenn {

void IsoSpriteSheetHeroCharacter::init() {
    IsoHeroCharacter::init();
    useSpriteSheet(playerPet()->base_cache_key());
}

double IsoSpriteSheetHeroCharacter::speed() const {
    return playerPet()->pet().movespeed * Battlefield::speed();
}

void IsoSpriteSheetAngelCharacter::dealCommand() {
    if (const auto patient = target()) {
        // The watch set up by engage covers only the patient's DAMAGED event, so recovery needs a
        // listener of its own.
        patient->addEventListener(IsoMapEntityEvent::CURED_FULL, this,
                                  &IsoSpriteSheetAngelCharacter::onAttackedTargetCuredFull);
        engage(getAttackPoint(*patient), true);
    }
}

void IsoSpriteSheetAngelCharacter::onAttackedTargetCuredFull() {
    const auto patient = as<IsoHeroCharacter>(target());
    if (patient) {
        // Left in place, it would pull the healer away from a later patient once this one was
        // healed again.
        patient->removeEventListener(IsoMapEntityEvent::CURED_FULL, this,
                                     &IsoSpriteSheetAngelCharacter::onAttackedTargetCuredFull);
    }
    checkCommands(patient ? patient->playerPet()->dataid() : 0);
}

Ref<IsoSpriteSheetHeroCharacter> makeTroop(const Ref<PlayerPet>& playerPet) {
    switch (playerPet->heroType()) {
    case HeroType::HERO_TYPE_BrightAngel:
        return make<IsoSpriteSheetAngelCharacter>(playerPet);
    case HeroType::HERO_TYPE_balloon:
        return make<IsoSpriteSheetBallonCharacter>(playerPet);
    default:
        return make<IsoSpriteSheetHeroCharacter>(playerPet);
    }
}

} // namespace tavrenn
