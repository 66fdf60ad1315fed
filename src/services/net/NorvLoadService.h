#pragma once

#include "platform/core/Scope.h"
#include "services/net/NorvCacheManager.h"

namespace tavrenn {

class NorvBandwidthProfiler;
class NorvBatchLoadItem;
class NorvLoader;
class NorvLoadItem;

/// The one way in which art, data and music are downloaded.
///
///     _item = make<NorvLoadXML>(url, NorvLoadPriorities::CHARACTER_PRIORITY);
///     _item->addEventListener(NorvLoadEvent::LOAD_COMPLETE, this, &Sheet::onAtlas);
///     NorvLoadService::getInstance().load(_item);
class NorvLoadService {
public:
    explicit NorvLoadService(SingleKey) { initialize(); }
    static NorvLoadService& getInstance() { return single<NorvLoadService>(); }

    /// Begins again with a new loader, dropping what the old one held. What is null is replaced by
    /// a new `NorvCacheManager` or profiler.
    void initialize(Ref<INorvCacheManager> cacheManager = nullptr,
                    Ref<NorvBandwidthProfiler> bandwidthProfiler = nullptr);

    /// A priority of 0 becomes `NORMAL_PRIORITY`. The service keeps the request until it ends.
    void load(Ref<NorvLoadItem> item);
    void load(Ref<NorvBatchLoadItem> batch);

    /// Downloads a picture into the cache.
    void precache(std::string url);

    ClassDefinition getClassDefinition(const std::string& name) const;
    bool hasClassDefinition(const std::string& name) const;
    ClassDefinition getDomainClassDefinition(const std::string& url, const std::string& name) const;
    bool hasDomainClassDefinition(const std::string& url, const std::string& name) const;

    INorvCacheManager& cacheManager() const;
    NorvBandwidthProfiler& bandwidthProfiler() const;
    std::string toString() const;

private:
    Ref<NorvLoader> _loader;
};

} // namespace tavrenn
