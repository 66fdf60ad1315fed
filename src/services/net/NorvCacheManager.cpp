/*
 * Keeps downloaded payloads and animation libraries by key, and turns symbol names into factories
 * for clips. The two sorts live in separate maps, so removing a payload leaves its library in
 * place. A lookup by key and name searches one library; a lookup by name alone goes through the
 * shared list in `ApplicationDomain` and not through this cache's own maps.
 */
#include "services/net/NorvCacheManager.h"

#include "platform/clip/ClipLibrary.h"
#include "platform/core/Scope.h"
#include "platform/display/BitmapData.h"

#include <algorithm>

namespace tavrenn {
namespace {

ClassDefinition definitionIn(const Ref<ClipLibrary>& library, const std::string& name) {
    if (!library || !library->hasSymbol(name)) {
        return {};
    }
    // The closure holds a reference of its own, so a definition still works after the cache has
    // dropped the library.
    return [library, name] { return library->instantiate(name); };
}

LoadPayload copyOf(const LoadPayload& payload) {
    if (const auto* picture = std::get_if<Ref<BitmapData>>(&payload); picture && *picture) {
        return (*picture)->region((*picture)->rect());
    }
    return payload;
}

} // namespace

ApplicationDomain& ApplicationDomain::instance() {
    return single<ApplicationDomain>();
}

void ApplicationDomain::add(const std::string& url, Ref<ClipLibrary> library) {
    if (std::none_of(_libraries.begin(), _libraries.end(),
                     [&](const auto& known) { return known.first == url; })) {
        // Appending keeps the order of arrival, by which `getDefinition` settles equal names.
        _libraries.emplace_back(url, std::move(library));
    }
}

ClassDefinition ApplicationDomain::getDefinition(const std::string& name) const {
    for (const auto& [url, library] : _libraries) {
        if (auto definition = definitionIn(library, name)) {
            return definition;
        }
    }
    return {};
}

ClassDefinition INorvCacheManager::getDomainClassDefinition(const std::string& key,
                                                            const std::string& name) const {
    return definitionIn(getDomain(key), name);
}

void NorvCacheManager::add(const std::string& key, const LoadPayload& value) {
    if (!key.empty() && hasPayload(value)) {
        // A second payload under one key replaces the first but is counted again: two additions
        // for one URL leave one entry and a `size()` of 2. An empty key or payload changes
        // neither.
        _entries[key] = copyOf(value);
        ++_additions;
    }
}

LoadPayload NorvCacheManager::get(const std::string& key, bool copy) const {
    const auto entry = _entries.find(key);
    if (entry == _entries.end()) {
        return {};
    }
    return copy ? copyOf(entry->second) : entry->second;
}

void NorvCacheManager::addDomain(const std::string& key, Ref<ClipLibrary> domain) {
    _domains[key] = std::move(domain);
}

Ref<ClipLibrary> NorvCacheManager::getDomain(const std::string& key) const {
    const auto found = _domains.find(key);
    return found == _domains.end() ? nullptr : found->second;
}

ClassDefinition NorvCacheManager::getClassDefinition(const std::string& name) const {
    return ApplicationDomain::instance().getDefinition(name);
}

} // namespace tavrenn
