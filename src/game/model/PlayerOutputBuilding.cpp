/*
 * Lets a producer fill up over time and pays its coin or oil to the active player. `initHarvest`
 * picks the status from the stock and the time since `_harvesttime`, and entering `ST_PRODUCING`
 * starts a wait through `onStatusChanged`. `startHarvest` credits the player first and then sends
 * the seconds and the real gain, with `_isAwaitingHarvestReply` blocking another harvest until the
 * answer arrives.
 */
#include "game/model/PlayerOutputBuilding.h"

#include "game/model/GameObjectManager.h"
#include "game/model/ModelLinks.h"
#include "game/util/sound/GameSoundMap.h"
#include "platform/value/Convert.h"
#include "platform/value/PropertyTable.h"
#include "services/sound/NorvSoundManager.h"
#include "services/utils/DateUtil.h"

#include <algorithm>

namespace tavrenn {

PlayerOutputBuilding::PlayerOutputBuilding(bool isNew)
    : PlayerBuilding(BuildingType::Output, 0, isNew) {}

bool PlayerOutputBuilding::setProperty(std::string_view name, const Value& value) {
    static const PropertyTable<PlayerOutputBuilding> TABLE{
        {"harvesttime", &PlayerOutputBuilding::_harvesttime}};
    return TABLE.set(*this, name, value) || PlayerBuilding::setProperty(name, value);
}

const OutputBuilding& PlayerOutputBuilding::record() const {
    return orBlank(findRecord(GameObjectManager::getInstance().outputBuildingsMap(), itemid()));
}

std::optional<Resource> PlayerOutputBuilding::produceType() const {
    if (itemid() == rules::OIL_PRODUCER_ID) {
        return Resource::Oil;
    }
    if (itemid() == rules::COIN_PRODUCER_ID) {
        return Resource::Coin;
    }
    return std::nullopt;
}

// Room is measured on the active player, whoever owns the building. Without an active player, or
// for an item id that produces nothing, the answer is 0.
int PlayerOutputBuilding::partThatFits(int amount) const {
    const auto& owner = GameObjectManager::getInstance().activePlayer();
    const std::optional<Resource> resource = produceType();
    if (!owner || !resource) {
        return 0;
    }
    return rules::amountThatFits(amount, owner->amountOf(*resource), owner->capOf(*resource));
}

bool PlayerOutputBuilding::hasSpaceToProduce() const {
    // One unit is enough to test for room. A building that produces nothing counts as having room,
    // so it is not marked full.
    return !produceType() || partThatFits(1) > 0;
}

bool PlayerOutputBuilding::isReadyToHarvest() const {
    return _harvestPeriod && _harvestPeriod->timeLeft() <= 0 && hasSpaceToProduce();
}

double PlayerOutputBuilding::millisSinceHarvest() const {
    return DateUtil::serverNow() - _harvesttime * TimePeriod::MS_IN_SECOND;
}

// A harvest second ahead of the server clock would give a negative time, which is raised to 0.
int PlayerOutputBuilding::getModifiedTimePassedSec() const {
    return std::max(0, toInt(millisSinceHarvest() / TimePeriod::MS_IN_SECOND));
}

int PlayerOutputBuilding::getHarvestOuputs(int seconds) const {
    // Until the reply moves `harvesttime` on, the same seconds would be paid twice.
    return _isAwaitingHarvestReply ? 0 : partThatFits(production().amountAfter(seconds));
}

void PlayerOutputBuilding::initHarvest() {
    // In these states, as on a new building, the status belongs to the job or the damage and must
    // not be overwritten by a harvest status.
    constexpr BuildingStatus JOBS[]{ST_CONSTRUCTING, ST_UPGRADING, ST_DESTORIED, ST_REPAIRING};
    if (isNew() || std::ranges::count(JOBS, status()) > 0) {
        return;
    }
    _harvestPeriod.reset();
    if (!hasSpaceToProduce()) {
        setStatus(ST_HARVEST_FULL);
    } else if (const std::optional<double> wait =
                   production().millisUntilReady(millisSinceHarvest())) {
        // The status goes first because `onStatusChanged` can set a full wait. The next line
        // replaces it with what is left of the wait; in the other order, time already produced
        // would be lost from the timer.
        setStatus(ST_PRODUCING);
        _harvestPeriod = periodFromNow(*wait);
    } else {
        setStatus(ST_READY_TO_HARVEST);
    }
}

void PlayerOutputBuilding::startHarvest() {
    const std::optional<Resource> resource = produceType();
    if (_isAwaitingHarvestReply || !resource) {
        return;
    }
    const int seconds = getModifiedTimePassedSec();
    // The amount has to be worked out before the flag below is set, since `getHarvestOuputs`
    // returns 0 once a reply is awaited.
    const ResourceAmount collected{*resource, getHarvestOuputs(seconds)};
    _isAwaitingHarvestReply = true;

    NorvSoundManager::getInstance().playSoundFX(*resource == Resource::Oil
                                                    ? GameSoundMap::LOOT_PICKUP_OIL
                                                    : GameSoundMap::LOOT_PICKUP_COIN);
    if (const auto shown = view()) {
        shown->showCollectAnimation(collected);
    }
    setStatus(ST_PRODUCING);
    // A full storage takes less than was collected.
    GameObjectManager& objects = GameObjectManager::getInstance();
    // The gain is measured as the difference in stock around the credit: a stock going from 950 to
    // 1000 is reported as 50, whatever was collected. Without an active player both readings are
    // 0.
    const int before = objects.activePlayer() ? objects.activePlayer()->amountOf(*resource) : 0;
    objects.changeResources({collected});
    const int after = objects.activePlayer() ? objects.activePlayer()->amountOf(*resource) : 0;
    linked<IHarvestSender>().sendHarvest(*this, seconds, {*resource, after - before});
}

void PlayerOutputBuilding::onAllMapObjectAdded() {
    PlayerBuilding::onAllMapObjectAdded();
    initHarvest();
}

void PlayerOutputBuilding::setIdle() {
    PlayerBuilding::setIdle();
    setStatus(ST_PRODUCING);
}

void PlayerOutputBuilding::onStatusChanged(BuildingStatus status) {
    if (status == ST_PRODUCING) {
        // The wait covers only the ready share of the time to fill: at 15 %, a full time of
        // 10,000,000 ms gives a wait of 1,500,000 ms.
        _harvestPeriod = periodFromNow(production().fullMillis() * rules::Production::READY_SHARE);
    }
}

} // namespace tavrenn
