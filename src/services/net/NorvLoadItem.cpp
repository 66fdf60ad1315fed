/*
 * Runs one request through a transfer and turns the transfer's reports into the item's own events.
 * Progress, error and completion arrive in handlers that end in `setData` or `fail`; both stop the
 * transfer and note the end time before they dispatch, so listeners see an item that is no longer
 * loading. `setData` may also be called with a ready payload when no transfer has run, as the
 * loader does for cached files.
 */
#include "services/net/NorvLoadItem.h"

#include "platform/core/SerialNumber.h"
#include "platform/http/Transfer.h"
#include "platform/time/Clock.h"
#include "platform/time/Loop.h"
#include "platform/value/Strings.h"
#include "services/net/NorvLoadService.h"
#include "services/proxy/GameSession.h"
#include "services/utils/GameLog.h"

#include <fmt/core.h>

#include <array>

namespace tavrenn {
namespace {

// Indexed by the variant's `index()`, so the order must follow its alternatives. One name too many
// does not compile, but one too few leaves a null pointer.
constexpr std::array<const char*, std::variant_size_v<LoadPayload>> PAYLOAD_NAMES{
    "null", "text", "XML", "sound", "picture", "library"};

} // namespace

NorvLoadItem::NorvLoadItem(std::string url, int priority, int maxRetries)
    : _url(std::move(url)), _priority(priority), _retriesLeft(maxRetries) {}

void NorvLoadItem::init() {
    _id = SerialNumber<NorvLoadItem>::next();
    _startTime = _endTime = getTimer();
    _transfer = make<Transfer>();
    _transfer->addEventListener(TransferEvent::OPEN, this, [this] { _startTime = getTimer(); });
    _transfer->addEventListener(TransferEvent::PROGRESS, this, &NorvLoadItem::onProgress);
    _transfer->addEventListener(TransferEvent::ERROR, this, &NorvLoadItem::onError);
    _transfer->addEventListener(TransferEvent::COMPLETE, this, &NorvLoadItem::onComplete);
}

void NorvLoadItem::load() {
    _isLoading = true;
    if (!_url.empty()) {
        _transfer->load(request());
        return;
    }
    // The error waits for a later turn of the loop, so that it does not reach the caller from
    // inside `load()`. A cancel in the meantime clears `_isLoading`, and no error follows it.
    setTimeout(0, this, [this] {
        if (_isLoading) {
            fail(NorvLoadErrorEvent::LOAD_ERROR, "There is no URL");
        }
    });
}

void NorvLoadItem::cancel() {
    _isLoading = false;
    _transfer->close();
    // The flag is set before the dispatch, so a listener that cancels again causes no second
    // event.
    if (!std::exchange(_isCancelled, true)) {
        dispatchEvent(NorvLoadItemEvent::LOAD_CANCEL);
    }
}

void NorvLoadItem::dispose() {
    // The loader lets go of a cancelled item, and may have been its last owner.
    const auto held = refOf(this);
    cancel();
    _data = {};
    NorvLoadService::getInstance().cacheManager().remove(_url);
}

void NorvLoadItem::setPriority(int priority) {
    if (std::exchange(_priority, priority) != priority) {
        dispatchEvent(NorvLoadPriorityEvent::CHANGE);
    }
}

bool NorvLoadItem::useCacheCode() const {
    return !_url.empty() && !contains(_url, "?") &&
           !GameSession::activeSession().cache_buster().empty();
}

std::size_t NorvLoadItem::bytesLoaded() const {
    return _transfer->bytesLoaded();
}

std::size_t NorvLoadItem::bytesTotal() const {
    return _transfer->bytesTotal();
}

void NorvLoadItem::setData(LoadPayload payload) {
    _data = std::move(payload);
    _progress = 1;
    stopLoading();
    dispatchEvent(NorvLoadEvent(NorvLoadEvent::LOAD_COMPLETE, _url, _progress));
}

void NorvLoadItem::fail(EventName type, std::string error) {
    stopLoading();
    dispatchEvent(NorvLoadErrorEvent(type, _url, _progress, std::move(error)));
}

std::string NorvLoadItem::toString() const {
    return fmt::format("NorvLoadItem-{}: {{url: {}, priority: {}, progress: {}, data: {}}}", _id,
                       _url, _priority, _progress, PAYLOAD_NAMES[_data.index()]);
}

void NorvLoadItem::onProgress(const TransferEvent& event) {
    // The start is announced with the first progress report, not by `load()`. The flag stays set,
    // so a retry does not announce it again.
    if (!std::exchange(_hasStarted, true)) {
        dispatchEvent(NorvLoadEvent(NorvLoadEvent::LOAD_START, _url, _progress));
    }
    // With a total of 0 the progress stays as it was, which also avoids a division by zero. 50 of
    // 200 bytes give 0.25.
    if (event.bytesTotal > 0) {
        _progress = static_cast<double>(event.bytesLoaded) / static_cast<double>(event.bytesTotal);
    }
    // A listener to `LOAD_START` may have cancelled the item just above.
    if (_isLoading) {
        dispatchEvent(NorvLoadEvent(NorvLoadEvent::LOAD_PROGRESS, _url, _progress));
    }
}

void NorvLoadItem::onError(const TransferEvent& event) {
    // Security errors are final at once. Other errors use up the retries first: with 3 of them, a
    // URL is requested at most 4 times.
    if (event.error == TransferError::Security) {
        GameLog::print("Security error trying to load URL = ", _url);
        fail(NorvLoadErrorEvent::LOAD_SECURITY_ERROR, event.text);
    } else if (_retriesLeft > 0) {
        --_retriesLeft;
        tryReload();
    } else {
        fail(NorvLoadErrorEvent::LOAD_ERROR, event.text);
    }
}

void NorvLoadItem::onComplete() {
    // The data is taken out first, as both outcomes close the transfer. Content that does not
    // decode fails without a retry.
    if (LoadPayload payload = decode(_transfer->takeData()); hasPayload(payload)) {
        setData(std::move(payload));
    } else {
        fail(NorvLoadErrorEvent::LOAD_ERROR, "The content does not decode");
    }
}

void NorvLoadItem::stopLoading() {
    _isLoading = false;
    _endTime = getTimer();
    _transfer->close();
}

} // namespace tavrenn
