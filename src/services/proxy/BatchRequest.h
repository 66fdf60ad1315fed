#pragma once

#include "services/proxy/AbstractRequest.h"
#include "services/proxy/IAmfCommand.h"

namespace tavrenn {

/// Hears of a batch's reply after its commands have; not of a request that failed as a whole.
class IBatchRequestListener : public Object {
public:
    /// The metadata is undefined when the reply has none.
    virtual void batchMetadataCallback(const Value& /*metadata*/) {}
    virtual void batchHandlingCompleteCallback() {}
    /// The server wants the application started again.
    virtual void appReloadCallback(const std::string& /*reason*/) {}
};

/// Commands that travel as one call. Each is given the reply's entry that bears its name.
class BatchRequest : public AbstractRequest {
public:
    /// Reasons for `IBatchRequestListener::appReloadCallback`.
    static constexpr const char* SESSION_INVALID = "SESSION_INVALID";
    static constexpr const char* API_OUTDATED = "API_OUTDATED";
    static bool isAppReloadNeeded(std::string_view reason) {
        return reason == SESSION_INVALID || reason == API_OUTDATED;
    }

    explicit BatchRequest(Weak<IBatchRequestListener> listener = {})
        : _listener(std::move(listener)) {}

    void addCommand(Ref<IAmfCommand> command) { _commands.push_back(std::move(command)); }
    bool hasCommands() const { return !_commands.empty(); }

    std::string command() const override { return "BrastelService.dispatch"; }
    std::vector<AmfCommandRequest> payloads() const override;
    std::string trackingCode() const override;
    bool isLoggingRequest() const override;
    void onRequestSendStarted() override;
    std::string toString() const override;

    void result(const Value& body) override;
    void fault(const Failure& failure) override;

private:
    std::vector<Ref<IAmfCommand>> _commands;
    Weak<IBatchRequestListener> _listener;
};

} // namespace tavrenn
