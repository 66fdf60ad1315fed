/*
 * Posts requests to the gateway, each attempt on a connection of its own, either at once or one at
 * a time from a queue. In the queued form `processNextRequest` starts an attempt and its timer,
 * and the attempt then stays active until `retry` or `endRequest` is called. Both lead through
 * `endAttempt`, which closes the connection and starts whatever is now first in the queue. A
 * subclass must therefore call one of them when a posted attempt is over, or the queue stands
 * still.
 */
#include "services/proxy/GameServerProxy.h"

#include "platform/time/Clock.h"
#include "platform/value/Convert.h"
#include "services/proxy/GameSession.h"
#include "services/proxy/ServerErrorDialog.h"
#include "services/utils/GameLog.h"

#include <fmt/core.h>

namespace tavrenn {
namespace {

/// How much longer an attempt may take while time-outs are off. A start-up may be slow, but a
/// server that never answers must not leave the player on the cover for ever.
constexpr double GRACE_MILLIS = 30'000;

/// What all proxies have in common.
struct SharedState {
    int numRequestsStarted = 0;
    bool isTimeoutEnabled = false;
};

// The handlers hold a reference to the request, which keeps it alive while the connection holds
// its responder. The reply is stamped before `result` runs, so a handler that prints the timing
// sees it.
AMFResponder responderFor(const Ref<AbstractRequest>& request) {
    const auto onResult = [request](const Value& body) {
        request->timeResponseReceived = deviceTime();
        request->result(body);
        request->timeConnectionClosed = deviceTime();
    };
    return {onResult, [](const Value&) { showServerError("server_error performSendRequest"); }};
}

} // namespace

void GameServerProxy::sendRequest(Ref<AbstractRequest> request) {
    // Finished connections are dropped at the next send, not from within their own events.
    std::erase_if(_connections, [](const auto& connection) { return !connection->isWaiting(); });
    if (Ref<AMFConnection> connection = performSendRequest(request)) {
        _connections.push_back(std::move(connection));
    }
}

Ref<AMFConnection> GameServerProxy::performSendRequest(const Ref<AbstractRequest>& request) {
    // The counter is shared by all proxies and a repeat takes a new number, so an id names an
    // attempt, not a request.
    request->id = ++single<SharedState>().numRequestsStarted;
    // The time of the attempt before tells the server that this one is a repeat.
    auto connection = make<AMFConnection>(fmt::format(
        "{}?r={}&timeRequestSent={}", _amfGateway, request->id, toInt64(request->timeRequestSent)));
    listenTo(*connection);
    try {
        connection->call(request->command(), responderFor(request), request->payloads());
    } catch (const std::exception& error) {
        GameLog::print(fmt::format("Cannot send {}: {}", request->toString(), error.what()));
        return nullptr;
    }
    GameLog::print(fmt::format("Attempt {}: {} {}", request->id, request->toString(),
                               AmfGameSession(GameSession::activeSession()).toString()));
    // Stamped after the URL was built, which thus carries the previous attempt's time, or 0 on the
    // first.
    request->timeRequestSent = deviceTime();
    request->onRequestSendStarted();
    return connection;
}

void GameServerProxy::listenTo(AMFConnection& connection) {
    connection.addEventListener(TransferEvent::OPEN, this, &GameServerProxy::onConnectionOpen);
    connection.addEventListener(TransferEvent::HTTP_STATUS, this, &GameServerProxy::onHttpStatus);
    connection.addEventListener(TransferEvent::COMPLETE, this, &GameServerProxy::onComplete);
    connection.addEventListener(TransferEvent::ERROR, this, &GameServerProxy::onTransferError);
    connection.addEventListener(AMFConnection::UNREADABLE, this, [this] {
        onUnreadable({Failure::Cause::Unreadable, "the reply cannot be read"});
    });
}

void GameServerProxy::onTransferError(TransferEvent& event) {
    onError({Failure::Cause::Transport, event.text});
    if (event.error == TransferError::Io) {
        showServerError("server_error onIoError");
    }
}

bool QueuedGameServerProxy::isTimeoutEnabled() {
    return single<SharedState>().isTimeoutEnabled;
}

void QueuedGameServerProxy::setTimeoutEnabled(bool enabled) {
    single<SharedState>().isTimeoutEnabled = enabled;
}

void QueuedGameServerProxy::sendRequest(Ref<AbstractRequest> request) {
    _requestQueue.push_back(std::move(request));
    processNextRequest();
}

void QueuedGameServerProxy::processNextRequest() {
    // While a request is active, a new one only joins the queue; `endAttempt` comes back here for
    // it.
    if (_activeRequest || _requestQueue.empty()) {
        return;
    }
    _activeRequest = std::move(_requestQueue.front());
    _requestQueue.pop_front();
    onAttempt();
    _activeConnection = performSendRequest(_activeRequest);
    if (_activeConnection) {
        startRequestTimeoutTimer();
    } else {
        // A request that cannot be built is ended at once, so it does not block those behind it.
        onNotSent(*_activeRequest);
        endRequest();
    }
}

void QueuedGameServerProxy::startRequestTimeoutTimer() {
    clearTimeout(_timeout);
    _timeout = setTimeout(timeoutMillis(), this, &QueuedGameServerProxy::onTimer);
}

void QueuedGameServerProxy::onTimer() {
    // The timer has fired, so `willTimeOut()` must stop counting on it.
    _timeout = 0;
    const auto timeOut = [this, attempt = Weak<AMFConnection>(_activeConnection)] {
        // The attempt may have ended or been repeated during the grace period, and the newer
        // connection must not be timed out for it. The null check matters because two empty
        // references would compare equal.
        if (_activeConnection && attempt.lock() == _activeConnection) {
            onRequestTimeout({Failure::Cause::Timeout, "the server did not answer in time"});
        }
    };
    if (isTimeoutEnabled()) {
        timeOut();
    } else {
        // With a time-out of 10,000 ms the attempt ends after 40,000 ms. The switch is not asked
        // again by then.
        Loop::instance().schedule(GRACE_MILLIS, weakCall(this, timeOut));
    }
}

void QueuedGameServerProxy::retry() {
    ++_retryCount;
    // Queued before `endAttempt` clears the active request, which then finds it at the front. The
    // retry count survives here and goes back to 0 only in `endRequest`.
    _requestQueue.push_front(_activeRequest);
    endAttempt();
}

void QueuedGameServerProxy::endRequest() {
    _retryCount = 0;
    endAttempt();
}

void QueuedGameServerProxy::endAttempt() {
    clearTimeout(_timeout);
    if (const Ref<AMFConnection> connection = std::exchange(_activeConnection, nullptr)) {
        connection->close();
    }
    // This must precede `processNextRequest`, which returns at once while a request is active.
    _activeRequest.reset();
    processNextRequest();
}

} // namespace tavrenn
