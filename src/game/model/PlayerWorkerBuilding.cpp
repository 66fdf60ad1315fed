/*
 * Stores a builder's job in the hut as a building id, a length and a starting second, and derives
 * the time left from the last two. The busy flag is kept apart from the job, so starting a job
 * does not set it.
 */
#include "game/model/PlayerWorkerBuilding.h"

#include "game/model/GameObjectManager.h"
#include "game/model/LocalIds.h"
#include "game/model/ModelLinks.h"
#include "platform/value/Convert.h"
#include "platform/value/PropertyTable.h"
#include "services/utils/DateUtil.h"

#include <algorithm>

namespace tavrenn {

PlayerWorkerBuilding::PlayerWorkerBuilding(bool isNew)
    : PlayerBuilding(BuildingType::Worker, nextLocalId<PlayerWorkerBuilding>(), isNew) {}

bool PlayerWorkerBuilding::setProperty(std::string_view name, const Value& value) {
    static const PropertyTable<PlayerWorkerBuilding> TABLE{
        {"build_dataid", &PlayerWorkerBuilding::_build_dataid},
        {"build_time", &PlayerWorkerBuilding::_build_time},
        {"build_updatetime", &PlayerWorkerBuilding::_build_updatetime},
    };
    return TABLE.set(*this, name, value) || PlayerBuilding::setProperty(name, value);
}

const WorkerBuilding& PlayerWorkerBuilding::record() const {
    return orBlank(findRecord(GameObjectManager::getInstance().workerBuildingsMap(), itemid()));
}

void PlayerWorkerBuilding::startJob(int buildingDataid, int seconds) {
    _build_dataid = buildingDataid;
    _build_time = seconds;
    // The server clock is in milliseconds, while the job's start is kept in seconds.
    _build_updatetime = toInt(DateUtil::serverNow() / TimePeriod::MS_IN_SECOND);
}

double PlayerWorkerBuilding::jobTimeLeft() const {
    // Widening to double before adding keeps the sum from overflowing an int. A job of 60 seconds
    // begun at second 500 ends at 560,000 ms.
    const double end =
        (static_cast<double>(_build_updatetime) + _build_time) * TimePeriod::MS_IN_SECOND;
    return std::max(0.0, end - DateUtil::serverNow());
}

void PlayerWorkerBuilding::setBusy(bool busy) {
    _isBusy = busy;
    linked<IModelHud>().updateWorkerInfo();
}

} // namespace tavrenn
