/*
 * Builds signed log records and sends them to the server. The four free functions format a text
 * line, and `sendLine` adds the user's details and the time and makes the command. Its template
 * argument picks the route: start-up records of the shell go out on a separate proxy, the others
 * as ordinary commands. The session is read at the moment of sending, so its ids and log salt must
 * be set by then.
 */
#include "game/business/user/LogCommands.h"

#include "game/Devices.h"
#include "platform/value/Convert.h"
#include "platform/value/Json.h"
#include "platform/value/Strings.h"
#include "rules/Signing.h"
#include "services/proxy/BatchRequest.h"
#include "services/proxy/GameSession.h"
#include "services/proxy/SpecialGameServerProxy.h"
#include "services/utils/DateUtil.h"

#include <fmt/core.h>

#include <cmath>

namespace tavrenn {
namespace {

/// Owns the queue of each `InitLogCommand` until its request has ended.
class InitCommandController {
public:
    void send(Ref<IAmfCommand> command) {
        // Finished queues are cleared out only when the next record is sent. This comes before the
        // new queue is added, so that one cannot be mistaken for a finished one.
        std::erase_if(_proxies, [](const auto& proxy) { return proxy->isIdle(); });
        const auto batch = make<BatchRequest>();
        batch->addCommand(std::move(command));
        _proxies.push_back(make<SpecialGameServerProxy>(GameSession::activeSession().gateway));
        _proxies.back()->sendRequest(batch);
    }

private:
    std::vector<Ref<SpecialGameServerProxy>> _proxies;
};

/// Sends the line "kind,time,details".
template <class Command>
void sendLine(std::string_view kind, std::string_view details, const Value& gameuid) {
    const GameSession& session = GameSession::activeSession();
    // Milliseconds become whole seconds, rounded up: 12345 gives 13. The same text goes into the
    // line, the "time" parameter and the token, so the three agree.
    const std::string time = toText(std::ceil(DateUtil::serverNow() / 1000));
    const Value userInfo = Value::object({{"uid", session.userId()},
                                          {"gameuid", gameuid},
                                          {"version", session.version()},
                                          {"os", Devices::OPERATING_SYSTEM}});
    make<Command>(userInfo, Value::list({fmt::format("{},{},{}", kind, time, details)}), time)
        ->execute();
}

void sendGameLine(std::string_view kind, std::string_view details) {
    sendLine<QoxSeverLogCommand>(kind, details, GameSession::activeSession().gameuid);
}

// For the label "UserInit" and 850 ms this gives "UserInit,time,850", and at time 13 the whole
// line reads "Init,13,UserInit,time,850". The details can thus hold commas of their own.
std::string timing(std::string_view label, double milliseconds) {
    return fmt::format("{},time,{}", label, toInt64(milliseconds));
}

} // namespace

// The game user id is sent as 0, because this may run before a login has supplied one.
void sendShellLog(std::string_view label, double milliseconds) {
    sendLine<InitLogCommand>("Init", timing(label, milliseconds), 0);
}

void sendStartGameLog(std::string_view label, double milliseconds) {
    sendGameLine("Init", timing(label, milliseconds));
}

void sendUserLog(std::string_view action) {
    sendGameLine("User", action);
}

void sendBattleLog(std::string_view label, std::string_view target) {
    sendGameLine("Battle", fmt::format("{},{}", label, target));
}

QoxSeverLogCommand::QoxSeverLogCommand(const Value& userInfo, const Value& stats,
                                       const std::string& time)
    : AbstractSynchronousAmfCommand("Log") {
    setParam("time", time);
    // The salt is taken from the session here, when the record is made; a later change of it does
    // not alter the token.
    setParam("token", rules::logToken(time, GameSession::activeSession().logSalt));
    setParam("userInfo", toJson(userInfo));
    setParam("stats", toJson(stats));
}

// Reads the texts back from the command's first parameter object. The two JSON texts can contain
// commas, so the result cannot simply be split at them.
std::string QoxSeverLogCommand::loginfo() const {
    const auto text = [this](const char* key) { return params().front()[key].toText(); };
    return join({text("time"), text("userInfo"), text("stats"), text("token")}, ",");
}

// Replaces the usual `execute`, so the command does not join the game's queue. It passes on a
// reference to itself because `sendLine` drops its own once this returns.
void InitLogCommand::execute() {
    single<InitCommandController>().send(refOf(this));
}

ServerLog::ServerLog(const std::string& action, const std::string& msg)
    : AbstractSynchronousAmfCommand("ReportEvent",
                                    Value::object({{"action", action}, {"msg", msg}})) {}

} // namespace tavrenn
