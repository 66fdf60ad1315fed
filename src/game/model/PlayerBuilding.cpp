/*
 * Runs the status machine that the kinds of building share, and the periods that time their jobs.
 * `setStatus` takes one of four routes: away from home, not yet on the map, first status once
 * placed, or a later change; the last two end in `changeStatus`, which stores the status, runs the
 * hook and then tells the listeners. A job is started with a builder, polled through the
 * `is...Over` methods and ended by the matching `on...Finished`. Construction and upgrade take
 * their time from the hut whose job names this data id, so the hut must have the job before the
 * period is first read.
 */
#include "game/model/PlayerBuilding.h"

#include "game/model/GameObjectManager.h"
#include "game/model/GameState.h"
#include "game/model/ModelLinks.h"
#include "game/model/PlayerBarrackBuilding.h"
#include "game/model/PlayerBomb.h"
#include "game/model/PlayerContainerEntity.h"
#include "game/model/PlayerDefenceEntity.h"
#include "game/model/PlayerGarbage.h"
#include "game/model/PlayerOutputBuilding.h"
#include "game/model/PlayerTownBuilding.h"
#include "game/model/PlayerWall.h"
#include "game/model/PlayerWorkerBuilding.h"
#include "platform/value/Convert.h"
#include "platform/value/PropertyTable.h"
#include "services/utils/DateUtil.h"
#include "services/utils/GameLog.h"

#include <cmath>

