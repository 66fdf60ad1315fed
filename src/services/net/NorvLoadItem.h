#pragma once

#include "platform/core/Files.h"
#include "platform/events/EventDispatcher.h"
#include "platform/http/HttpRequest.h"
#include "services/net/LoadPayload.h"
#include "services/net/NorvLoadEvents.h"
#include "services/net/NorvLoadPriorities.h"
#include "services/utils/IDisposable.h"

namespace tavrenn {

class Transfer;
struct TransferEvent;

/// One request for one file. Make one of the kinds in "NorvLoadItems.h", listen to it, and only
/// then hand it to `NorvLoadService::load`: one served from the cache completes inside that call.
///
/// It ends with one `LOAD_COMPLETE`, `LOAD_ERROR`, `LOAD_SECURITY_ERROR` or `LOAD_CANCEL`. An empty
/// URL and content that does not decode are load errors.
class NorvLoadItem : public EventDispatcher, public IDisposable {
public:
    /// Starts the transfer. The loader calls this when the item's turn has come.
    void load();
    void tryReload() { load(); }
    /// Stops the transfer. `LOAD_CANCEL` is sent the first time only.
    void cancel();
    /// Cancels, lets go of the payload and takes the URL out of the cache.
    void dispose() override;

    unsigned id() const { return _id; }
    /// The key of parking and caching, without the cache-buster.
    const std::string& url() const { return _url; }
    /// Only while the loader does not hold the item, as it files requests under their URL.
    void setUrl(std::string url) { _url = std::move(url); }
    int priority() const { return _priority; }
    void setPriority(int priority);

    /// Whether the loader may serve this request from the cache.
    bool useCache() const { return _useCache; }
    void setUseCache(bool useCache) { _useCache = useCache; }
    /// Whether the session's cache-buster applies to the URL.
    bool useCacheCode() const;

    bool isLoading() const { return _isLoading; }
    bool isCancelled() const { return _isCancelled; }
    double progress() const { return _progress; }
    std::size_t bytesLoaded() const;
    std::size_t bytesTotal() const;
    double startTime() const { return _startTime; }
    double endTime() const { return _endTime; }

    const LoadPayload& data() const { return _data; }
    /// Whether the payload is of this item's kind.
    virtual bool accepts(const LoadPayload& payload) const = 0;
    /// Completes the item.
    void setData(LoadPayload payload);
    /// Ends the item with one of the two error events.
    void fail(EventName type, std::string error);

    std::string toString() const;

protected:
    NorvLoadItem(std::string url, int priority, int maxRetries = 0);

    /// What to ask for; the bare URL unless a kind says otherwise.
    virtual HttpRequest request() const { return {_url}; }
    /// The payload of a reply; none when the bytes are not of this kind.
    virtual LoadPayload decode(Bytes bytes) = 0;

    /// The payload of a kind that is held by reference; null until the item has completed.
    template <class T>
    Ref<T> dataAs() const {
        const auto* held = std::get_if<Ref<T>>(&_data);
        return held ? *held : nullptr;
    }

private:
    void init() override;
    void onProgress(const TransferEvent& event);
    void onError(const TransferEvent& event);
    void onComplete();
    void stopLoading();

    std::string _url;
    int _priority;
    int _retriesLeft;
    unsigned _id = 0;
    Ref<Transfer> _transfer;
    LoadPayload _data;
    double _progress = 0;
    double _startTime = 0;
    double _endTime = 0;
    bool _useCache = true;
    bool _isLoading = false;
    bool _hasStarted = false;
    bool _isCancelled = false;
};

} // namespace tavrenn
