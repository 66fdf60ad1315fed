#pragma once

#include "game/business/AbstractAmfCommand.h"

/// Records for the server's log. The four functions are the way to send one; whether it arrives
/// makes no difference to the game.
namespace tavrenn {

/// How long a stage of the shell's start-up took. It needs a session but no settings or login.
void sendShellLog(std::string_view label, double milliseconds);
/// How long a stage of the game's start-up took.
void sendStartGameLog(std::string_view label, double milliseconds = 0);
void sendUserLog(std::string_view action);
/// The target is the opponent's game user id, or a minus sign and the id of a campaign map.
void sendBattleLog(std::string_view label, std::string_view target);

/// A "Log" record, signed with the log salt. `userInfo` and `stats` travel as JSON.
class QoxSeverLogCommand : public AbstractSynchronousAmfCommand {
public:
    QoxSeverLogCommand(const Value& userInfo, const Value& stats, const std::string& time);

    /// The record's four texts, joined by commas.
    std::string loginfo() const;

private:
    void onFailure(const Failure&) override {}
};

/// The same on a queue of its own, so that it neither waits for the game's commands nor holds
/// them up.
class InitLogCommand : public QoxSeverLogCommand {
public:
    using QoxSeverLogCommand::QoxSeverLogCommand;

    void execute() override;
};

/// A "ReportEvent" record. Unlike the others, its failure is shown.
class ServerLog : public AbstractSynchronousAmfCommand {
public:
    ServerLog(const std::string& action, const std::string& msg);
};

} // namespace tavrenn
