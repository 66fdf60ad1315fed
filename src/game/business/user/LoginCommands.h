#pragma once

#include "game/business/AbstractAmfCommand.h"

/// The commands that open the session and load players.
namespace tavrenn {

/// Sets the server clock and the session's ids, and sends the login's log records. The completion
/// does not run when the server is full.
class UserLoginCommand : public AbstractSynchronousAmfCommand {
public:
    explicit UserLoginCommand(Callback completion);

private:
    void init() override;
    void onSuccess(const Value& data) override;
    void accept(const Value& data);

    Callback _completion;
    double _loginStart = 0;
};

/// Replaces the active player with the server's record, and sends `LoadNecessaryCommand`.
class LoadGameCommand : public AbstractSynchronousAmfCommand {
public:
    using PlayerCallback = std::function<void(const Ref<Player>&)>;

    explicit LoadGameCommand(PlayerCallback completion);

    void afterResult(const Value& metadata) override;

private:
    void init() override;
    void onSuccess(const Value& data) override;

    PlayerCallback _completion;
    bool _isLoaded = false;
};

/// Loads the active player's defence log and campaign log.
class LoadNecessaryCommand : public AbstractSynchronousAmfCommand {
public:
    LoadNecessaryCommand() : AbstractSynchronousAmfCommand("LoadNecessary") {}

private:
    void onSuccess(const Value& data) override;
};

/// Fetches another player's record for the completion.
class VisitNeighborCommand : public AbstractSynchronousAmfCommand {
public:
    VisitNeighborCommand(const std::string& fgameuid, const std::string& fuid,
                         ReplyCallback completion);

private:
    void onSuccess(const Value& data) override;

    ReplyCallback _completion;
};

} // namespace tavrenn
