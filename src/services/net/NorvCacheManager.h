#pragma once

#include "services/ds/ICollection.h"
#include "services/net/LoadPayload.h"

#include <functional>
#include <unordered_map>

namespace tavrenn {

class MovieClip;

/// Makes instances of one symbol of an animation library. Empty when there is no such symbol.
using ClassDefinition = std::function<Ref<MovieClip>()>;

/// The libraries whose symbols are found by name alone. Of two with one name the earlier wins.
class ApplicationDomain {
public:
    static ApplicationDomain& instance();

    /// A URL that was added before keeps its first library.
    void add(const std::string& url, Ref<ClipLibrary> library);
    ClassDefinition getDefinition(const std::string& name) const;

private:
    std::vector<std::pair<std::string, Ref<ClipLibrary>>> _libraries;
};

/// Where the loader keeps what it has downloaded, by URL.
class INorvCacheManager : public ICollection {
public:
    virtual void add(const std::string& key, const LoadPayload& value) = 0;
    /// No payload when the key is absent. Without `copy`, a picture is the stored one itself.
    virtual LoadPayload get(const std::string& key, bool copy = true) const = 0;
    virtual bool containsKey(const std::string& key) const = 0;
    virtual void remove(const std::string& key) = 0;

    /// The library downloaded from a URL. It stays when the entry is removed.
    virtual void addDomain(const std::string& key, Ref<ClipLibrary> domain) = 0;
    virtual Ref<ClipLibrary> getDomain(const std::string& key) const = 0;

    virtual ClassDefinition getClassDefinition(const std::string& name) const = 0;
    ClassDefinition getDomainClassDefinition(const std::string& key, const std::string& name) const;

    bool hasClassDefinition(const std::string& name) const {
        return getClassDefinition(name) != nullptr;
    }
    bool hasDomainClassDefinition(const std::string& key, const std::string& name) const {
        return getDomainClassDefinition(key, name) != nullptr;
    }
};

/// Keeps every payload until it is removed. Texts and XML trees go in and come out as copies.
/// Every holder of a picture has a view of its own on the same pixels, so `clone` one before
/// drawing on it. Sounds and libraries are shared.
class NorvCacheManager : public INorvCacheManager {
public:
    void add(const std::string& key, const LoadPayload& value) override;
    LoadPayload get(const std::string& key, bool copy = true) const override;
    bool containsKey(const std::string& key) const override { return _entries.contains(key); }
    void remove(const std::string& key) override { _entries.erase(key); }
    void clear() override { _entries.clear(); }
    /// How many additions there have been, whatever has become of them.
    std::size_t size() const override { return _additions; }

    void addDomain(const std::string& key, Ref<ClipLibrary> domain) override;
    Ref<ClipLibrary> getDomain(const std::string& key) const override;
    ClassDefinition getClassDefinition(const std::string& name) const override;

private:
    std::unordered_map<std::string, LoadPayload> _entries;
    std::unordered_map<std::string, Ref<ClipLibrary>> _domains;
    std::size_t _additions = 0;
};

/// A cache that stores nothing.
class NoNorvManager : public INorvCacheManager {
public:
    void add(const std::string&, const LoadPayload&) override {}
    LoadPayload get(const std::string&, bool = true) const override { return {}; }
    bool containsKey(const std::string&) const override { return false; }
    void remove(const std::string&) override {}
    void clear() override {}
    std::size_t size() const override { return 0; }

    void addDomain(const std::string&, Ref<ClipLibrary>) override {}
    Ref<ClipLibrary> getDomain(const std::string&) const override { return nullptr; }
    ClassDefinition getClassDefinition(const std::string&) const override { return {}; }
};

} // namespace tavrenn
