/*
 * Carries out the requests of the home base and brings the local models into line with the
 * replies. The local change mostly comes first, made by the sender or in `init`, and `onSuccess`
 * then corrects it with the server's times, amounts and data ids. Builders are tied to buildings
 * through the data id that a hut stores as its job, so those ids must be kept in step. Harvests
 * and clearings still waiting for a reply are tracked in two shared records, which every command
 * must leave again when its wait ends.
 */
#include "game/business/building/BuildingCommands.h"

#include "game/achieve/AchievementManager.h"
#include "game/business/CommandLinks.h"
#include "game/model/GameObjectManager.h"
#include "game/model/GameState.h"
#include "game/model/PlayerGarbage.h"
#include "game/model/PlayerOutputBuilding.h"
#include "game/model/PlayerWorkerBuilding.h"
#include "platform/value/Convert.h"

#include <algorithm>
#include <cmath>

namespace tavrenn {
namespace {

/// The job of a hut whose builder works on a building that has no data id yet.
constexpr int UNACKNOWLEDGED = -1;

// Shared by all harvest commands through `single`. It is raised in `init` and lowered in
// `endWait`, so the two must stay paired.
struct WaitingHarvests {
    int count = 0;
};

// The pointers serve for comparison only. The command that enters a pile holds a reference to it
// and takes the entry out in its destructor body, before that reference is released.
struct AwaitedClearings {
    std::vector<const PlayerGarbage*> piles;
};

void applyUpdatetime(PlayerBuilding& building, const Value& data) {
    // A time that is not finite leaves the building's own time as it was; a fraction of a second
    // is dropped.
    if (const double seconds = data["updatetime"].toNumber(); std::isfinite(seconds)) {
        building.setUpdatetime(std::trunc(seconds));
    }
}

void applyAchieveCount(const Value& data) {
    // A reply without a count must not overwrite the achievement with a converted nothing.
    if (!data["achieveCount"].isNothing()) {
        AchievementManager::getInstance().updateAchieveCount(AchievementManager::GARBAGE_CLEARED,
                                                             data["achieveCount"].toInt());
    }
}

/// Gives the hut that has one job another, and answers with the hut's data id; 0 without one.
int replaceJob(int buildingDataid, int newJob) {
    const Ref<Player>& player = GameObjectManager::getInstance().activePlayer();
    const auto hut =
        player ? player->getPlayerWorkerBuildingByBuildDataid(buildingDataid) : nullptr;
    if (!hut) {
        return 0;
    }
    hut->setBuildDataid(newJob);
    return hut->dataid();
}

// A job of 0 frees the hut. Since the hut is found by its job, a second call for the same building
// no longer finds it.
int endJob(const PlayerBuilding& building) {
    return replaceJob(building.dataid(), 0);
}

Value typeAndDataid(BuildingType type, int dataid) {
    return Value::object({{"itemtype", buildingTypeName(type)}, {"dataid", dataid}});
}

} // namespace

// The base is initialised before the members, so the type and data id are read while `building`
// still holds its reference.
UpgradeBuildingCommand::UpgradeBuildingCommand(Ref<PlayerBuilding> building, Callback completion)
    : AbstractSynchronousAmfCommand("building/Upgrade",
                                    typeAndDataid(building->type(), building->dataid())),
      _building(std::move(building)),
      _completion(std::move(completion)) {}

void UpgradeBuildingCommand::onSuccess(const Value& data) {
    applyUpdatetime(*_building, data);
    applyHeldResources(data["updatedBuildings"]);
    complete(_completion);
}

StartUpgradeRegardlessLackResources::StartUpgradeRegardlessLackResources(int dataid,
                                                                         BuildingType type,
                                                                         ReplyCallback completion)
    : AbstractSynchronousAmfCommand("building/StartUpgradeRegardlessLackResources",
                                    typeAndDataid(type, dataid)),
      _dataid(dataid),
      _completion(std::move(completion)) {}

void StartUpgradeRegardlessLackResources::onSuccess(const Value& data) {
    // An empty reply changes nothing, and the completion is not called.
    if (!data.toBool()) {
        return;
    }
    const Ref<Player> player = activePlayer();
    // The command keeps only the data id, so the building is looked up anew. If the player or the
    // building is gone, only the time is skipped; the resources and the completion still follow.
    if (const auto building = player ? player->getBuildingByDataId(_dataid) : nullptr) {
        applyUpdatetime(*building, data);
    }
    applyHeldResources(data["updatedBuildings"]);
    complete(_completion, data);
}

AbstractBuyCommand::AbstractBuyCommand(std::string name, Value record, Ref<PlayerBuilding> building,
                                       GridPoint cell)
    : AbstractSynchronousAmfCommand(std::move(name), std::move(record)),
      _building(std::move(building)) {
    setParam("iso_x", cell.gridX);
    setParam("iso_y", cell.gridY);
}

void AbstractBuyCommand::execute() {
    // Must come before the announcement below, or whoever recalculates the caps would still leave
    // this container out.
    _building->markPurchaseSent();
    if (_building->type() == BuildingType::Container) {
        // From now on it counts towards the caps.
        GameObjectManager::getInstance().announceUpdate();
    }
    AbstractSynchronousAmfCommand::execute();
}

void AbstractBuyCommand::onSuccess(const Value& data) {
    const int dataid = data["dataid"].toInt();
    // A data id of 0 means that no building was made: the resources, the hut and the model stay
    // untouched.
    if (dataid == 0) {
        return;
    }
    applyHeldResources(data["updatedBuildings"]);
    // While the id was unknown, the hut's job was -1. With a reply of 57 the job becomes 57, and
    // later lookups by data id, such as the one in `endJob`, find the builder. Buildings without a
    // build time have no such hut to update.
    if (!hasNoBuildTime(_building->type())) {
        replaceJob(UNACKNOWLEDGED, dataid);
    }
    _building->setDataid(dataid);
    applyUpdatetime(*_building, data);
    // Without a last harvest it would count as having produced since 1970.
    if (const auto producer = as<PlayerOutputBuilding>(_building)) {
        // Relies on `applyUpdatetime` having run just before, as the harvest time is derived from
        // the update time. The division by 1000 turns it into seconds.
        producer->setHarvesttime(toInt(producer->updatetime() / 1000));
    }
}

BuyBuildingCommand::BuyBuildingCommand(const std::string& shopItemId,
                                       const Ref<PlayerBuilding>& building, GridPoint cell)
    : AbstractBuyCommand(
          "building/Buy",
          Value::object({{"itemid", shopItemId}, {"itemtype", building->typeName()}}), building,
          cell) {}

StartConstructRegardlessLackResources::StartConstructRegardlessLackResources(
    const std::string& shopItemId, const Ref<PlayerBuilding>& building, GridPoint cell)
    : AbstractBuyCommand(
          "building/StartConstructRegardlessLackResources",
          Value::object({{"itemtype", building->typeName()}, {"itemid", shopItemId}}), building,
          cell) {}

HarvestBuildingCommand::HarvestBuildingCommand(Ref<PlayerOutputBuilding> producer,
                                               int secondsPassed,
                                               std::optional<ResourceAmount> credited,
                                               Callback completion)
    : AbstractSynchronousAmfCommand("building/Harvest",
                                    Value::object({{"dataid", producer->dataid()},
                                                   {"itemtype", producer->typeName()},
                                                   {"timepassed", secondsPassed}})),
      _producer(std::move(producer)),
      _credited(credited),
      _completion(std::move(completion)) {}

int HarvestBuildingCommand::waitingCount() {
    return single<WaitingHarvests>().count;
}

void HarvestBuildingCommand::init() {
    ++single<WaitingHarvests>().count;
}

// Called first on both outcomes, so the count no longer includes this harvest when the rest of the
// reply is handled or a completion asks for it.
void HarvestBuildingCommand::endWait() {
    --single<WaitingHarvests>().count;
    _producer->onHarvestAnswered();
}

void HarvestBuildingCommand::onSuccess(const Value& data) {
    endWait();
    // Without outputs the harvest time and the credited amount stay as they are, but the held
    // resources and the completion still follow.
    if (data["outputs"].toBool()) {
        _producer->setHarvesttime(data["harvesttime"].toInt());
        if (_credited) {
            const auto collected = amountIn(data["outputs"][rules::resourceName(_credited->prop)]);
            // Only the difference is booked, because the credit is already in the player's stock:
            // credited 500 and collected 450 gives -50. An absent or negative amount corrects
            // nothing.
            if (collected && *collected >= 0 && *collected != _credited->num) {
                GameObjectManager::getInstance().changeResources(
                    {{_credited->prop, *collected - _credited->num}});
            }
        }
    }
    applyHeldResources(data["updatedBuildings"]);
    complete(_completion);
}

void HarvestBuildingCommand::onFailure(const Failure& failure) {
    endWait();
    AbstractSynchronousAmfCommand::onFailure(failure);
}

void HarvestSender::sendHarvest(PlayerOutputBuilding& producer, int secondsPassed,
                                ResourceAmount credited) {
    // The reference made here keeps the producer alive until the reply, when `endWait` calls it.
    make<HarvestBuildingCommand>(refOf(&producer), secondsPassed, credited)->execute();
}

SpeedUpWorkerCommand::SpeedUpWorkerCommand(Ref<PlayerBuilding> building, int secondsLeft,
                                           BuildingStatus job, Callback completion)
    : AbstractSynchronousAmfCommand("building/SpeedUpWorker",
                                    typeAndDataid(building->type(), building->dataid())),
      _building(std::move(building)),
      _completion(std::move(completion)) {
    // `building` was moved from above, so only the member can be used here. The job comes as an
    // argument because the building's own status already says sped-up.
    setParam("itemid", _building->itemid());
    setParam("timeleft", secondsLeft);
    setParam("buildingStatus", static_cast<int>(job));
}

void SpeedUpWorkerCommand::init() {
    // The builder is free at once, without waiting for the reply.
    endJob(*_building);
}

void SpeedUpWorkerCommand::onSuccess(const Value& data) {
    complete(_completion);
    if (_building->type() == BuildingType::Defence) {
        linked<ICommandMap>().checkDefencePeopleAndShow(*_building);
    }
    // A clearing that is sped up ends here, so this is the only word of its reward.
    if (data.has("accountChange")) {
        // Applied only when present, as a construction or upgrade that is sped up may bring no
        // account change.
        GameObjectManager::getInstance().applyAccountChange(data["accountChange"]);
    }
    applyAchieveCount(data);
}

StopWorker::StopWorker(Ref<PlayerBuilding> building, ReplyCallback completion)
    : AbstractSynchronousAmfCommand(
          "building/StopWorker",
          Value::object({{"dataid", building->dataid()}, {"itemtype", building->typeName()}})),
      _building(std::move(building)),
      _completion(std::move(completion)) {}

void StopWorker::init() {
    // Freeing the hut and learning its id have to be one step: once the job is cleared, the hut
    // can't be found through the building. The server gets 0 if there was no hut.
    setParam("workerdataid", endJob(*_building));
}

void StopWorker::onSuccess(const Value& data) {
    for (const Resource resource : {Resource::Points, Resource::Coin, Resource::Oil}) {
        // Each resource is looked up under its own name in the reply, and one that comes to 0
        // causes no change.
        if (const int refund = data[rules::resourceName(resource)].toInt(); refund != 0) {
            GameObjectManager::getInstance().changeResources({{resource, refund}});
        }
    }
    applyHeldResources(data["updatedBuildings"]);
    // The periods are cleared before the completion runs, so that it finds the work already
    // stopped. Garbage has a clearing period and start time of its own besides the upgrade period.
    _building->setUpgradeTimePeriod(std::nullopt);
    if (const auto garbage = as<PlayerGarbage>(_building)) {
        garbage->setRecycleTimePeriod(std::nullopt);
        garbage->setStartcleantime(0);
    }
    complete(_completion, data);
}

RemoveGarbageCommand::RemoveGarbageCommand(Ref<PlayerGarbage> garbage, Type type)
    : AbstractSynchronousAmfCommand(
          "building/RemoveGarbage",
          Value::object({{"dataid", garbage->dataid()},
                         {"type", type == Type::Destroy ? "destroy" : "reward"}})),
      _garbage(std::move(garbage)),
      _type(type) {}

int RemoveGarbageCommand::awaitedCount() {
    return static_cast<int>(single<AwaitedClearings>().piles.size());
}

bool RemoveGarbageCommand::isAwaited(const PlayerGarbage& garbage) {
    // Compares addresses, so it asks about this very object and not about another with the same
    // data id.
    return std::ranges::count(single<AwaitedClearings>().piles, &garbage) > 0;
}

void RemoveGarbageCommand::init() {
    // Set aside until the reply charges it, so that it cannot be spent twice meanwhile. The
    // builder is kept for it too, though the clearing only starts with the reply.
    changeByPrice(-1);
    if (_type == Type::Destroy) {
        single<AwaitedClearings>().piles.push_back(_garbage.get());
        _isAwaited = true;
    }
}

RemoveGarbageCommand::~RemoveGarbageCommand() {
    // Also when no reply ever comes: the builder must not stay kept.
    endWait();
}

void RemoveGarbageCommand::endWait() {
    // Runs on the reply and again in the destructor; the exchange lets only the first call
    // through. One entry is erased per command, so if two commands await the same pile, the
    // other's entry remains.
    if (std::exchange(_isAwaited, false)) {
        auto& piles = single<AwaitedClearings>().piles;
        if (const auto found = std::ranges::find(piles, _garbage.get()); found != piles.end()) {
            piles.erase(found);
        }
    }
}

void RemoveGarbageCommand::onFailure(const Failure& failure) {
    endWait();
    AbstractSynchronousAmfCommand::onFailure(failure);
}

// -1 sets the price aside and +1 gives it back. A reward has no price, so for it both calls do
// nothing.
void RemoveGarbageCommand::changeByPrice(int sign) const {
    if (_type == Type::Destroy) {
        const Garbage& record = _garbage->record();
        GameObjectManager::getInstance().changeResources(
            {{record.clean_cost_type, sign * record.clean_cost_num}});
    }
}

void RemoveGarbageCommand::onSuccess(const Value& data) {
    endWait();
    applyUpdatetime(*_garbage, data);
    // The sum set aside has to return before the server's own charge is applied, or the player
    // would pay twice. With 1000 in stock and a price of 200, `init` leaves 800, this line
    // restores 1000, and an account change of -200 ends at 800.
    changeByPrice(+1);
    GameObjectManager::getInstance().applyAccountChange(data["accountChange"]);
    applyHeldResources(data["updatedBuildings"]);
    applyAchieveCount(data);
    // If the player has left meanwhile, the next load of the base shows the clearing.
    if (_type == Type::Destroy && isAtHome()) {
        _garbage->startRecycle();
    }
}

SellBuildingCommand::SellBuildingCommand(int dataid, BuildingType type)
    : AbstractSynchronousAmfCommand(
          "building/SellBuildingCommand",
          Value::object({{"dataid", dataid}, {"type", buildingTypeName(type)}})) {}

void SellBuildingCommand::onSuccess(const Value& data) {
    if (!data.toBool()) {
        return;
    }
    // Gathered first, so that coin and oil are booked in a single change. Amounts of 0 or less are
    // left out.
    ResourceChange proceeds;
    for (const Resource resource : {Resource::Coin, Resource::Oil}) {
        if (const int amount = data[rules::resourceName(resource)].toInt(); amount > 0) {
            proceeds.push_back({resource, amount});
        }
    }
    GameObjectManager::getInstance().changeResources(proceeds);
    applyHeldResources(data["updatedBuildings"]);
}

} // namespace tavrenn
