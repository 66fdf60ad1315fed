/*
 * Handles a barrack's part in training: it restores the saved queue, shows the progress of the
 * unit in work and delivers finished units. The queue itself is handed to the linked training
 * queues, and calls to showbarInfo then move the bar until the time is up. The flag _isBarshow
 * ties the steps together: it lets the bar be created once per unit and keeps the train hint
 * untouched meanwhile.
 */
#include "game/model/PlayerBarrackBuilding.h"

#include "game/model/GameObjectManager.h"
#include "game/model/GameState.h"
#include "game/model/LocalIds.h"
#include "game/model/ModelLinks.h"
#include "game/util/sound/GameSoundMap.h"
#include "platform/value/PropertyTable.h"
#include "services/sound/NorvSoundManager.h"

#include <cmath>

namespace tavrenn {

PlayerBarrackBuilding::PlayerBarrackBuilding(bool isNew)
    : PlayerBuilding(BuildingType::Barrack, nextLocalId<PlayerBarrackBuilding>(), isNew) {}

bool PlayerBarrackBuilding::setProperty(std::string_view name, const Value& value) {
    static const PropertyTable<PlayerBarrackBuilding> TABLE{
        {"producepets", &PlayerBarrackBuilding::_producepets},
        {"producetime", &PlayerBarrackBuilding::setProducetime},
    };
    return TABLE.set(*this, name, value) || PlayerBuilding::setProperty(name, value);
}

const BarrackBuilding& PlayerBarrackBuilding::record() const {
    return orBlank(findRecord(GameObjectManager::getInstance().barrackBuildingsMap(), itemid()));
}

void PlayerBarrackBuilding::setProducetime(double seconds) {
    // An infinite or NaN time becomes 0, which quickProduce reads as no training under way.
    _producetime = std::isfinite(seconds) ? seconds : 0;
}

void PlayerBarrackBuilding::quickProduce() {
    // Only at home is the record fresh: elsewhere it would put finished units back in the queue.
    if (!isAtHome()) {
        return;
    }
    // A start time of 0 makes the saved text count as empty, whatever it holds.
    auto queue = rules::parseTrainingQueue(_producetime == 0 ? "" : _producepets);
    // Units missing from the catalogue are dropped before the queue is handed over, so none of
    // them can become its head.
    std::erase_if(queue, [](const rules::TrainingEntry& entry) {
        return !GameObjectManager::getInstance().getPetById(entry.itemid);
    });
    ITrainingQueues& training = linked<ITrainingQueues>();
    // The queue is replaced even when it is empty, and before the check below, which starts its
    // head.
    training.replaceQueue(dataid(), queue);
    if (!queue.empty()) {
        training.checkProduceingPets(dataid(), _producetime * TimePeriod::MS_IN_SECOND);
    }
}

void PlayerBarrackBuilding::showbarInfo(double millisLeft, const std::string& petId) {
    // At home a unit is finished at exactly 0; elsewhere only a negative time finishes it.
    if (isAtHome() ? millisLeft <= 0 : millisLeft < 0) {
        // Resets the flag first, so that the next unit gets a bar of its own.
        clearitems();
        produceOnePet(petId);
        return;
    }
    const auto shown = view();
    if (!shown || !isAtHome()) {
        return;
    }
    const Pet& pet = orBlank(GameObjectManager::getInstance().getPetById(petId));
    if (!std::exchange(_isBarshow, true)) {
        shown->setTrainHintVisible(false);
        shown->showTrainingBar(pet);
    }
    const double length = pet.producetime * TimePeriod::MS_IN_SECOND;
    // With a length of 20000 and 5000 left, the progress is 0.75. A unit with no training time
    // takes the 0 branch, which avoids dividing by zero.
    shown->updateTrainingBar(millisLeft, length > millisLeft ? (length - millisLeft) / length : 0);
}

void PlayerBarrackBuilding::setBarVisible(bool visible) {
    if (const auto shown = view()) {
        shown->setTrainingBarVisible(visible);
    }
}

void PlayerBarrackBuilding::clearitems() {
    _isBarshow = false;
    if (const auto shown = view()) {
        shown->removeTrainingBar();
    }
}

void PlayerBarrackBuilding::showTrainInfo(bool hide) {
    const auto shown = view();
    const auto& owner = GameObjectManager::getInstance().activePlayer();
    // While a bar is shown the hint is left as it is.
    if (shown && owner && !_isBarshow) {
        shown->setTrainHintVisible(!hide && owner->freeCampRoom() > 0);
    }
}

void PlayerBarrackBuilding::produceOnePet(const std::string& petId) {
    // The troop is counted even without a view; only the walk and the sound need one.
    if (const auto& owner = GameObjectManager::getInstance().activePlayer()) {
        owner->addProducePet(petId);
    }
    if (isAtHome() && view()) {
        // The cell lies one column in, on the building's last row: at gridY 10 with a length of 3,
        // that is row 12.
        const GridPoint door{gridX() + 1, gridY() + record().iso_length - 1};
        linked<IHomeTroops>().addPetToContainerCamp(petId, door);
        NorvSoundManager::getInstance().playSoundFX(GameSoundMap::HeroProducedKey);
    }
}

void PlayerBarrackBuilding::dispose() {
    clearitems();
    PlayerBuilding::dispose();
}

} // namespace tavrenn
