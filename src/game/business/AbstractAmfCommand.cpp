/*
 * Carries a command from `execute` to its reply. Executing hands it to `CommandController`; the
 * reply comes back through `result` or `fault`, which run the overridable handlers inside
 * `countingGems`. That keeps one shared tally of the gems moved by replies, which
 * `spendForNewRequest` corrects for spends made within a handler. The training state is read when
 * asked for, but whether to report it is settled at construction, unless
 * `reportTrainingStateInBattle` changes it.
 */
#include "game/business/AbstractAmfCommand.h"

#include "game/business/CommandController.h"
#include "game/business/CommandLinks.h"
#include "game/model/GameObjectManager.h"
#include "game/model/GameState.h"
#include "platform/value/Convert.h"
#include "platform/value/Strings.h"
#include "rules/ErrorCode.h"
#include "services/proxy/ServerErrorDialog.h"
#include "services/utils/GameLog.h"

#include <climits>
#include <cmath>

namespace tavrenn {
namespace {

// Shared by all commands. `handlersRunning` is above zero while a reply's handler is on the stack.
struct GemsMovedByReplies {
    std::int64_t total = 0;
    int handlersRunning = 0;
};

std::int64_t activeGems() {
    const Ref<Player>& player = GameObjectManager::getInstance().activePlayer();
    return player ? player->points() : 0;
}

/// Runs a reply's handler, and counts what it did to the gems.
template <class Handle>
void countingGems(const Handle& handle) {
    GemsMovedByReplies& moved = single<GemsMovedByReplies>();
    const std::int64_t before = activeGems();
    ++moved.handlersRunning;
    try {
        handle();
    } catch (...) {
        // A handler that throws leaves the total alone, but the count must still come down, or
        // later spends would be taken for ones made in a handler.
        --moved.handlersRunning;
        throw;
    }
    --moved.handlersRunning;
    moved.total += activeGems() - before;
}

/// A list is as long as its highest index, so an absurd data id must not get into one.
constexpr int MAX_LISTED_DATAID = 0xFFFF;

// Puts each entry at the index equal to its data id and fills the gaps with empty values: ids 2
// and 5 give a list of six. The map's ascending keys matter, since `resize` would otherwise cut
// off entries already placed.
template <class Entry>
Value::List indexedByDataid(const std::map<int, Entry>& entries) {
    Value::List list;
    for (const auto& [dataid, entry] : entries) {
        if (dataid >= 0 && dataid <= MAX_LISTED_DATAID) {
            list.resize(dataid);
            list.emplace_back(entry);
        }
    }
    return list;
}

} // namespace

AbstractAmfCommand::AbstractAmfCommand(std::string name, Value record)
    : IAmfCommand(std::move(name)), _isMadeInBattle(gameState() == GameState::FIGHT) {
    if (!record.isUndefined()) {
        _params.push_back(std::move(record));
    }
}

void AbstractAmfCommand::setParam(std::string_view key, Value value) {
    // Makes the record if the command was built without one, and keeps an existing one.
    _params.resize(1);
    _params.front().set(key, std::move(value));
}

void AbstractAmfCommand::updateQuestPush(const Value::List& entries) {
    _updateQuest.insert(_updateQuest.end(), entries.begin(), entries.end());
}

Value::List AbstractAmfCommand::updateProducePets() const {
    return _isMadeInBattle ? Value::List()
                           : indexedByDataid(linked<ITrainingState>().getProducePetsForMetadata());
}

Value::List AbstractAmfCommand::producePetTime() const {
    return _isMadeInBattle ? Value::List()
                           : indexedByDataid(linked<ITrainingState>().producePetsTimeArr());
}

std::string AbstractAmfCommand::playerpets() const {
    return _isMadeInBattle ? std::string() : armyText();
}

// Items 3 and 5 with 10 and 2 units give "3:10,5:2"; without a player the text is empty.
std::string AbstractAmfCommand::armyText() {
    std::vector<std::string> entries;
    if (const Ref<Player> player = activePlayer()) {
        for (const Ref<PlayerPetGroup>& group : player->pets()) {
            entries.push_back(group->itemid() + ":" + std::to_string(group->number()));
        }
    }
    return join(entries, ",");
}

void AbstractAmfCommand::onRequestSendStarted() {
    complete(_onConnectionOpen);
}

void AbstractAmfCommand::onFailure(const Failure& failure) {
    GameLog::printError(name(), ": ", failure.text);
    const int code = failure.entry["data"]["errorCode"].toInt();
    if (code == static_cast<int>(rules::ErrorCode::Storage)) {
        linked<ICommandNotices>().showSaveFailure();
    } else if (failure.entry.has("errorCode")) {
        linked<ICommandNotices>().showRefreshDialog();
    } else {
        showServerError("server_error onFailure");
    }
    // Done after every kind of failure, so that the player is not left behind the loading screen.
    linked<ICommandNotices>().hideAreaLoadingScreen();
}

bool AbstractAmfCommand::requireRecord(const Value& data) {
    if (!data.isObject()) {
        // Calls the handler and not `fault`: within `result` the gems are already being counted,
        // and a nested count would add the same change twice. The caller must stop when this
        // returns false.
        onFailure({Failure::Cause::Incomplete, "the reply has no data"});
    }
    return data.isObject();
}

void AbstractAmfCommand::result(const Value& data) {
    countingGems([&] { onSuccess(data); });
}

void AbstractAmfCommand::fault(const Failure& failure) {
    countingGems([&] { onFailure(failure); });
}

std::int64_t AbstractAmfCommand::gemsMovedByReplies() {
    return single<GemsMovedByReplies>().total;
}

bool AbstractAmfCommand::spendForNewRequest(const std::function<bool()>& spend) {
    GemsMovedByReplies& moved = single<GemsMovedByReplies>();
    const std::int64_t before = activeGems();
    const bool isSpent = spend();
    if (moved.handlersRunning > 0) {
        // Cancels what `countingGems` will add when the handler ends: a spend from 100 to 70 adds
        // 30 here and -30 there. Outside a handler there is nothing to cancel.
        moved.total -= activeGems() - before;
    }
    return isSpent;
}

Ref<Player> AbstractAmfCommand::activePlayer() {
    return GameObjectManager::getInstance().activePlayer();
}

void AbstractAmfCommand::applyHeldResources(const Value& updatedBuildings) {
    if (const Ref<Player> player = activePlayer(); player && updatedBuildings.isList()) {
        player->updateInBuildingResource(updatedBuildings);
    }
}

std::optional<int> AbstractAmfCommand::amountIn(const Value& value) {
    const double amount = value.toNumber();
    // The comparison is negated so that NaN, for which it is false, is refused too.
    if (!value.isNumber() || !(std::abs(amount) <= INT_MAX)) {
        return std::nullopt;
    }
    return toInt(amount);
}

void AbstractSynchronousAmfCommand::execute() {
    CommandController::instance().sendCommand(refOf(this));
}

void AbstractAsyncPlayerActionAmfCommand::execute() {
    // Comes before sending, as a synchronous command can leave within the `execute` below.
    performAction();
    AbstractSynchronousAmfCommand::execute();
}

} // namespace tavrenn
