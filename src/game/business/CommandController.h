#pragma once

#include "platform/core/Scope.h"
#include "services/proxy/BatchRequest.h"

#include <deque>
#include <map>

namespace tavrenn {

class QueuedGameServerProxy;
struct GameTickEvent;

/// Takes every executed command, and sends those that wait as a batch through the one request
/// queue. The session and the settings must be in place before its first use.
class CommandController : public IBatchRequestListener {
public:
    explicit CommandController(SingleKey) {}
    static CommandController& instance() { return single<CommandController>(); }

    /// A synchronous command goes at once, with any that wait; others wait for the interval.
    void sendCommand(Ref<IAmfCommand> command);

    std::size_t requestQueueSize() const;
    /// Whether every command has had its outcome.
    bool isIdle() const;
    /// On the game clock.
    double lastCommandSendTime() const { return _lastCommandSendTime; }

    void batchMetadataCallback(const Value& metadata) override;
    void batchHandlingCompleteCallback() override;
    void appReloadCallback(const std::string& reason) override;

private:
    void init() override;
    void onTick(GameTickEvent& event);
    void sendBatch();

    Ref<QueuedGameServerProxy> _gameServerProxy;
    std::vector<Ref<IAmfCommand>> _batchedCommands;
    /// NaN without the setting: then no tick ever sends.
    double _batchSendIntervalMillis = 0;
    bool _useSynchronousOnly = false;
    double _lastCommandSendTime = 0;
    double _lastBatchSendTime = 0;
};

/// Keeps the latest command of each key until the next send.
class SquashableDataCache {
public:
    explicit SquashableDataCache(SingleKey) {}
    static SquashableDataCache& instance() { return single<SquashableDataCache>(); }

    void markDataAsDirty(const std::string& key, Ref<IAmfCommand> command);
    std::vector<Ref<IAmfCommand>> getAndClearDirtyData();
    bool isEmpty() const { return _dirtyData.empty(); }

private:
    std::map<std::string, Ref<IAmfCommand>> _dirtyData;
};

/// Holds the metadata of replies back until start-up is complete.
class PendingUpdateController {
public:
    explicit PendingUpdateController(SingleKey) {}
    static PendingUpdateController& instance() { return single<PendingUpdateController>(); }

    void queueUpdateData(Value metadata);
    /// No metadata asks for a change of the model, so running an update only lets it go.
    void runPendingUpdates();

private:
    std::deque<Value> _pendingUpdates;
};

} // namespace tavrenn
