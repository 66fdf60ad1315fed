#pragma once

#include "engine/iso/map/GridPoint.h"
#include "game/model/BuildingStatus.h"
#include "game/model/ResourceChange.h"
#include "platform/core/Scope.h"

#include <string>
#include <vector>

/// All that the models ask of the managers, commands and screens above them. Each is connected
/// once at start-up, with `Port<IBuilders>::connect(...)`; until then its calls do nothing.
namespace tavrenn {

class PlayerBuilding;
class PlayerOutputBuilding;

/// The ticker that moves buildings through their timed states.
struct IStatusTicker {
    virtual ~IStatusTicker() = default;

    virtual void add(PlayerBuilding& /*building*/) {}
    virtual void remove(PlayerBuilding& /*building*/) {}
};

/// The builders. They find the building on the map through `PlayerBuilding::view`.
struct IBuilders {
    virtual ~IBuilders() = default;

    /// Gives a new job to the first free hut and sends its builder.
    virtual void makeOneIdleWorkerToWork(PlayerBuilding& /*building*/, BuildingStatus /*job*/) {}
    /// Puts a builder on a job that was running when the base was loaded.
    virtual void addWorkerToTagert(PlayerBuilding& /*building*/) {}
    virtual void onWorkFinish(PlayerBuilding& /*building*/) {}
};

/// The barracks' training queues, by the barrack's data id.
struct ITrainingQueues {
    virtual ~ITrainingQueues() = default;

    virtual void replaceQueue(int /*dataid*/, const std::vector<rules::TrainingEntry>& /*queue*/) {}
    /// Starts the head of the queue as of a server time, if the camps have room.
    virtual void checkProduceingPets(int /*dataid*/, double /*startMillis*/) {}
};

/// The troops that idle in the home camps.
struct IHomeTroops {
    virtual ~IHomeTroops() = default;

    /// Walks one new troop from a cell to a camp with room.
    virtual void addPetToContainerCamp(const std::string& /*petId*/, GridPoint /*from*/) {}
};

/// Tells the server of a harvest, and calls `onHarvestAnswered` whatever comes of it. `credited`
/// is what the player has been given for it already.
struct IHarvestSender {
    virtual ~IHarvestSender() = default;

    virtual void sendHarvest(PlayerOutputBuilding& /*producer*/, int /*secondsPassed*/,
                             ResourceAmount /*credited*/) {}
};

/// The heads-up display.
struct IModelHud {
    virtual ~IModelHud() = default;

    /// Relabels the coin and oil bars with the caps. Called for every building of a loading base.
    virtual void updateCapLabels() {}
    /// Recounts the free builders.
    virtual void updateWorkerInfo() {}
    virtual void showBattleLogTipIcon() {}
};

/// The dialogs that the models raise.
struct IModelDialogs {
    virtual ~IModelDialogs() = default;

    /// Replaces the open window by the dialog that names what is short and leads to the shop.
    virtual void showShortfall(Resource /*resource*/) {}
};

struct IAchievementWindow {
    virtual ~IAchievementWindow() = default;

    virtual void update() {}
};

/// The connected implementation of one of the above, or else one that does nothing.
template <class Interface>
Interface& linked() {
    Interface* connected = Port<Interface>::get();
    return connected ? *connected : single<Interface>();
}

} // namespace tavrenn
