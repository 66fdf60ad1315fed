#pragma once

#include "platform/core/Object.h"
#include "services/ds/ICollection.h"

#include <string>
#include <vector>

namespace tavrenn {

class NorvEmbeddedSound;

/// Sounds that share one volume.
class NorvSoundGroup : public ICollection {
public:
    explicit NorvSoundGroup(std::string id) : _id(std::move(id)) {}

    const std::string& id() const { return _id; }

    double volume() const { return _volume; }
    /// Effects take it at once; music fades to it.
    void setVolume(double volume);

    void add(Ref<NorvEmbeddedSound> item) { _items.push_back(std::move(item)); }
    /// Returns whether the item was there.
    bool remove(const NorvEmbeddedSound& item);
    bool contains(const NorvEmbeddedSound& item) const;
    std::size_t size() const override { return _items.size(); }
    void clear() override { _items.clear(); }

private:
    using Items = std::vector<Ref<NorvEmbeddedSound>>;

    Items::const_iterator find(const NorvEmbeddedSound& item) const;

    std::string _id;
    double _volume = 1;
    Items _items;
};

} // namespace tavrenn
