/*
 * Settles requests that fail or run late: an error ends one at once, while a time-out before
 * connecting may retry it.
 */
#include "services/proxy/GatedGameServerProxy.h"

namespace tavrenn {

void GatedGameServerProxy::onError(const Failure& failure) {
    _activeRequest->fault(failure);
    endRequest();
}

void GatedGameServerProxy::onRequestTimeout(const Failure& failure) {
    if (_activeConnection->connected()) {
        return;
    }
    if (_retryCount < MAX_NUM_RETRIES) {
        retry();
    } else {
        onError(failure);
    }
}

} // namespace tavrenn
