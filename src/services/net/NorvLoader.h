#pragma once

#include "services/ds/LookupArray.h"
#include "services/ds/PriorityQueue.h"
#include "services/net/NorvLoadItem.h"

namespace tavrenn {

class INorvCacheManager;
class NorvBandwidthProfiler;
class NorvBatchLoadItem;

/// The download queue. It runs a limited number of transfers, highest priority first, serves what
/// it can from the cache, and parks further requests for a URL behind the one that downloads it.
/// It owns every request until that has ended.
class NorvLoader : public Object {
public:
    /// The loader hears of an item's end before anybody else does.
    static constexpr int LISTENER_PRIORITY = 2147483647;

    NorvLoader(Ref<INorvCacheManager> cacheManager, Ref<NorvBandwidthProfiler> bandwidthProfiler,
               std::size_t maxConcurrentDownloads = 10);

    void load(Ref<NorvLoadItem> item);
    void load(Ref<NorvBatchLoadItem> batch);

    std::size_t currentDownloads() const { return _currentDownloads.size(); }
    std::size_t maxConcurrentDownloads() const { return _maxConcurrentDownloads; }
    INorvCacheManager& cacheManager() const { return *_cacheManager; }
    NorvBandwidthProfiler& bandwidthProfiler() const { return *_bandwidthProfiler; }

    std::string toString() const;

private:
    using Items = std::vector<Ref<NorvLoadItem>>;

    bool serveFromCache(NorvLoadItem& item);
    void processQueue();
    void listenTo(NorvLoadItem& item);
    void onComplete(const Event& event);
    void onError(const NorvLoadErrorEvent& event);
    void onCancel(const Event& event);
    void onPriorityChange(const Event& event);
    Items release(NorvLoadItem& item);
    void loadEach(const Items& items);

    Ref<INorvCacheManager> _cacheManager;
    Ref<NorvBandwidthProfiler> _bandwidthProfiler;
    std::size_t _maxConcurrentDownloads;
    PriorityQueue<NorvLoadItem> _queue;
    LookupArray<NorvLoadItem> _currentDownloads;
    /// For every URL that is being downloaded, the requests that wait for it.
    std::map<std::string, Items> _parked;
    std::vector<Ref<NorvBatchLoadItem>> _batches;
};

} // namespace tavrenn