namespace tavrenn {

namespace {

/// Whether a period has run out. One that has is dropped, so that the next job gets a new one.
bool dropIfOver(const TimePeriod& period, std::optional<TimePeriod>& held) {
    // Exactly zero counts as over. The callers pass a copy of the period, so dropping `held`
    // leaves `period` intact.
    if (period.timeLeft() > 0) {
        return false;
    }
    held.reset();
    return true;
}

} // namespace

Ref<PlayerBuilding> PlayerBuilding::create(BuildingType type, bool isNew) {
    switch (type) {
    case BuildingType::Town:
        return make<PlayerTownBuilding>(isNew);
    case BuildingType::Worker:
        return make<PlayerWorkerBuilding>(isNew);
    case BuildingType::Barrack:
        return make<PlayerBarrackBuilding>(isNew);
    case BuildingType::Output:
        return make<PlayerOutputBuilding>(isNew);
    case BuildingType::Defence:
        return make<PlayerDefenceEntity>(isNew);
    case BuildingType::Container:
        return make<PlayerContainerEntity>(isNew);
    case BuildingType::Wall:
        return make<PlayerWall>(isNew);
    case BuildingType::Bomb:
        return make<PlayerBomb>(isNew);
    case BuildingType::Garbage:
        return make<PlayerGarbage>(isNew);
    case BuildingType::None:
        break;
    }
    return nullptr;
}

bool PlayerBuilding::setProperty(std::string_view name, const Value& value) {
    // `setStatus` is virtual, so a loaded status also passes through a subclass's override. Names
    // that this table lacks go on to the base class.
    static const PropertyTable<PlayerBuilding> TABLE{{"status", &PlayerBuilding::setStatus}};
    return TABLE.set(*this, name, value) ||
           AbstractGamePlayerAssectObject::setProperty(name, value);
}

void PlayerBuilding::setLevel(int level) {
    AbstractGamePlayerAssectObject::setLevel(level);
    linked<IModelHud>().updateCapLabels();
}

void PlayerBuilding::onAllMapObjectAdded() {
    // This has to come before `setStatus`, which would otherwise only store the status again and
    // announce nothing.
    _isPlaced = true;
    setStatus(_status);
    // `applyFirstStatus` raised the flag during the call above. The exchange lowers it, so one
    // reconciliation sends at most one builder.
    if (std::exchange(_needsBuilder, false)) {
        linked<IBuilders>().addWorkerToTagert(*this);
    }
}

void PlayerBuilding::clearTags() {
    _isPlaced = false;
    // Makes the next placing go through `applyFirstStatus` again, with the huts' jobs as they are
    // then.
    _isReconciled = false;
    _needsBuilder = false;
}

void PlayerBuilding::dispose() {
    _view.reset();
    _construction.reset();
    _upgrade.reset();
    _repair.reset();
}

void PlayerBuilding::setStatus(BuildingStatus status) {
    if (!isAtHome()) {
        // The stored status and the hook get idle, but the event still carries the requested
        // status. `_oldStatus` stays as it was.
        _status = ST_IDLE;
        onStatusChanged(ST_IDLE);
        dispatchEvent(PlayerBuildingStateChangeEvent(_oldStatus, status));
    } else if (!_isPlaced) {
        // Neither hook nor event runs yet. A building loaded as destroyed is kept as repairing, so
        // placing it announces a repair.
        _status = status == ST_DESTORIED ? ST_REPAIRING : status;
    } else if (!std::exchange(_isReconciled, true)) {
        applyFirstStatus(status);
    } else {
        changeStatus(_status, status);
    }
}

void PlayerBuilding::applyFirstStatus(BuildingStatus status) {
    // A new building shares the data id -1 with any other purchase that awaits its reply, and
    // garbage keeps its own timer: a hut's job says nothing about either.
    const bool followsHut = !_isNew && type() != BuildingType::Garbage;
    _needsBuilder = followsHut && getBuildingTimeLeft() > 0;
    // Without a hut's job the loaded status stands. A record that says `ST_UPGRADING` then gets a
    // period of zero length unless one was set, so the next `isUpgradingOver` ends the upgrade.
    if (!_needsBuilder) {
        changeStatus(restingStatus(), status);
    } else if (_status == ST_CONSTRUCTING || _status == ST_UPGRADING) {
        changeStatus(_status, status);
    } else {
        // The hut knows of a job that the record does not show.
        changeStatus(_status, ST_UPGRADING);
    }
}

void PlayerBuilding::changeStatus(BuildingStatus from, BuildingStatus to) {
    // When a job is sped up, this is what remembers which one it was: going from `ST_UPGRADING` to
    // `ST_SPEEDUPED` leaves `ST_UPGRADING` here for `dueLevel` to read.
    _oldStatus = from;
    _status = to;
    onStatusChanged(to);
    dispatchEvent(PlayerBuildingStateChangeEvent(from, to));
}

void PlayerBuilding::setIdle() {
    setStatus(ST_IDLE);
}

double PlayerBuilding::getBuildingTimeLeft() const {
    // Searches the huts of the active player. Without a player, or without a hut on this data id,
    // the result is 0, which the periods treat as time already up.
    const auto& owner = GameObjectManager::getInstance().activePlayer();
    const auto hut = owner ? owner->getPlayerWorkerBuildingByBuildDataid(dataid()) : nullptr;
    return hut ? hut->jobTimeLeft() : 0;
}

TimePeriod PlayerBuilding::periodFromNow(double millis) {
    const double now = DateUtil::serverNow();
    return {now, now + millis};
}

TimePeriod PlayerBuilding::constructionTimePeriod() {
    // The first reading turns the time left into a fixed start and end. Later changes to the hut's
    // job do not move them until the period is dropped or replaced.
    return _construction ? *_construction
                         : _construction.emplace(periodFromNow(getBuildingTimeLeft()));
}

int PlayerBuilding::dueLevel() const {
    const bool isSpedUp = _status == ST_SPEEDUPED;
    const BuildingStatus job = isSpedUp ? _oldStatus : _status;
    // Only looks: the first reading of the period fixes it, and that is the ticker's to do.
    const bool isOver = _upgrade ? _upgrade->timeLeft() <= 0 : getBuildingTimeLeft() <= 0;
    // At level 3, an upgrade whose time is up gives 4, and so does one sped up, whatever the clock
    // says. A purchase that has no data id from the server yet stays at 3.
    const bool isDue = dataid() > 0 && job == ST_UPGRADING && (isSpedUp || isOver);
    return level() + (isDue ? 1 : 0);
}

TimePeriod PlayerBuilding::upgradeTimePeriod() {
    return _upgrade ? *_upgrade : _upgrade.emplace(periodFromNow(getBuildingTimeLeft()));
}

TimePeriod PlayerBuilding::repairingTimePeriod() {
    // Unlike the other two, this asks no hut: a `fixtime` of 60 gives a full minute from the first
    // reading.
    return _repair ? *_repair
                   : _repair.emplace(periodFromNow(record().fixtime * TimePeriod::MS_IN_SECOND));
}

bool PlayerBuilding::isConstructingOver() {
    // The status is tested first because reading the period creates it. A poll outside the job
    // would otherwise fix a period too early.
    return _status == ST_CONSTRUCTING && dropIfOver(constructionTimePeriod(), _construction);
}

bool PlayerBuilding::isUpgradingOver() {
    return _status == ST_UPGRADING && dropIfOver(upgradeTimePeriod(), _upgrade);
}

bool PlayerBuilding::isRepairingOver() {
    return _status == ST_REPAIRING && dropIfOver(repairingTimePeriod(), _repair);
}

void PlayerBuilding::startConstruction() {
    if (type() == BuildingType::Wall || type() == BuildingType::None) {
        return;
    }
    setUpdatetime(DateUtil::serverNow() / TimePeriod::MS_IN_SECOND);
    // The builder goes first: `setStatus` tells listeners, and one that read the period before a
    // hut had the job would fix it at zero length.
    linked<IBuilders>().makeOneIdleWorkerToWork(*this, ST_CONSTRUCTING);
    setStatus(ST_CONSTRUCTING);
}

void PlayerBuilding::startUpgrade() {
    // Rounds up to a whole second, so 12,300 milliseconds are stored as 13.
    setUpdatetime(std::ceil(DateUtil::serverNow() / TimePeriod::MS_IN_SECOND));
    linked<IBuilders>().makeOneIdleWorkerToWork(*this, ST_UPGRADING);
    setStatus(ST_UPGRADING);
}

void PlayerBuilding::onConstructFinished() {
    _construction.reset();
    setIdle();
    linked<IBuilders>().onWorkFinish(*this);
}

void PlayerBuilding::onUpgradeFinished() {
    gainLevel();
    linked<IBuilders>().onWorkFinish(*this);
}

void PlayerBuilding::gainLevel() {
    _upgrade.reset();
    // The level rises before idle is announced, so listeners already see the new one. Adding 1.0
    // makes the sum a double, which cannot overflow an int.
    setLevel(toInt(level() + 1.0));
    setIdle();
    if (const auto shown = view()) {
        shown->updateImgWithLevel();
    }
}

void PlayerBuilding::onConstructCanceled() {
    // Every owner lets go of it below.
    const auto held = refOf(this);
    // Going idle first leaves the cancelled job in `oldStatus()` while the builder is being
    // released.
    setIdle();
    linked<IStatusTicker>().remove(*this);
    linked<IBuilders>().onWorkFinish(*this);
    if (const auto shown = view()) {
        shown->removeFromMap();
    }
    if (const auto& owner = GameObjectManager::getInstance().activePlayer()) {
        owner->removeBuilding(itemid(), dataid());
    }
}

void PlayerBuilding::onUpgradeCanceled() {
    _upgrade.reset();
    setIdle();
    linked<IBuilders>().onWorkFinish(*this);
}

const BuildingUpgrade* PlayerBuilding::upgradetime() const {
    return GameObjectManager::getInstance().getbuildingUpgradeMapByItemid(itemid());
}

int PlayerBuilding::getUpgradetime() const {
    const BuildingUpgrade* row = upgradetime();
    if (!row) {
        GameLog::print("No upgrade row for ", itemid());
    }
    // The index is the present level: at level 2 this reads the time of the upgrade to 3. A
    // missing row is logged and read as a blank one.
    return orBlank(row).time.at(level());
}

const ShopItem* PlayerBuilding::shopItem() const {
    return GameObjectManager::getInstance().getShopItemByItemId(itemid());
}

} // namespace tavrenn
