/*
 * Collects executed commands and sends them as one batch, at once for an urgent command or else
 * from the game tick when the interval has passed. Squashable commands wait in a cache by key, the
 * others in a list, and `sendBatch` empties both. Replies return through the listener callbacks:
 * metadata goes to a queue that is held until start-up is complete, and a reload request becomes
 * an event.
 */
#include "game/business/CommandController.h"

#include "game/business/AbstractAmfCommand.h"
#include "game/business/CommandLinks.h"
#include "game/business/UserActionManager.h"
#include "game/control/GameLoop.h"
#include "services/config/AppConfig.h"
#include "services/config/GameConfigEnum.h"
#include "services/proxy/GameSession.h"
#include "services/proxy/SpecialGameServerProxy.h"
#include "services/utils/GameLog.h"

namespace tavrenn {

void CommandController::init() {
    _useSynchronousOnly = AppConfig::env().getBooleanValue("use_synchronous_only");
    _batchSendIntervalMillis =
        AppConfig::game().getNumberValue(GameConfigEnum::BATCH_SERVER_SEND_INTERVAL_MILLIS);
    _gameServerProxy = make<SpecialGameServerProxy>(GameSession::activeSession().gateway);
    GameLoop::instance().addEventListener(GameTickEvent::TICK, this, &CommandController::onTick);
}

void CommandController::sendCommand(Ref<IAmfCommand> command) {
    _lastCommandSendTime = GameLoop::getTime();
    // Read here because the command may be moved from below.
    const bool isUrgent = command->isSynchronous() || _useSynchronousOnly;
    if (const auto* squashable = dynamic_cast<const ISquashDataAmfCommand*>(command.get())) {
        SquashableDataCache::instance().markDataAsDirty(squashable->key(), command);
    } else {
        _batchedCommands.push_back(std::move(command));
    }
    if (isUrgent) {
        sendBatch();
    }
}

std::size_t CommandController::requestQueueSize() const {
    return _gameServerProxy->requestQueueSize();
}

bool CommandController::isIdle() const {
    return _batchedCommands.empty() && SquashableDataCache::instance().isEmpty() &&
           _gameServerProxy->isIdle();
}

void CommandController::onTick(GameTickEvent& event) {
    QueuedGameServerProxy::setTimeoutEnabled(linked<ICommandFlow>().isStartupComplete());
    // An urgent send restarts the interval too, as `sendBatch` sets the time: with an interval of
    // 5000, a batch sent at 12000 puts the next one past 17000.
    if (event.tickTime - _lastBatchSendTime > _batchSendIntervalMillis) {
        sendBatch();
    }
}

void CommandController::sendBatch() {
    const auto batch = make<BatchRequest>(weakOf(this));
    // Squashable commands go in first, in key order, even ahead of others executed earlier; those
    // keep the order in which they came.
    for (Ref<IAmfCommand>& command : SquashableDataCache::instance().getAndClearDirtyData()) {
        batch->addCommand(std::move(command));
    }
    for (Ref<IAmfCommand>& command : std::exchange(_batchedCommands, {})) {
        batch->addCommand(std::move(command));
    }
    if (batch->hasCommands()) {
        GameLog::print("Sending command batch via proxy...");
        _gameServerProxy->sendRequest(batch);
    }
    // Set even when nothing was waiting, so an empty batch also starts a new interval.
    _lastBatchSendTime = GameLoop::getTime();
}

void CommandController::batchMetadataCallback(const Value& metadata) {
    GameLog::print("Batch metadata callback: ", metadata);
    if (!metadata.isNothing()) {
        PendingUpdateController::instance().queueUpdateData(metadata);
    }
}

void CommandController::batchHandlingCompleteCallback() {
    PendingUpdateController::instance().runPendingUpdates();
}

void CommandController::appReloadCallback(const std::string& reason) {
    UserActionManager::getInstance().dispatchEvent(ReloadApplicationEvent(reason));
}

void SquashableDataCache::markDataAsDirty(const std::string& key, Ref<IAmfCommand> command) {
    // Replaces a command still waiting under the key, which is then not sent: of two with one key
    // between sends, only the second goes out.
    _dirtyData[key] = std::move(command);
}

std::vector<Ref<IAmfCommand>> SquashableDataCache::getAndClearDirtyData() {
    std::vector<Ref<IAmfCommand>> commands;
    for (auto& [key, command] : std::exchange(_dirtyData, {})) {
        commands.push_back(std::move(command));
    }
    return commands;
}

void PendingUpdateController::queueUpdateData(Value metadata) {
    _pendingUpdates.push_back(std::move(metadata));
    runPendingUpdates();
}

void PendingUpdateController::runPendingUpdates() {
    // Until start-up is complete the queue just grows; after that each call empties it, so new
    // metadata is let go at once.
    if (linked<ICommandFlow>().isStartupComplete()) {
        _pendingUpdates.clear();
    }
}

} // namespace tavrenn
