/*
 * Runs each request through at most two time-out periods and records how it went. `onAttempt`
 * opens the books for a request, and the outcome handlers close them with a success or a failure.
 * `_retryCount` ties the parts together: it picks the time-out, the statistics slot and whether
 * another try is left. Both a resend and an extension of the waiting time draw on that same count.
 */
#include "services/proxy/SpecialGameServerProxy.h"

#include "platform/time/Clock.h"
#include "platform/value/Convert.h"
#include "services/proxy/GameSession.h"
#include "services/utils/GameLog.h"

#include <fmt/format.h>

namespace tavrenn {
namespace {

int average(double total, int count) {
    // A count of 0 gives 0 instead of a division by zero.
    return count > 0 ? roundToInt(total / count) : 0;
}

} // namespace

int RequestStatistics::avgRequestTimeSecs() const {
    return average(successRequestTimeSeconds + failureRequestTimeSeconds, numRequestAttempts);
}

int RequestStatistics::avgSuccessRequestTimeSecs() const {
    return average(successRequestTimeSeconds, numRequestSucceeds);
}

int RequestStatistics::avgFailureRequestTimeSecs() const {
    return average(failureRequestTimeSeconds, numRequestFailures);
}

std::string RequestStatistics::retryDetailsStr() const {
    return fmt::format("[{}] {{{}}}", fmt::join(requestAttemptCounts, ","),
                       numRequestBadCloseErrors);
}

double SpecialGameServerProxy::timeoutMillis() const {
    return SERVER_REQUEST_TIMEOUT_MILLIS[_retryCount];
}

bool SpecialGameServerProxy::mayRetry() const {
    // With two time-outs, count 0 allows another try (1 < 2) and count 1 does not (2 < 2). This
    // also keeps `timeoutMillis` inside its array.
    return _retryCount + 1 < std::ssize(SERVER_REQUEST_TIMEOUT_MILLIS);
}

double SpecialGameServerProxy::elapsedMillis() const {
    return deviceTime() - _history.startedAt;
}

void SpecialGameServerProxy::onAttempt() {
    RequestStatistics& statistics = RequestStatistics::instance();
    ++statistics.requestAttemptCounts[_retryCount];
    // Only the first attempt counts as a new request and resets `_history`, so `elapsedMillis`
    // spans all attempts of a request, not just the last.
    if (_retryCount == 0) {
        ++statistics.numRequestAttempts;
        _history = {.startedAt = deviceTime()};
        GameSession::generateUniqueRequestId();
    } else {
        GameSession::appendHistoryToRequestId(_retryCount, _history.sleepRetries,
                                              _history.goodCloses, _history.badCloses,
                                              elapsedMillis());
    }
}

void SpecialGameServerProxy::onNotSent(AbstractRequest& request) {
    request.fault({Failure::Cause::NotSent, "the request cannot be built"});
}

void SpecialGameServerProxy::onHttpStatus(TransferEvent& event) {
    std::string& history = _activeRequest->httpStatusHistory;
    // Statuses of successive attempts are joined by commas, as in "0,200".
    history += (history.empty() ? "" : ",") + std::to_string(event.status);
}

void SpecialGameServerProxy::onComplete() {
    RequestStatistics& statistics = RequestStatistics::instance();
    ++statistics.numRequestSucceeds;
    statistics.successRequestTimeSeconds += elapsedMillis() / 1000;
    endRequest();
}

// While a time-out is pending the failure is dropped here, and the time-out settles the request.
void SpecialGameServerProxy::onUnreadable(const Failure& failure) {
    // With no time-out to end the attempt, it would hold up the queue for ever.
    if (!willTimeOut()) {
        onError(failure);
    }
}

void SpecialGameServerProxy::onError(const Failure& failure) {
    if (mayRetry()) {
        retry();
        return;
    }
    RequestStatistics& statistics = RequestStatistics::instance();
    ++statistics.numRequestFailures;
    // The time is read before `endRequest`, since the next request's first attempt resets
    // `_history`.
    statistics.failureRequestTimeSeconds += elapsedMillis() / 1000;
    if (!_activeRequest->isLoggingRequest()) {
        GameLog::print("Giving up " + _activeRequest->toString());
    }
    _activeRequest->fault(failure);
    endRequest();
}

void SpecialGameServerProxy::onRequestTimeout(const Failure& failure) {
    if (_activeConnection->connected() && mayRetry()) {
        // The open connection is kept and only the wait is renewed. The count must rise before
        // `onAttempt`, which would otherwise take this for a new request and reset `_history`. If
        // the second period also runs out, `mayRetry` is false, so the connection is closed and
        // `onError` gives up.
        ++_retryCount;
        ++_history.sleepRetries;
        onAttempt();
        startRequestTimeoutTimer();
        return;
    }
    if (_activeConnection->close()) {
        ++_history.badCloses;
        ++RequestStatistics::instance().numRequestBadCloseErrors;
    } else {
        ++_history.goodCloses;
    }
    onError(failure);
}

} // namespace tavrenn
