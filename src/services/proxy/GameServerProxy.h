#pragma once

#include "platform/time/Loop.h"
#include "services/proxy/AMFConnection.h"
#include "services/proxy/AbstractRequest.h"

#include <deque>

namespace tavrenn {

/// Sends each request to the gateway at once, and once only. It is the base of the proxies that
/// queue. A proxy that is dropped abandons its requests.
class GameServerProxy : public Object {
public:
    explicit GameServerProxy(std::string gateway) : _amfGateway(std::move(gateway)) {}

    virtual void sendRequest(Ref<AbstractRequest> request);
    /// How many requests wait behind the one in progress.
    virtual std::size_t requestQueueSize() const { return 0; }

protected:
    /// Posts one attempt on a new connection, whose events reach the handlers below. Gives null
    /// when the request cannot be built.
    Ref<AMFConnection> performSendRequest(const Ref<AbstractRequest>& request);

    virtual void onConnectionOpen() {}
    virtual void onHttpStatus(TransferEvent& /*event*/) {}
    virtual void onComplete() {}
    virtual void onUnreadable(const Failure& /*failure*/) {}
    virtual void onError(const Failure& /*failure*/) {}

private:
    void listenTo(AMFConnection& connection);
    void onTransferError(TransferEvent& event);

    std::string _amfGateway;
    std::vector<Ref<AMFConnection>> _connections;
};

/// Sends one request at a time, in order, each attempt under a time-out. What follows a time-out
/// or an error is left to the subclass.
class QueuedGameServerProxy : public GameServerProxy {
public:
    using GameServerProxy::GameServerProxy;

    /// The switch of all proxies: while it is off, a time-out that falls due is put off.
    static bool isTimeoutEnabled();
    static void setTimeoutEnabled(bool enabled);

    void sendRequest(Ref<AbstractRequest> request) override;
    std::size_t requestQueueSize() const override { return _requestQueue.size(); }
    /// Whether every request has ended.
    bool isIdle() const { return !_activeRequest; }

protected:
    virtual double timeoutMillis() const = 0;
    virtual void onAttempt() {}
    virtual void onNotSent(AbstractRequest& /*request*/) {}
    virtual void onRequestTimeout(const Failure& failure) = 0;

    void startRequestTimeoutTimer();
    /// Whether a time-out is going to end the attempt if nothing else does.
    bool willTimeOut() const { return _timeout != 0 && isTimeoutEnabled(); }
    /// Sends the active request again, ahead of those that wait.
    void retry();
    /// Goes on to the next request.
    void endRequest();

    Ref<AbstractRequest> _activeRequest;
    Ref<AMFConnection> _activeConnection;
    int _retryCount = 0;

private:
    void processNextRequest();
    void endAttempt();
    void onTimer();

    std::deque<Ref<AbstractRequest>> _requestQueue;
    TimeoutId _timeout = 0;
};

} // namespace tavrenn
