/*
 * Stands in front of the loader: it fills in a default priority, hands requests on and answers
 * symbol lookups from the loader's cache. The service has no other state, so `initialize` swaps
 * loader, cache and profiler together, and a reference from `cacheManager()` or
 * `bandwidthProfiler()` should not be kept across that call.
 */
#include "services/net/NorvLoadService.h"

#include "services/net/NorvBandwidthProfiler.h"
#include "services/net/NorvBatchLoadItem.h"
#include "services/net/NorvLoadItems.h"
#include "services/net/NorvLoader.h"

namespace tavrenn {
namespace {

template <class Request>
Ref<Request> withPriority(Ref<Request> request) {
    // 0 counts as "not chosen" and becomes 40, while 10 or -5 stays. This happens before the
    // loader listens for priority changes.
    if (request->priority() == 0) {
        request->setPriority(NorvLoadPriorities::NORMAL_PRIORITY);
    }
    return request;
}

} // namespace

void NorvLoadService::initialize(Ref<INorvCacheManager> cacheManager,
                                 Ref<NorvBandwidthProfiler> bandwidthProfiler) {
    _loader = make<NorvLoader>(cacheManager ? std::move(cacheManager)
                                            : std::make_shared<NorvCacheManager>(),
                               bandwidthProfiler ? std::move(bandwidthProfiler)
                                                 : std::make_shared<NorvBandwidthProfiler>());
}

void NorvLoadService::load(Ref<NorvLoadItem> item) {
    _loader->load(withPriority(std::move(item)));
}

void NorvLoadService::load(Ref<NorvBatchLoadItem> batch) {
    _loader->load(withPriority(std::move(batch)));
}

void NorvLoadService::precache(std::string url) {
    // No one listens to this item. The loader holds it until it ends and caches the picture on
    // completion; at priority 10 it waits behind ordinary requests at 40.
    load(make<NorvLoadImage>(std::move(url), NorvLoadPriorities::PRECACHE_PRIORITY));
}

ClassDefinition NorvLoadService::getClassDefinition(const std::string& name) const {
    return cacheManager().getClassDefinition(name);
}

bool NorvLoadService::hasClassDefinition(const std::string& name) const {
    return cacheManager().hasClassDefinition(name);
}

ClassDefinition NorvLoadService::getDomainClassDefinition(const std::string& url,
                                                          const std::string& name) const {
    // The URL must be the item's own, without the cache-buster, as the loader files libraries
    // under that.
    return cacheManager().getDomainClassDefinition(url, name);
}

bool NorvLoadService::hasDomainClassDefinition(const std::string& url,
                                               const std::string& name) const {
    return cacheManager().hasDomainClassDefinition(url, name);
}

INorvCacheManager& NorvLoadService::cacheManager() const {
    return _loader->cacheManager();
}

NorvBandwidthProfiler& NorvLoadService::bandwidthProfiler() const {
    return _loader->bandwidthProfiler();
}

std::string NorvLoadService::toString() const {
    return _loader->toString();
}

} // namespace tavrenn
