#pragma once

#include "platform/amf/AmfPacket.h"

namespace tavrenn {

class IAmfCommand;

/// What one command contributes to one attempt of a request.
struct AmfCommandRequest {
    explicit AmfCommandRequest(const IAmfCommand& command);

    /// The command string before and after its last dot.
    std::string service;
    std::string method;
    Value::List params;
    Value::List updateQuest;
    Value::List updateProducePet;
    Value::List producePetTime;
    std::string playerpets;
};

/// The message of a call: the commands with the active session's ids, the server's time and the
/// metadata, all signed.
struct NorvAmfMessage : AMFMessage {
    NorvAmfMessage(std::string target, std::string responseUri,
                   const std::vector<AmfCommandRequest>& commands);
};

} // namespace tavrenn
