/*
 * Downloads queued requests, a limited number at a time, and makes further requests for a URL wait
 * behind its running download. `load` answers from the cache, parks the item or queues it, and
 * `processQueue` fills the free places. When an item ends, `release` removes it and hands back
 * those parked behind it, which are loaded anew or fail with it. `_parked` has an entry for each
 * running download, even when nobody waits, and the methods rely on the two agreeing.
 */
#include "services/net/NorvLoader.h"

#include "services/net/NorvBandwidthProfiler.h"
#include "services/net/NorvBatchLoadItem.h"
#include "services/net/NorvCacheManager.h"
#include "services/utils/GameLog.h"

#include <fmt/core.h>

namespace tavrenn {

NorvLoader::NorvLoader(Ref<INorvCacheManager> cacheManager,
                       Ref<NorvBandwidthProfiler> bandwidthProfiler,
                       std::size_t maxConcurrentDownloads)
    : _cacheManager(std::move(cacheManager)),
      _bandwidthProfiler(std::move(bandwidthProfiler)),
      _maxConcurrentDownloads(maxConcurrentDownloads) {}

void NorvLoader::load(Ref<NorvLoadItem> item) {
    // Items handed back by `release` have no loader listeners, so one that was cancelled meanwhile
    // is caught here.
    if (item->isCancelled() || serveFromCache(*item)) {
        return;
    }
    // Listening starts only after the cache check. Otherwise the completion sent by `setData`
    // would reach `onComplete` and store the cached payload again.
    listenTo(*item);
    if (const auto download = _parked.find(item->url()); download != _parked.end()) {
        download->second.push_back(std::move(item));
    } else {
        _queue.enqueue(std::move(item));
        processQueue();
    }
}

void NorvLoader::load(Ref<NorvBatchLoadItem> batch) {
    _batches.push_back(batch);
    const auto forget = [this](const Event& event) {
        std::erase(_batches, refOf(event.targetAs<NorvBatchLoadItem>()));
    };
    // This must come before the items are loaded, since cached items complete inside `loadEach`
    // and may end the batch there.
    batch->addEventListener(NorvLoadEvent::LOAD_COMPLETE, this, forget);
    loadEach(Items(batch->getBatch()));
}

std::string NorvLoader::toString() const {
    return fmt::format("TumoLoader: {{currentDownloads: {}, _queue.length: {}}}",
                       currentDownloads(), _queue.size());
}

bool NorvLoader::serveFromCache(NorvLoadItem& item) {
    if (!item.useCache()) {
        return false;
    }
    LoadPayload cached = _cacheManager->get(item.url());
    // A payload of another kind under the same URL does not count as a hit, and the item goes on
    // to a download.
    const bool usable = item.accepts(cached);
    if (usable) {
        item.setData(std::move(cached));
    }
    return usable;
}

void NorvLoader::processQueue() {
    while (!_queue.isEmpty() && currentDownloads() < _maxConcurrentDownloads) {
        const Ref<NorvLoadItem> item = _queue.dequeue();
        _currentDownloads.addItem(item);
        // The entry is made even when nobody waits, as its presence tells `load` that the URL is
        // being downloaded. It has to exist before `item->load()` can set off events.
        Items& parked = _parked[item->url()];
        // While all places are taken, several items for one URL can gather in the queue. The first
        // to start takes the others behind it.
        for (const Ref<NorvLoadItem>& waiting : _queue.toArray()) {
            if (waiting->url() == item->url()) {
                _queue.remove(*waiting);
                parked.push_back(waiting);
            }
        }
        _bandwidthProfiler->monitor(item);
        item->load();
    }
}

void NorvLoader::listenTo(NorvLoadItem& item) {
    constexpr ListenerOptions FIRST{.priority = LISTENER_PRIORITY};
    item.addEventListener(NorvLoadEvent::LOAD_COMPLETE, this, &NorvLoader::onComplete, FIRST);
    item.addEventListener(NorvLoadErrorEvent::LOAD_ERROR, this, &NorvLoader::onError, FIRST);
    item.addEventListener(NorvLoadErrorEvent::LOAD_SECURITY_ERROR, this, &NorvLoader::onError,
                          FIRST);
    item.addEventListener(NorvLoadItemEvent::LOAD_CANCEL, this, &NorvLoader::onCancel, FIRST);
    item.addEventListener(NorvLoadPriorityEvent::CHANGE, this, &NorvLoader::onPriorityChange,
                          FIRST);
}

void NorvLoader::onComplete(const Event& event) {
    NorvLoadItem& item = *event.targetAs<NorvLoadItem>();
    // The payload is cached before `loadEach` sends the parked items through `load`, where they
    // can then find it. Those that refuse the cache or need another kind are queued for a download
    // of their own.
    _cacheManager->add(item.url(), item.data());
    if (const auto* library = std::get_if<Ref<ClipLibrary>>(&item.data())) {
        _cacheManager->addDomain(item.url(), *library);
    }
    _bandwidthProfiler->completeMonitor(item);
    loadEach(release(item));
}

void NorvLoader::onError(const NorvLoadErrorEvent& event) {
    NorvLoadItem& item = *event.targetAs<NorvLoadItem>();
    if (event.logAsError) {
        GameLog::print("Error loading ", item.url(), " - ", event.error);
    }
    _bandwidthProfiler->cancelMonitor(item);
    // The parked items share the outcome without a download of their own. `release` has already
    // detached the loader from them, so these failures do not come back to this method.
    for (const Ref<NorvLoadItem>& parked : release(item)) {
        if (!parked->isCancelled()) {
            parked->fail(event.type(), event.error);
        }
    }
    processQueue();
    event.log();
}

void NorvLoader::onCancel(const Event& event) {
    NorvLoadItem& item = *event.targetAs<NorvLoadItem>();
    _bandwidthProfiler->cancelMonitor(item);
    // The parked items still want the file. With B and C behind a cancelled A, B is queued, and
    // once it starts C waits behind it.
    loadEach(release(item));
}

void NorvLoader::onPriorityChange(const Event& event) {
    _queue.reprioritize(*event.targetAs<NorvLoadItem>());
}

/// Forgets a request wherever it is. If it was downloading, gives those parked behind it, which
/// are forgotten too.
NorvLoader::Items NorvLoader::release(NorvLoadItem& item) {
    item.removeEventListeners(this);
    _queue.remove(item);
    const auto download = _parked.find(item.url());
    if (download == _parked.end()) {
        return {};
    }
    // Having an entry but not being the download, the item was itself parked. Only it leaves; the
    // download and the others waiting go on.
    if (!_currentDownloads.removeItem(item)) {
        std::erase(download->second, refOf(&item));
        return {};
    }
    // The entry must be gone before these items reach `load` again, which would otherwise park
    // them behind a download that has ended.
    Items parked = std::move(_parked.extract(download).mapped());
    for (const Ref<NorvLoadItem>& waiting : parked) {
        waiting->removeEventListeners(this);
    }
    return parked;
}

void NorvLoader::loadEach(const Items& items) {
    for (const Ref<NorvLoadItem>& item : items) {
        load(item);
    }
    // Needed even for an empty list, since `release` may just have freed a place.
    processQueue();
}

} // namespace tavrenn
