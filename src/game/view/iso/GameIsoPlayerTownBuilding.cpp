/*
 * Lets each blow draw on oil and coin separately before the base handles the attack, and picks the
 * click sound.
 */
#include "game/view/iso/GameIsoPlayerTownBuilding.h"

#include "game/util/sound/GameSoundMap.h"

namespace tavrenn {

void GameIsoPlayerTownBuilding::onAttacked(const IArm& arm) {
    _oil.take(*this, typedModel().oil(), arm);
    _coin.take(*this, typedModel().coin(), arm);
    IsoBuilding::onAttacked(arm);
}

std::string_view GameIsoPlayerTownBuilding::clickSound() const {
    return GameSoundMap::Click_Town;
}

} // namespace tavrenn
