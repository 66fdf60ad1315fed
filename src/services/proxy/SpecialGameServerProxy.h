#pragma once

#include "services/proxy/GameServerProxy.h"

#include <array>

namespace tavrenn {

/// How the requests of all `SpecialGameServerProxy`s have fared, for diagnostics.
struct RequestStatistics {
    static RequestStatistics& instance() { return single<RequestStatistics>(); }

    int avgRequestTimeSecs() const;
    int avgSuccessRequestTimeSecs() const;
    int avgFailureRequestTimeSecs() const;
    /// "[12,1,0,0,0,0,0] {0}": the attempts by retry count, and the bad closes.
    std::string retryDetailsStr() const;

    std::array<int, 7> requestAttemptCounts{};
    int numRequestAttempts = 0;
    int numRequestSucceeds = 0;
    int numRequestFailures = 0;
    int numRequestBadCloseErrors = 0;
    double successRequestTimeSeconds = 0;
    double failureRequestTimeSeconds = 0;
};

/// The game's request queue. A request has one second chance: after an error, or when its
/// connection is not open at the time-out, it is sent again; when its connection is open, the
/// server may be working on it, so it gets more time instead.
class SpecialGameServerProxy : public QueuedGameServerProxy {
public:
    /// By retry count.
    static constexpr std::array<double, 2> SERVER_REQUEST_TIMEOUT_MILLIS = {10000, 20000};

    using QueuedGameServerProxy::QueuedGameServerProxy;

private:
    /// What has happened to the active request.
    struct History {
        double startedAt = 0;
        int sleepRetries = 0;
        int goodCloses = 0;
        int badCloses = 0;
    };

    double timeoutMillis() const override;
    void onAttempt() override;
    void onNotSent(AbstractRequest& request) override;
    void onHttpStatus(TransferEvent& event) override;
    void onComplete() override;
    void onUnreadable(const Failure& failure) override;
    void onError(const Failure& failure) override;
    void onRequestTimeout(const Failure& failure) override;

    bool mayRetry() const;
    double elapsedMillis() const;

    History _history;
};

} // namespace tavrenn
