/*
 * Decides what the player may do with a building on the home map, and does it. The tests near the
 * top read status, type and level, and the actions below use them as guards. Speeding up,
 * cancelling and selling wait for a dialog, so their callbacks test the building again: it may
 * have changed while the dialog was open. Cancelling, selling and upgrading change the local state
 * first and then send the command that tells the server.
 */
#include "game/control/BuildingActions.h"

#include "game/business/building/BuildingCommands.h"
#include "game/control/HomePlayerWorkerManager.h"
#include "game/control/PlayerBuildingManager.h"
#include "game/model/GameObjectManager.h"
#include "game/model/GameState.h"
#include "game/model/Player.h"
#include "game/model/PlayerBarrackBuilding.h"
#include "game/model/PlayerGarbage.h"
#include "game/model/PlayerOutputBuilding.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/gui/shop/Shortfall.h"
#include "game/view/iso/GameIsoPlayerOutputBuilding.h"
#include "game/view/popup/ConfirmPopup.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/building/BuildingUpGradePopup.h"
#include "game/view/popup/building/MapEntityInfoPopup.h"
#include "game/view/popup/training/ProducePetsPopup.h"
#include "services/config/AppConfig.h"

#include <algorithm>

namespace tavrenn::BuildingActions {
namespace {

using enum BuildingStatus;

/// After a confirmation: the ticker rests under the dialog, and the server has ended by its clock
/// the jobs that are over, which could then be neither cancelled nor sped up.
bool isStillWorkedOn(const PlayerBuilding& building) {
    PlayerBuildingManager::instance().finishDueBuildings();
    return isOnHomeMap(building) && hasRunningJob(building);
}

} // namespace

// A building counts only while the player is at home, its `dataid` is not negative and it has a
// view on the map.
bool isOnHomeMap(const PlayerBuilding& building) {
    return isAtHome() && building.dataid() >= 0 && IsoBuilding::of(building);
}

bool hasRunningJob(const PlayerBuilding& building) {
    const BuildingStatus status = building.status();
    return status == ST_CONSTRUCTING || status == ST_UPGRADING || status == ST_RECYCLING;
}

// A job that was just sped up or cancelled is neither running nor at rest, so it can be neither
// cancelled again nor followed by an upgrade until its status moves on. Repairing does count as
// rest here, which is why `canCollect` excludes it separately.
bool isAtRest(const PlayerBuilding& building) {
    const BuildingStatus status = building.status();
    return !hasRunningJob(building) && status != ST_SPEEDUPED && status != ST_CANCELED;
}

bool canUpgrade(const PlayerBuilding& building) {
    const BuildingType type = building.type();
    const bool hasLevels =
        type != BuildingType::Worker && type != BuildingType::Garbage && type != BuildingType::Bomb;
    // Needs an upgrade time other than zero and a level below the maximum: with a maximum of 5,
    // level 4 passes and level 5 does not.
    return hasLevels && isAtRest(building) && building.upgradetime() &&
           building.level() < building.record().maxLevel;
}

// The cast gives null for a building that produces nothing, and the answer is then false.
// Otherwise the time passed so far must have yielded something.
bool canCollect(const PlayerBuilding& building) {
    const auto* producer = dynamic_cast<const PlayerOutputBuilding*>(&building);
    return producer && isAtRest(building) && building.status() != ST_REPAIRING &&
           producer->getHarvestOuputs(producer->getModifiedTimePassedSec()) > 0;
}

void showInfo(const Ref<PlayerBuilding>& building) {
    // The popup is one shared instance, so it is given its building before it is shown.
    MapEntityInfoPopup::instance().updateInfo(building);
    PopupManager::instance().addPopup(MapEntityInfoPopup::instance());
}

void showUpgrade(const Ref<PlayerBuilding>& building) {
    BuildingUpGradePopup::instance().getBuilding(building);
    PopupManager::instance().addPopup(BuildingUpGradePopup::instance());
}

void showTraining(const Ref<PlayerBuilding>& barrack) {
    // The building passed in must be a barrack, as the cast expects.
    ProducePetsPopup::instance().updateinfo(as<PlayerBarrackBuilding>(barrack));
    PopupManager::instance().addPopup(ProducePetsPopup::instance());
}

void speedUp(const Ref<PlayerBuilding>& building) {
    if (!hasRunningJob(*building)) {
        return;
    }
    // The price is worked out once, when the dialog opens. The same number is on the button and
    // goes to `onCleanTime`, although the time left goes on shrinking meanwhile.
    const int quoted = HomePlayerWorkerManager::getCleanTimeCostByBuilding(*building);
    const auto pay = [building, quoted] {
        // If 3 seconds were left when the dialog opened and the player confirms after 5, the job
        // has been finished by now and nothing is charged.
        if (isStillWorkedOn(*building)) {
            HomePlayerWorkerManager::instance().onCleanTime(*building, quoted);
        }
    };
    ConfirmPopup::show({.message = AppConfig::text().getText("sure_to_speedup_tip"),
                        .onOk = pay,
                        .okText = std::to_string(quoted),
                        .okIcon = IconFactory::instance().getPointIcon()});
}

void cancelJob(const Ref<PlayerBuilding>& building) {
    if (!hasRunningJob(*building)) {
        return;
    }
    const auto stop = [building] {
        if (isStillWorkedOn(*building)) {
            // The new status ends `hasRunningJob` at once, so a second confirmation does nothing
            // while the request is on its way.
            building->setStatus(ST_CANCELED);
            make<StopWorker>(building)->execute();
        }
    };
    const Config& texts = AppConfig::text();
    ConfirmPopup::show({.title = texts.getText("cancel_work_title"),
                        .message = texts.getText("cancel_work_tip"),
                        .onOk = stop,
                        .okText = texts.getText("ok")});
}

void sell(const Ref<PlayerBuilding>& trap) {
    // The callback holds its own reference to the trap, so its ids can still be read for the
    // command after the player's list has let it go.
    const auto handOver = [trap] {
        if (isOnHomeMap(*trap)) {
            IsoBuilding::of(*trap)->removeFromMap();
            PlayerBuilding::player()->removeBuilding(trap->itemid(), trap->dataid());
            make<SellBuildingCommand>(trap->dataid(), trap->type())->execute();
        }
    };
    // The trap's bar has named it, and its button said "sell": the dialog only asks to go on.
    ConfirmPopup::show({.onOk = handOver, .okText = AppConfig::text().getText("ok")});
}

void startUpgrade(const Ref<PlayerBuilding>& building) {
    // Tested again here, whatever the button showed: the building must be on the map and
    // upgradable, and a worker must be free.
    if (!isOnHomeMap(*building) || !canUpgrade(*building) ||
        !HomePlayerWorkerManager::instance().hasFreeWorkerBuilding()) {
        return;
    }
    GameObjectManager& game = GameObjectManager::getInstance();
    // Costs are negative changes: a price of 500 becomes -500, which `changeResources` can apply
    // as it stands.
    const ResourceChange cost{
        {BuildingUpgrade::getCostType(*building), -BuildingUpgrade::getCostNum(*building)}};
    // With enough resources, the price is taken and the upgrade started locally before the request
    // goes out.
    if (game.checkUserStatus(cost, false)) {
        game.changeResources(cost);
        building->startUpgrade();
        make<UpgradeBuildingCommand>(building)->execute();
        return;
    }
    // Runs when the shortfall has been met with gems. It sends a different command from the
    // ordinary upgrade and takes no resources itself.
    const auto onPaid = [building] {
        building->startUpgrade();
        make<StartUpgradeRegardlessLackResources>(building->dataid(), building->type())->execute();
    };
    // When no gem offer is made, the cost is checked again without the `false` argument, and the
    // upgrade does not start.
    if (!offerGemsForShortfall(cost, onPaid)) {
        game.checkUserStatus(cost);
    }
}

void clearGarbage(const Ref<PlayerBuilding>& garbage) {
    const auto pile = as<PlayerGarbage>(garbage);
    // An idle pile may already have a removal on its way, so the status alone would let a second
    // request through.
    if (pile->status() != ST_IDLE || RemoveGarbageCommand::isAwaited(*pile) ||
        !HomePlayerWorkerManager::instance().hasFreeWorkerBuilding()) {
        return;
    }
    const ResourceChange cost{{pile->record().clean_cost_type, -pile->record().clean_cost_num}};
    // Unlike `startUpgrade`, this checks the price but does not take it here; it just passes the
    // pile to the command.
    if (GameObjectManager::getInstance().checkUserStatus(cost)) {
        make<RemoveGarbageCommand>(pile)->execute();
    }
}

void collect(const Ref<PlayerBuilding>& producer) {
    const auto output = as<PlayerOutputBuilding>(producer);
    // A full store is answered with a message from the building's view on the map, and no harvest
    // starts. Otherwise a harvest needs both room for the output and a building at rest.
    if (output->status() == ST_HARVEST_FULL) {
        as<GameIsoPlayerOutputBuilding>(IsoBuilding::of(*output))->sayStorageIsFull();
    } else if (output->hasSpaceToProduce() && isAtRest(*output)) {
        output->startHarvest();
    }
}

} // namespace tavrenn::BuildingActions
