#pragma once

#include "platform/core/Object.h"
#include "services/proxy/IResponder.h"
#include "services/proxy/NorvAmfMessage.h"

namespace tavrenn {

/// What a proxy queues and sends. It is given the body of the reply, or the failure.
class AbstractRequest : public Object, public IResponder {
public:
    /// The target of the call.
    virtual std::string command() const = 0;
    /// Read afresh for every attempt.
    virtual std::vector<AmfCommandRequest> payloads() const = 0;
    virtual std::string trackingCode() const = 0;
    /// Whether its failure is not worth a line in the log.
    virtual bool isLoggingRequest() const = 0;
    /// After each attempt has been posted.
    virtual void onRequestSendStarted() = 0;
    virtual std::string toString() const = 0;

    /// The stamps below and the present, as times of day on the server's clock.
    std::string serverTimingDetailsStr() const;

    // Kept by the proxy. Times are device milliseconds, and 0 until they are stamped.
    /// The number of the latest attempt.
    int id = -1;
    double timeRequestSent = 0;
    double timeResponseReceived = 0;
    double timeConnectionClosed = 0;
    double timeCanceled = 0;
    /// The status codes of all attempts, joined by commas.
    std::string httpStatusHistory;
};

} // namespace tavrenn
