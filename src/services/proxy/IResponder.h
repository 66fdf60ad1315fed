#pragma once

#include "platform/value/Value.h"

namespace tavrenn {

/// Why a call to the server gave no result.
struct Failure {
    enum class Cause {
        /// The request could not be built.
        NotSent,
        Transport,
        Timeout,
        /// What came back is no answer to the call.
        Unreadable,
        /// The reply has no entry for the command, or the entry lacks what the command needs.
        Incomplete,
        /// The server refused the command.
        Refused,
    };

    Cause cause;
    /// For the log; it holds nothing that was sent.
    std::string text;
    /// The command's entry in the reply, when the server refused it.
    Value entry;
};

/// Receives the outcome of a call to the server.
class IResponder {
public:
    virtual void result(const Value& data) = 0;
    virtual void fault(const Failure& failure) = 0;

protected:
    ~IResponder() = default;
};

} // namespace tavrenn
