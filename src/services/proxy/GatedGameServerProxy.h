#pragma once

#include "services/proxy/GameServerProxy.h"

namespace tavrenn {

/// A request queue that never risks sending a request twice: it tries again only when the
/// connection did not open, and once it has opened waits for as long as it takes.
class GatedGameServerProxy : public QueuedGameServerProxy {
public:
    static constexpr double SERVER_REQUEST_TIMEOUT_MILLIS = 3000;
    static constexpr int MAX_NUM_RETRIES = 2;

    using QueuedGameServerProxy::QueuedGameServerProxy;

private:
    double timeoutMillis() const override { return SERVER_REQUEST_TIMEOUT_MILLIS; }
    void onConnectionOpen() override { _retryCount = 0; }
    void onComplete() override { endRequest(); }
    void onUnreadable(const Failure& failure) override { onError(failure); }
    void onError(const Failure& failure) override;
    void onRequestTimeout(const Failure& failure) override;
};

} // namespace tavrenn
