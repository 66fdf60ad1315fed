/*
 * Runs the timed clearing of a map object, from putting a builder to work up to removing the
 * object from its player. The time left is derived from `_startcleantime` and the record's
 * `clean_time`, then cached in `_recycle` as a period. Only while the status is `ST_RECYCLING` is
 * there a period, so the status must be set before the timer is asked for.
 */
#include "game/model/PlayerGarbage.h"

#include "game/model/GameObjectManager.h"
#include "game/model/LocalIds.h"
#include "game/model/ModelLinks.h"
#include "game/model/Player.h"
#include "platform/value/Convert.h"
#include "platform/value/PropertyTable.h"
#include "services/utils/DateUtil.h"

#include <algorithm>

namespace tavrenn {

namespace {

int serverSecond() {
    return toInt(DateUtil::serverNow() / TimePeriod::MS_IN_SECOND);
}

} // namespace

PlayerGarbage::PlayerGarbage(bool isNew)
    : PlayerBuilding(BuildingType::Garbage, nextLocalId<PlayerGarbage>(), isNew) {}

bool PlayerGarbage::setProperty(std::string_view name, const Value& value) {
    static const PropertyTable<PlayerGarbage> TABLE{
        {"startcleantime", &PlayerGarbage::_startcleantime}};
    return TABLE.set(*this, name, value) || PlayerBuilding::setProperty(name, value);
}

const Garbage& PlayerGarbage::record() const {
    return orBlank(GameObjectManager::getInstance().getGarbageByItemid(itemid()));
}

// Not a pure getter: a start of 0 is replaced by the current server second. With a start of 1000,
// a `clean_time` of 30 and a server time of 1,010,000 ms, it returns 1,030,000 - 1,010,000 =
// 20,000 ms.
double PlayerGarbage::cleanTimeLeft() {
    if (_startcleantime == 0) {
        _startcleantime = serverSecond();
    }
    const double end =
        (static_cast<double>(_startcleantime) + record().clean_time) * TimePeriod::MS_IN_SECOND;
    return std::max(0.0, end - DateUtil::serverNow());
}

std::optional<TimePeriod> PlayerGarbage::recycleTimePeriod() {
    if (status() != ST_RECYCLING) {
        return std::nullopt;
    }
    // A cached period that has run out is worked out again from the start second, so a start moved
    // later extends the clearing instead of ending it.
    if (!_recycle || _recycle->timeLeft() <= 0) {
        _recycle = periodFromNow(cleanTimeLeft());
    }
    return _recycle;
}

bool PlayerGarbage::isRecyclingOver() {
    const std::optional<TimePeriod> period = recycleTimePeriod();
    if (!period || period->timeLeft() > 0) {
        return false;
    }
    // Only the cached period is dropped here. The status stays `ST_RECYCLING`, so this keeps
    // answering true until the finish is handled.
    _recycle.reset();
    return true;
}

void PlayerGarbage::startRecycle() {
    setUpdatetime(serverSecond());
    setStatus(ST_RECYCLING);
    linked<IBuilders>().makeOneIdleWorkerToWork(*this, ST_RECYCLING);
}

void PlayerGarbage::onRecycleCanceled() {
    setIdle();
    linked<IBuilders>().onWorkFinish(*this);
}

void PlayerGarbage::onRecycleFinished() {
    // The ticker and the view both let go of it below.
    const auto held = refOf(this);
    _recycle.reset();
    linked<IStatusTicker>().remove(*this);
    setIdle();
    linked<IBuilders>().onWorkFinish(*this);
    setStatus(ST_RECYCLED);
    if (const Ref<Player> owner = player()) {
        owner->removeGarbageByDataId(dataid());
    }
}

void PlayerGarbage::onAllMapObjectAdded() {
    PlayerBuilding::onAllMapObjectAdded();
    // A clearing already under way when the map is filled needs its builder sent to it again.
    if (status() == ST_RECYCLING) {
        linked<IBuilders>().addWorkerToTagert(*this);
    }
}

void PlayerGarbage::dispose() {
    PlayerBuilding::dispose();
    _recycle.reset();
}

} // namespace tavrenn
