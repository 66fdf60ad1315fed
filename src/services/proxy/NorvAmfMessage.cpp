/*
 * Turns a batch of commands into one signed message. Each command is first copied into an
 * `AmfCommandRequest`, and the constructor of `NorvAmfMessage` then lays out the active session's
 * ids, the metadata merged from all commands and the list of calls. The signature goes in last,
 * because it is worked out from the finished request.
 */
#include "services/proxy/NorvAmfMessage.h"

#include "platform/value/Convert.h"
#include "platform/value/Strings.h"
#include "rules/Signing.h"
#include "services/proxy/GameSession.h"
#include "services/proxy/IAmfCommand.h"
#include "services/utils/DateUtil.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tavrenn {
namespace {

/// Requests that come before the training state is known, or that report it themselves.
constexpr std::array WITHOUT_TRAINING_STATE = {"Login", "LoadGame", "LoadNecessary",
                                               "building/ProducePets", "battle/BattleLog"};

void append(Value::List& list, const Value::List& more) {
    list.insert(list.end(), more.begin(), more.end());
}

Value metadataOf(const std::vector<AmfCommandRequest>& commands) {
    std::string names;
    std::string troops;
    Value::List quests;
    Value::List queues;
    Value::List times;
    for (const AmfCommandRequest& command : commands) {
        names += command.method;
        troops += command.playerpets;
        append(quests, command.updateQuest);
        append(queues, command.updateProducePet);
        append(times, command.producePetTime);
    }
    Value metadata = Value::object({{"UpdateQuest", std::move(quests)}});
    // The method names are run together and searched as one text, so a single listed command drops
    // these three entries for the whole batch. "Login" and "Move" give "LoginMove", which contains
    // "Login".
    if (std::ranges::none_of(WITHOUT_TRAINING_STATE,
                             [&](auto name) { return contains(names, name); })) {
        metadata.set("updateProducePet", std::move(queues));
        metadata.set("producePetTime", std::move(times));
        metadata.set("playerpets", std::move(troops));
    }
    return metadata;
}

Value dataOf(const std::vector<AmfCommandRequest>& commands) {
    Value data = Value::list();
    for (const AmfCommandRequest& command : commands) {
        data.push(Value::object({{"commandName", command.method}, {"params", command.params}}));
    }
    return data;
}

} // namespace

AmfCommandRequest::AmfCommandRequest(const IAmfCommand& command)
    : method(command.command()),
      params(command.params()),
      updateQuest(command.updateQuest()),
      updateProducePet(command.updateProducePets()),
      producePetTime(command.producePetTime()),
      playerpets(command.playerpets()) {
    // "shop.item.Buy" gives the service "shop.item" and the method "Buy". Without a dot the
    // service stays empty and the method is the whole command. The service must be copied before
    // `erase` shortens the text.
    if (const std::size_t dot = method.rfind('.'); dot != std::string::npos) {
        service = method.substr(0, dot);
        method.erase(0, dot + 1);
    }
}

NorvAmfMessage::NorvAmfMessage(std::string target, std::string responseUri,
                               const std::vector<AmfCommandRequest>& commands)
    : AMFMessage{std::move(target), std::move(responseUri), {}} {
    const GameSession& session = GameSession::activeSession();
    Value request = Value::object({{"uid", session.userId()}, {"sns_id", session.sns_id}});
    if (!session.openkey.empty()) {
        request.set("openkey", session.openkey);
    }
    request.set("gameuid", session.gameuid);
    request.set("authcode", session.authcode);
    // Divided by 1000 and rounded down, so 1999 is sent as the text of 1.
    request.set("time", toText(std::floor(DateUtil::serverNow() / 1000)));
    request.set("metadata", metadataOf(commands));
    // The signature keeps its place in front of the data that it covers.
    request.set("authkey", "");
    request.set("data", dataOf(commands));
    // Signing has to follow every other `set`, while "authkey" is still empty; the result then
    // replaces the empty text.
    request.set("authkey", rules::signRequest(session.signingKey, request));
    body.set("request", std::move(request));
}

} // namespace tavrenn
