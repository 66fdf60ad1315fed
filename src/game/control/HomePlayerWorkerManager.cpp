/*
 * Ties each building job to a hut and a builder who walks, and sells the early end of a job for
 * gems. A new job is first entered on a free hut, then given the longest idle builder or a new
 * one, and kept in the job list until the work finishes, when hut and builder are released. Paying
 * changes the building's status and settles with the server, but leaves the job in the list; the
 * dialog therefore finishes the job itself before it lets the waiting action go on.
 */
#include "game/control/HomePlayerWorkerManager.h"

#include "engine/iso/entities/IsoWorkerCharacter.h"
#include "game/business/building/BuildingCommands.h"
#include "game/control/PlacingBuildingController.h"
#include "game/model/GameObjectManager.h"
#include "game/model/GameState.h"
#include "game/model/PlayerGarbage.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/iso/GameIsoPlayerWorkerBuilding.h"
#include "game/view/iso/GameMap.h"
#include "game/view/popup/ConfirmPopup.h"
#include "game/view/popup/PopupManager.h"
#include "platform/value/Convert.h"
#include "services/config/AppConfig.h"

#include <algorithm>

namespace tavrenn {
namespace {

using enum BuildingStatus;

/// None unless a builder's job is running on it.
std::optional<TimePeriod> jobPeriod(PlayerBuilding& building) {
    switch (building.status()) {
    case ST_CONSTRUCTING:
        return building.constructionTimePeriod();
    case ST_UPGRADING:
        return building.upgradeTimePeriod();
    // A clearing is recognised by the garbage's own period, not by a status. A building of another
    // kind that is already ST_SPEEDUPED also lands here and yields none, so it cannot be paid for
    // a second time.
    default:
        auto* garbage = dynamic_cast<PlayerGarbage*>(&building);
        return garbage ? garbage->recycleTimePeriod() : std::nullopt;
    }
}

int secondsLeft(const TimePeriod& period) {
    return toInt(period.timeLeft() / TimePeriod::MS_IN_SECOND);
}

/// A clearing keeps its own time.
int secondsOnHut(const PlayerBuilding& building, BuildingStatus job) {
    // The full length of the job, not what is left of it, because the hut is told this when the
    // job starts. A clearing passes 0.
    if (job == ST_CONSTRUCTING) {
        return building.buildtime();
    }
    return job == ST_UPGRADING ? building.getUpgradetime() : 0;
}

// Tries the active player's huts in their listed order and stops at the first match. Having no
// active player gives null, just as having no match does.
template <class Predicate>
Ref<PlayerWorkerBuilding> firstHut(Predicate matches) {
    if (const Ref<Player>& player = GameObjectManager::getInstance().activePlayer()) {
        for (const Ref<PlayerWorkerBuilding>& hut : player->workerBuildings()) {
            if (matches(*hut)) {
                return hut;
            }
        }
    }
    return nullptr;
}

void setToWork(const Ref<IsoWorkerCharacter>& builder, const Ref<IsoBuilding>& site,
               GridPoint start) {
    // One that has worked before is still listed on the map.
    GameMap::instance().removeMapObject(builder.get(), false);
    // The cell is set before the builder is added, so that it enters the map at its starting
    // point, and the order to work comes once it is there.
    builder->moveToGrid(start.gridX, start.gridY);
    GameMap::instance().addObject(builder);
    builder->addIAttackCommand(site);
}

} // namespace

void HomePlayerWorkerManager::makeOneIdleWorkerToWork(PlayerBuilding& building,
                                                      BuildingStatus job) {
    const Ref<PlayerWorkerBuilding> hut = getFreeWorkerBuilding();
    // With every hut taken the call ends silently: no job is listed and the hut data stays as it
    // was. A caller that has to know must ask beforehand.
    if (!hut) {
        return;
    }
    hut->startJob(building.dataid(), secondsOnHut(building, job));
    // The job is listed even if the building has no view on the map, so that onWorkFinish can find
    // it later and free the hut. Only the walk is left out.
    const Ref<IsoWorkerCharacter> builder = assign(building, hut);
    if (const Ref<IsoBuilding> site = IsoBuilding::of(building)) {
        setToWork(builder, site, IsoWorkerCharacter::doorOf(hut->hutCell()));
    }
}

void HomePlayerWorkerManager::addWorkerToTagert(PlayerBuilding& building) {
    // Resumes a job whose building id a hut already carries, so startJob is not called again. The
    // builder appears at the work point instead of the hut's door, and a hut that is already busy
    // gets no second builder.
    const Ref<PlayerWorkerBuilding> hut = getWorkerBuildingByBuildDataId(building.dataid());
    const Ref<IsoBuilding> site = IsoBuilding::of(building);
    if (hut && !hut->isBusy() && site) {
        setToWork(assign(building, hut), site, IsoWorkerCharacter::getWorkPoint(*site));
    }
}

Ref<IsoWorkerCharacter> HomePlayerWorkerManager::assign(PlayerBuilding& building,
                                                        const Ref<PlayerWorkerBuilding>& hut) {
    Ref<IsoWorkerCharacter> builder;
    if (cangetIdleHero()) {
        // Takes the one released first, which has had the most time to get home.
        builder = _idleBuilders.front();
        _idleBuilders.erase(_idleBuilders.begin());
    } else {
        builder = make<IsoSpriteSheetWorkerCharacter>();
    }
    _jobs.push_back({refOf(&building), hut, builder});
    builder->setPlayerWorkerbuilding(hut);
    return builder;
}

void HomePlayerWorkerManager::onWorkFinish(PlayerBuilding& building) {
    const auto found = std::ranges::find(_jobs, refOf(&building), &Job::building);
    // A building without a listed job is passed over, so finishing the same job twice does no
    // harm: the second call finds nothing.
    if (found == _jobs.end()) {
        return;
    }
    // A copy, because erasing the entry ends the life of what the iterator points to, while the
    // hut and the builder are still needed below.
    const Job job = *found;
    _jobs.erase(found);
    // The builder counts as idle from here on, even while still walking home. A new job may take
    // it mid-walk; setToWork then lifts it off the map and starts it from its new place.
    _idleBuilders.push_back(job.builder);
    job.hut->setBusy(false);
    job.builder->goHomeLab();
}

int HomePlayerWorkerManager::getCleanTimeCostByBuilding(PlayerBuilding& building) {
    const std::optional<TimePeriod> period = jobPeriod(building);
    return period ? GameObjectManager::getInstance().getSpeedUpCostByLeftTime(secondsLeft(*period))
                  : 0;
}

bool HomePlayerWorkerManager::onCleanTime(PlayerBuilding& building, int gems) {
    // Read before the status changes below, since a construction or an upgrade has no period once
    // it is ST_SPEEDUPED. The charge is the lower of quote and present price: quoted 10 and now
    // worth 7, the job costs 7.
    const std::optional<TimePeriod> period = jobPeriod(building);
    // The price may have fallen while the player thought it over, and the server asks no more.
    const int price = std::min(gems, getCleanTimeCostByBuilding(building));
    GameObjectManager& objects = GameObjectManager::getInstance();
    // Costs are passed as negative amounts. A job that ended while the dialog was open has no
    // period and is refused before the player's gems are looked at.
    if (!period || !objects.checkUserStatus({{Resource::Points, -price}})) {
        return false;
    }
    // Kept for the command, which has to name the kind of job that the next line overwrites.
    const BuildingStatus job = building.status();
    building.setStatus(ST_SPEEDUPED);
    if (price > 0) {
        objects.changeResources({{Resource::Points, -price}});
        make<SpeedUpWorkerCommand>(refOf(&building), secondsLeft(*period), job)->execute();
    } else if (const auto garbage = as<PlayerGarbage>(refOf(&building))) {
        // The server ends every other job by its clock.
        make<RemoveGarbageCommand>(garbage, RemoveGarbageCommand::Type::Reward)->execute();
    }
    return true;
}

bool HomePlayerWorkerManager::hasBuilderToSpare() {
    const Ref<Player>& player = GameObjectManager::getInstance().activePlayer();
    // Busy flags alone are not enough, as a clearing that still awaits its reply has not taken its
    // hut yet. With two huts free and one such clearing, 2 > 1 leaves a builder to spare; with two
    // clearings, none is left.
    const auto free = player ? std::ranges::count_if(player->workerBuildings(),
                                                     [](const auto& hut) { return !hut->isBusy(); })
                             : 0;
    return free > RemoveGarbageCommand::awaitedCount();
}

bool HomePlayerWorkerManager::hasFreeWorkerBuilding(Callback onPaid, bool showDialog,
                                                    Callback onClose) {
    if (hasBuilderToSpare()) {
        return true;
    }
    if (showDialog) {
        // The open popup goes even when no job qualifies for the offer. The caller then gets
        // false, and neither callback runs.
        PopupManager::instance().removeCurrentPopup();
        if (const Ref<PlayerBuilding> building = cheapestJob()) {
            offerToFinish(building, std::move(onPaid), std::move(onClose));
        }
    }
    return false;
}

Ref<PlayerBuilding> HomePlayerWorkerManager::cheapestJob() const {
    Ref<PlayerBuilding> cheapest;
    for (const Job& job : _jobs) {
        // A building that the server has not numbered yet cannot be named in a speed-up.
        const bool canSpeedUp = job.building->dataid() > 0 && jobPeriod(*job.building);
        // The comparison is strict, so of two jobs at the same price the one listed earlier stays
        // chosen.
        if (canSpeedUp && (!cheapest || getCleanTimeCostByBuilding(*job.building) <
                                            getCleanTimeCostByBuilding(*cheapest))) {
            cheapest = job.building;
        }
    }
    return cheapest;
}

void HomePlayerWorkerManager::offerToFinish(const Ref<PlayerBuilding>& building, Callback onPaid,
                                            Callback onClose) {
    // Fixed when the dialog opens. The same number labels the button and caps the charge, so the
    // player never pays more than was shown.
    const int gems = getCleanTimeCostByBuilding(*building);
    const auto accept = [this, building, gems, onPaid] {
        if (!onCleanTime(*building, gems)) {
            return;
        }
        // What was waiting for the builder cannot also wait for the ticker.
        onWorkFinish(*building);
        // The hut has been released by now, so an action that was waiting for a builder can find
        // it free. After a failed payment this point is not reached.
        if (onPaid) {
            onPaid();
        }
    };
    const auto decline = [onClose] {
        // Declining also ends the trial placing of a purchase, whether or not the caller passed a
        // callback.
        PlacingBuildingController::instance().setTryingPurchasePlacing(false);
        if (onClose) {
            onClose();
        }
    };
    const Config& texts = AppConfig::text();
    ConfirmPopup::show({.title = texts.getText("all_work_busy_tip"),
                        .message = texts.getText("SpeedUpCostPointTip"),
                        .icon = IconFactory::instance().getPointIcon(),
                        .onOk = weakCall(this, accept),
                        .okText = std::to_string(gems),
                        .cancelText = std::nullopt,
                        .okIcon = IconFactory::instance().getPointIcon(),
                        .onClose = decline});
}

Ref<PlayerWorkerBuilding> HomePlayerWorkerManager::getFreeWorkerBuilding() {
    // Goes by the busy flag alone and does not set huts aside for awaited clearings, as
    // hasBuilderToSpare does. The two can disagree: this may return a hut while that one says no.
    return firstHut([](const PlayerWorkerBuilding& hut) { return !hut.isBusy(); });
}

Ref<PlayerWorkerBuilding> HomePlayerWorkerManager::getWorkerBuildingByBuildDataId(int dataid) {
    return firstHut([=](const PlayerWorkerBuilding& hut) { return hut.build_dataid() == dataid; });
}

void HomePlayerWorkerManager::updateFreeWokbuingAniamtion() {
    for (const Ref<IsoBuilding>& view : GameMap::instance().buildings()) {
        const auto hut = as<GameIsoPlayerWorkerBuilding>(view);
        // A busy hut loses the animation wherever the player is, but a free one gains it only at
        // home. Elsewhere a free hut is left as it was.
        if (hut && hut->playerWorkerBuilding().isBusy()) {
            hut->hideZanimation();
        } else if (hut && isAtHome()) {
            hut->showZanimation();
        }
    }
}

std::vector<Ref<IsoWorkerCharacter>> HomePlayerWorkerManager::atWorkHeros() const {
    std::vector<Ref<IsoWorkerCharacter>> builders;
    for (const Job& job : _jobs) {
        builders.push_back(job.builder);
    }
    return builders;
}

void HomePlayerWorkerManager::dispose() {
    // Builders at work join the idle ones first, so that one loop disposes them all. Both lists
    // are emptied before their loops run, so nothing reached from a builder's disposal sees an old
    // entry.
    for (const Job& job : std::exchange(_jobs, {})) {
        _idleBuilders.push_back(job.builder);
    }
    for (const Ref<IsoWorkerCharacter>& builder : std::exchange(_idleBuilders, {})) {
        builder->dispose();
    }
}

} // namespace tavrenn
