/*
 * Packs several commands into one call and shares the single reply out among them by name. On a
 * reply, the server time is set first, then each command gets its result or fault, and last the
 * listener is told, if it still exists. A request that fails as a whole gives every command the
 * same failure and does not reach the listener.
 */
#include "services/proxy/BatchRequest.h"

#include "platform/core/Log.h"
#include "platform/value/Strings.h"
#include "services/proxy/GameSession.h"
#include "services/utils/DateUtil.h"
#include "services/utils/GameLog.h"

#include <fmt/core.h>

#include <algorithm>

namespace tavrenn {
namespace {

// The first entry with the name wins, so two commands of the same name in one batch are both given
// that entry.
const Value* findEntry(const Value& body, const std::string& name) {
    for (const Value& entry : body["response"].items()) {
        if (entry["commandName"].textOr() == name) {
            return &entry;
        }
    }
    return nullptr;
}

std::string parseResponseError(const Value& entry) {
    // The error may stand in the entry itself or in its data; the entry takes precedence.
    const Value& details = entry.has("errorCode") ? entry : entry["data"];
    return std::string(trim(
        fmt::format("refused {} {}", details["errorCode"].textOr(), details["message"].textOr())));
}

void route(const Value& body, IAmfCommand& command) {
    const Value* entry = findEntry(body, command.name());
    if (!entry) {
        // An error code inside the data counts as a refusal even when the status is true.
        command.fault({Failure::Cause::Incomplete, "the reply does not mention it"});
    } else if (!(*entry)["status"].toBool() || (*entry)["data"].has("errorCode")) {
        command.fault({Failure::Cause::Refused, parseResponseError(*entry), *entry});
    } else {
        command.result((*entry)["data"]);
        command.afterResult(body["metadata"]);
    }
}

} // namespace

std::vector<AmfCommandRequest> BatchRequest::payloads() const {
    std::vector<AmfCommandRequest> records;
    for (const Ref<IAmfCommand>& command : _commands) {
        records.emplace_back(*command);
    }
    return records;
}

std::string BatchRequest::trackingCode() const {
    // `back()` on an empty vector is undefined, hence the fixed word for a batch without commands.
    return hasCommands() ? _commands.back()->trackingCode() : "empty";
}

bool BatchRequest::isLoggingRequest() const {
    return std::ranges::any_of(_commands, &IAmfCommand::isLoggingCommand);
}

void BatchRequest::onRequestSendStarted() {
    for (const Ref<IAmfCommand>& command : _commands) {
        command->onRequestSendStarted();
    }
}

std::string BatchRequest::toString() const {
    std::vector<std::string> names;
    for (const Ref<IAmfCommand>& command : _commands) {
        names.push_back(command->name());
    }
    return fmt::format("[BatchRequest: {}({}), {}]", GameSession::activeSession().requestId(),
                       join(names, ", "), serverTimingDetailsStr());
}

void BatchRequest::result(const Value& body) {
    const Value& metadata = body["metadata"];
    if (metadata.toBool()) {
        // Set before the commands are routed, so that their handlers already work with the new
        // server time. A reply without metadata leaves the clock as it was.
        DateUtil::setServerTime(metadata["server_time"].toNumber());
    }
    for (const Ref<IAmfCommand>& command : _commands) {
        // Each command is guarded separately, so that one that throws does not cost the others
        // their answer.
        guarded([&] { route(body, *command); });
    }
    if (const auto listener = _listener.lock()) {
        listener->batchMetadataCallback(metadata);
        listener->batchHandlingCompleteCallback();
    }
}

void BatchRequest::fault(const Failure& failure) {
    GameLog::print(toString() + " failed: " + failure.text);
    for (const Ref<IAmfCommand>& command : _commands) {
        guarded([&] { command->fault(failure); });
    }
}

} // namespace tavrenn
