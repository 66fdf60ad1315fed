#pragma once

#include "platform/core/Callback.h"
#include "services/proxy/IAmfCommand.h"

#include <cstdint>
#include <optional>

namespace tavrenn {

class Player;

/// A completion that is given the data of the reply. Like every completion here it may be empty;
/// bind it with `weakCall` or `strongCall`.
using ReplyCallback = std::function<void(const Value&)>;

/// The base of the game's commands. One is made with everything it sends, executed once, and kept
/// alive by its request until it has applied the reply:
///
///     make<UpgradeBuildingCommand>(building)->execute();
///
/// The sender has already changed the model; the command writes back what only the server knows.
class AbstractAmfCommand : public IAmfCommand {
public:
    const Value::List& params() const override { return _params; }

    Value::List updateQuest() const override { return _updateQuest; }
    void setUpdateQuest(Value::List entries) { _updateQuest = std::move(entries); }
    void updateQuestPush(const Value::List& entries);
    /// The training state: the queues, their start times, and the active player's army as
    /// "troop:count" entries joined by commas. None for a command made during a battle.
    Value::List updateProducePets() const override;
    Value::List producePetTime() const override;
    std::string playerpets() const override;

    void setOnConnectionOpenCallback(Callback callback) { _onConnectionOpen = std::move(callback); }
    void onRequestSendStarted() override;

    void result(const Value& data) final;
    void fault(const Failure& failure) final;

    /// The gems that replies have given or taken, all told: what changes them otherwise was done
    /// at a tap.
    static std::int64_t gemsMovedByReplies();
    /// Runs a spend of gems that a request about to be sent reports, and says whether it was made.
    /// Made in a reply's handler, it is still the player's: the totals in replies to the requests
    /// ahead of that one leave it out.
    static bool spendForNewRequest(const std::function<bool()>& spend);

protected:
    /// The name is also the command string. Without a record the command has no parameters.
    explicit AbstractAmfCommand(std::string name, Value record = {});

    /// The data is undefined when the reply has none.
    virtual void onSuccess(const Value& /*data*/) {}
    /// Offers the player a reload, which replaces whatever the sender did to the model.
    virtual void onFailure(const Failure& failure);

    void setParam(std::string_view key, Value value);
    /// For a battle's own log, whose training state shows the army as the log has left it.
    void reportTrainingStateInBattle() { _isMadeInBattle = false; }
    /// For commands that cannot do without a record in the reply: fails them when there is none.
    bool requireRecord(const Value& data);

    /// Null before the first load.
    static Ref<Player> activePlayer();
    /// The active player's army as "troop:count" entries joined by commas.
    static std::string armyText();
    /// Stores what the town hall and the storages now hold, if the reply lists it.
    static void applyHeldResources(const Value& updatedBuildings);
    /// A whole amount that a reply states, of either sign; nothing for anything else, or for one
    /// beyond what an amount of resources can be.
    static std::optional<int> amountIn(const Value& value);

private:
    /// The army lacks the troops landed so far, which the battle's log takes off on the server.
    /// Reported before that log, they would be taken twice; and the queues go unreported with the
    /// army, or units that have left them would be lost on the way.
    bool _isMadeInBattle;
    Value::List _params;
    Value::List _updateQuest;
    Callback _onConnectionOpen;
};

/// A command that is sent as soon as it is executed.
class AbstractSynchronousAmfCommand : public AbstractAmfCommand {
public:
    void execute() override;

protected:
    using AbstractAmfCommand::AbstractAmfCommand;
};

/// A command that first does something for the player on this side.
class AbstractAsyncPlayerActionAmfCommand : public AbstractSynchronousAmfCommand {
public:
    void execute() override;

protected:
    using AbstractSynchronousAmfCommand::AbstractSynchronousAmfCommand;

    virtual void performAction() {}
};

/// Marks a command of which only the latest with each key needs sending.
class ISquashDataAmfCommand {
public:
    virtual std::string key() const = 0;
    virtual Value value() const = 0;

protected:
    ~ISquashDataAmfCommand() = default;
};

/// Runs a completion, if one was given.
template <class... Parameters, class... Args>
void complete(const std::function<void(Parameters...)>& completion, Args&&... args) {
    if (completion) {
        completion(std::forward<Args>(args)...);
    }
}

} // namespace tavrenn
