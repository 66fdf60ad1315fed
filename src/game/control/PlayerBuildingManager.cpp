/*
 * Moves the statuses of the listed buildings on from the game tick. A pass hands buildings to
 * advance, which picks the step by status: finishJob ends a timed job, undoJob takes back a
 * cancelled one, and file-local helpers see to repairs and harvests. For a sped-up or cancelled
 * building the status tells only what was asked, and oldStatus names the job. finishDueBuildings
 * uses the same advance without waiting for a tick, so a job ends in one way.
 */
#include "game/control/PlayerBuildingManager.h"

#include "game/business/building/BuildingCommands.h"
#include "game/control/CameraController.h"
#include "game/control/GameLoop.h"
#include "game/model/GameObjectManager.h"
#include "game/model/ModelEvents.h"
#include "game/model/PlayerBarrackBuilding.h"
#include "game/model/PlayerGarbage.h"
#include "game/model/PlayerOutputBuilding.h"
#include "game/util/GameUtils.h"
#include "game/view/popup/PopupManager.h"

#include <algorithm>

namespace tavrenn {
namespace {

using enum BuildingStatus;

// Takes at most one step a pass. A full store is tested before a ripe harvest, so a producer with
// both turns to ST_HARVEST_FULL, as does one already waiting in ST_READY_TO_HARVEST once its space
// is gone.
void advanceProduction(PlayerOutputBuilding& producer) {
    const auto stopWith = [&producer](BuildingStatus status) {
        producer.setHarvestPeriod(std::nullopt);
        producer.setStatus(status);
    };
    if (producer.status() == ST_HARVEST_FULL) {
        if (producer.hasSpaceToProduce()) {
            producer.setStatus(ST_PRODUCING);
        }
    } else if (!producer.hasSpaceToProduce()) {
        stopWith(ST_HARVEST_FULL);
    } else if (producer.status() == ST_PRODUCING && producer.isReadyToHarvest()) {
        stopWith(ST_READY_TO_HARVEST);
    }
}

void finishRepair(PlayerBuilding& building) {
    if (auto* producer = dynamic_cast<PlayerOutputBuilding*>(&building)) {
        producer->setStatus(ST_PRODUCING);
        producer->initHarvest();
    } else {
        building.setStatus(ST_IDLE);
    }
}

/// No message ends a job: the gateway credits its experience by the same rule when it finds it
/// over.
void gainExperience(int experience) {
    if (experience > 0) {
        GameObjectManager::getInstance().applyAccountChange(Value::object({{"exp", experience}}));
    }
}

// The models undo their own construction, upgrade or recycling. Cancelled production is undone
// here, by making the building idle and telling the builders that its work is over. With another
// job nothing changes.
void undoJob(PlayerBuilding& building, BuildingStatus job) {
    auto* garbage = dynamic_cast<PlayerGarbage*>(&building);
    if (job == ST_CONSTRUCTING) {
        building.onConstructCanceled();
    } else if (job == ST_UPGRADING) {
        building.onUpgradeCanceled();
    } else if (job == ST_RECYCLING && garbage) {
        garbage->onRecycleCanceled();
    } else if (job == ST_PRODUCING) {
        building.setIdle();
        linked<IBuilders>().onWorkFinish(building);
    }
}

} // namespace

void PlayerBuildingManager::add(PlayerBuilding& building) {
    // A building listed twice would be advanced twice in one pass.
    if (std::ranges::count(_buildings, refOf(&building)) == 0) {
        _buildings.push_back(refOf(&building));
    }
}

void PlayerBuildingManager::remove(PlayerBuilding& building) {
    std::erase(_buildings, refOf(&building));
}

// The replacement joins at the end of the list, not in the old one's place.
void PlayerBuildingManager::updateBuilding(PlayerBuilding& replaced, PlayerBuilding& replacement) {
    remove(replaced);
    add(replacement);
}

void PlayerBuildingManager::start() {
    GameLoop::instance().addEventListener(GameTickEvent::TICK, this,
                                          &PlayerBuildingManager::onTick);
}

// The list stays, so a later start goes on with the same buildings.
void PlayerBuildingManager::stop() {
    GameLoop::instance().removeEventListeners(this);
}

void PlayerBuildingManager::dispose() {
    stop();
    _buildings.clear();
    GameUtils::clearStageLogMsg();
}

void PlayerBuildingManager::finishDueBuildings() {
    for (const Ref<PlayerBuilding>& building : std::vector(_buildings)) {
        const bool isSpedUp = building->status() == ST_SPEEDUPED;
        // The job that was sped up decides: ST_SPEEDUPED over an old ST_UPGRADING passes the test
        // below, while a sped-up recycling is left to the tick. For an ordinary job, advance then
        // checks whether it is really over.
        const BuildingStatus job = isSpedUp ? building->oldStatus() : building->status();
        if (building->dataid() > 0 && (job == ST_CONSTRUCTING || job == ST_UPGRADING)) {
            advance(*building);
        }
    }
}

void PlayerBuildingManager::onTick(GameTickEvent& event) {
    if (event.tickTime - _lastPassTime < PASS_INTERVAL) {
        return;
    }
    // Set before the test for rest, so a resting pass is used up too. After a pass at 5000, a tick
    // at 5990 is skipped and one at 6010 counts, even if a window is open and nothing is advanced.
    _lastPassTime = event.tickTime;
    if (CameraController::instance().isBusy() || PopupManager::instance().isActive()) {
        return;
    }
    // A copy, since a job that ends may take its building off the list.
    for (const Ref<PlayerBuilding>& building : std::vector(_buildings)) {
        const bool awaitsServer = building->dataid() <= 0;
        if (awaitsServer) {
            break;
        }
        advance(*building);
    }
}

void PlayerBuildingManager::advance(PlayerBuilding& building) {
    switch (building.status()) {
    case ST_IDLE:
        if (auto* barrack = dynamic_cast<PlayerBarrackBuilding*>(&building)) {
            barrack->showTrainInfo();
        }
        break;
    case ST_CONSTRUCTING:
    case ST_UPGRADING:
        if (building.isConstructingOver() || building.isUpgradingOver()) {
            finishJob(building, building.status());
        }
        break;
    case ST_REPAIRING:
        if (building.isRepairingOver()) {
            finishRepair(building);
        }
        break;
    case ST_RECYCLING:
        // The reference keeps the garbage alive past finishJob, for the command that follows.
        if (const auto garbage = as<PlayerGarbage>(refOf(&building));
            garbage && garbage->isRecyclingOver()) {
            finishJob(building, ST_RECYCLING);
            make<RemoveGarbageCommand>(garbage, RemoveGarbageCommand::Type::Reward)->execute();
        }
        break;
    case ST_PRODUCING:
    case ST_READY_TO_HARVEST:
    case ST_HARVEST_FULL:
        if (auto* producer = dynamic_cast<PlayerOutputBuilding*>(&building)) {
            advanceProduction(*producer);
        }
        break;
    case ST_SPEEDUPED:
        finishJob(building, building.oldStatus());
        break;
    case ST_CANCELED:
        undoJob(building, building.oldStatus());
        break;
    default:
        break;
    }
}

// The experience is worked out before the model closes the job and credited after it. Recycling
// credits none here.
void PlayerBuildingManager::finishJob(PlayerBuilding& building, BuildingStatus job) {
    auto* garbage = dynamic_cast<PlayerGarbage*>(&building);
    if (job == ST_CONSTRUCTING) {
        const int experience = rules::jobExperience(building.buildtime());
        building.onConstructFinished();
        gainExperience(experience);
    } else if (job == ST_UPGRADING) {
        // The upgrade's length is that of the level that it leaves.
        const int experience = rules::jobExperience(building.getUpgradetime());
        building.onUpgradeFinished();
        if (building.type() == BuildingType::Container) {
            dispatchEvent(ActivePlayerUpdateEvent::UPDATE);
        }
        gainExperience(experience);
    } else if (job == ST_RECYCLING && garbage) {
        garbage->onRecycleFinished();
    }
}

} // namespace tavrenn
