/*
 * Turns one blow against a building into loot: the meter works out the amount, the FightController
 * books it, and an effect and a quiet sound announce it.
 */
#include "game/view/iso/Plunder.h"

#include "game/arm/IArm.h"
#include "game/control/battle/FightController.h"
#include "game/util/sound/GameSoundMap.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/IsoBuilding.h"
#include "services/sound/NorvSoundManager.h"

namespace tavrenn {
namespace {

constexpr double LOOT_VOLUME = 0.2;

} // namespace

void Plunder::take(const IsoBuilding& building, int stock, const IArm& blow) {
    // This return comes before the meter is asked, so a blow on a disposed building takes nothing
    // from it.
    if (building.isDisposed()) {
        return;
    }
    const PlayerBuilding& model = *building.model();
    const int amount = _meter.take(stock, model.maxHealth(), blow.hurtValue());
    // Whatever is not oil is booked, shown and heard as coin.
    const bool isOil = _resource == Resource::Oil;
    if (isOil) {
        FightController::instance().addInvadeOil(model.dataid(), model.type(), amount);
    } else {
        FightController::instance().addInvadeCoin(model.dataid(), model.type(), amount);
    }
    GameIsoStage::showBattleInvadedHarvestEffect(building, isOil ? "oil" : "coin");
    NorvSoundManager::getInstance().playSoundFX(
        isOil ? GameSoundMap::LOOT_PICKUP_OIL : GameSoundMap::LOOT_PICKUP_COIN, LOOT_VOLUME);
}

} // namespace tavrenn
