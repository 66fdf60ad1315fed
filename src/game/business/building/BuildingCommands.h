#pragma once

#include "game/business/AbstractAmfCommand.h"
#include "game/model/BuildingType.h"
#include "game/model/ModelLinks.h"

/// The commands of the home base. Each says what its sender must have done before.
namespace tavrenn {

class PlayerGarbage;

/// After the cost has been taken and `startUpgrade` has run.
class UpgradeBuildingCommand : public AbstractSynchronousAmfCommand {
public:
    explicit UpgradeBuildingCommand(Ref<PlayerBuilding> building, Callback completion = {});

private:
    void onSuccess(const Value& data) override;

    Ref<PlayerBuilding> _building;
    Callback _completion;
};

/// The same when gems made up for what was short: after they have been taken, the short resource
/// set to 0 and `startUpgrade` has run.
class StartUpgradeRegardlessLackResources : public AbstractSynchronousAmfCommand {
public:
    StartUpgradeRegardlessLackResources(int dataid, BuildingType type,
                                        ReplyCallback completion = {});

private:
    void onSuccess(const Value& data) override;

    int _dataid;
    ReplyCallback _completion;
};

/// A purchase, whose reply gives the new building its data id.
class AbstractBuyCommand : public AbstractSynchronousAmfCommand {
public:
    void execute() override;

protected:
    AbstractBuyCommand(std::string name, Value record, Ref<PlayerBuilding> building,
                       GridPoint cell);

private:
    void onSuccess(const Value& data) override;

    Ref<PlayerBuilding> _building;
};

/// After the building has been put down on `cell` and paid for, and any construction has begun.
class BuyBuildingCommand : public AbstractBuyCommand {
public:
    BuyBuildingCommand(const std::string& shopItemId, const Ref<PlayerBuilding>& building,
                       GridPoint cell);
};

/// The same when gems made up for what was short.
class StartConstructRegardlessLackResources : public AbstractBuyCommand {
public:
    StartConstructRegardlessLackResources(const std::string& shopItemId,
                                          const Ref<PlayerBuilding>& building, GridPoint cell);
};

/// After the harvest has been credited; see `HarvestSender`.
class HarvestBuildingCommand : public AbstractSynchronousAmfCommand {
public:
    /// The reply's count of what was collected takes the place of `credited`, the player's own,
    /// which may have met a storage that a reply on its way was about to fill or empty.
    HarvestBuildingCommand(Ref<PlayerOutputBuilding> producer, int secondsPassed,
                           std::optional<ResourceAmount> credited = std::nullopt,
                           Callback completion = {});

    /// How many harvests wait for their reply.
    static int waitingCount();

private:
    void init() override;
    void onSuccess(const Value& data) override;
    void onFailure(const Failure& failure) override;
    void endWait();

    Ref<PlayerOutputBuilding> _producer;
    std::optional<ResourceAmount> _credited;
    Callback _completion;
};

/// What producers send their harvests through; connect it as the `IHarvestSender`.
struct HarvestSender : IHarvestSender {
    void sendHarvest(PlayerOutputBuilding& producer, int secondsPassed,
                     ResourceAmount credited) override;
};

/// After the status has become sped-up and the gems have been taken. Making it ends the hut's job.
class SpeedUpWorkerCommand : public AbstractSynchronousAmfCommand {
public:
    SpeedUpWorkerCommand(Ref<PlayerBuilding> building, int secondsLeft, BuildingStatus job,
                         Callback completion = {});

private:
    void init() override;
    void onSuccess(const Value& data) override;

    Ref<PlayerBuilding> _building;
    Callback _completion;
};

/// After the status has become cancelled. Making it ends the hut's job; the reply has the refund.
class StopWorker : public AbstractSynchronousAmfCommand {
public:
    explicit StopWorker(Ref<PlayerBuilding> building, ReplyCallback completion = {});

private:
    void init() override;
    void onSuccess(const Value& data) override;

    Ref<PlayerBuilding> _building;
    ReplyCallback _completion;
};

/// Here the sender changes nothing: the reply takes the cost or pays the reward.
class RemoveGarbageCommand : public AbstractSynchronousAmfCommand {
public:
    enum class Type {
        /// Asks to start the clearing, which the reply then does.
        Destroy,
        /// The clearing's time is over.
        Reward,
    };

    explicit RemoveGarbageCommand(Ref<PlayerGarbage> garbage, Type type = Type::Destroy);
    ~RemoveGarbageCommand() override;

    /// The clearings asked for whose reply has not come: each will need a builder.
    static int awaitedCount();
    static bool isAwaited(const PlayerGarbage& garbage);

private:
    void init() override;
    void onSuccess(const Value& data) override;
    void onFailure(const Failure& failure) override;
    void changeByPrice(int sign) const;
    void endWait();

    Ref<PlayerGarbage> _garbage;
    Type _type;
    bool _isAwaited = false;
};

/// After the trap has left the map. The reply has the proceeds.
class SellBuildingCommand : public AbstractSynchronousAmfCommand {
public:
    SellBuildingCommand(int dataid, BuildingType type);

private:
    void onSuccess(const Value& data) override;
};

} // namespace tavrenn
