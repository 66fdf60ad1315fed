/*
 * Joins interfaces that other parts of the program call to the objects that do the work.
 * `connectPorts` runs through the links one after another: some come from helper functions, some
 * are small adapters that forward to a controller, and some are managers that implement the
 * interface themselves.
 */
#include "game/Wiring.h"

#include "engine/iso/render/SpriteSheetRenderManager.h"
#include "game/Game.h"
#include "game/business/CommandLinks.h"
#include "game/business/building/BuildingCommands.h"
#include "game/control/GameController.h"
#include "game/control/HomePlayerWorkerManager.h"
#include "game/control/PlayerBuildingManager.h"
#include "game/control/ProducePetsManager.h"
#include "game/control/area/HomeHerosManager.h"
#include "game/control/battle/RePlayFightingController.h"
#include "game/quest/QuestLinks.h"
#include "game/view/GameDialogs.h"
#include "game/view/ToolkitLinks.h"
#include "game/view/gui/GUI.h"
#include "game/view/iso/GameMap.h"
#include "game/view/popup/battle/AttackPopup.h"

namespace tavrenn {
namespace {

// Serves two interfaces with one object and keeps no state, so each call asks the game or its
// controller afresh. Reloading home is the same as going there without the loading screen.
struct FlowLink : ICommandFlow, IHomeLink {
    bool isStartupComplete() const override { return Game::instance().isStartupComplete(); }
    void reloadHome() override { goHome(false); }
    void goHome(bool showLoading) override { GameController::getInstance().goHome(showLoading); }
    void onCampaignProgress() override { AttackPopup::instance().updatepve(); }
};

struct ReplayLink : IPlaybackRate {
    int playbackRate() const override { return RePlayFightingController::replayStep(); }
};

/// Connects a single instance that implements the interface itself.
template <class Interface, class Implementation>
void connect(Implementation& instance) {
    Port<Interface>::connect(refOf(&instance));
}

/// Connects a new adapter to each of the interfaces.
template <class Adapter, class... Interfaces>
void connectAdapter() {
    // The adapter is made once and shared, so all the interfaces listed reach the same object.
    const auto adapter = std::make_shared<Adapter>();
    (Port<Interfaces>::connect(adapter), ...);
}

} // namespace

void connectPorts() {
    connectCommandMap();
    connectGameDialogs();
    connectQuestLinks();
    connectHudLinks();
    connectAdapter<FlowLink, ICommandFlow, IHomeLink>();
    connectAdapter<ReplayLink, IPlaybackRate>();
    connectAdapter<HarvestSender, IHarvestSender>();
    connect<IStatusTicker>(PlayerBuildingManager::instance());
    connect<IBuilders>(HomePlayerWorkerManager::instance());
    // One manager stands behind two interfaces; each has a port of its own and must be connected
    // separately.
    connect<ITrainingQueues>(ProducePetsManager::instance());
    connect<ITrainingState>(ProducePetsManager::instance());
    connectHomeTroops();
}

} // namespace tavrenn
