#pragma once

#include "platform/core/Object.h"

#include <algorithm>
#include <vector>

namespace tavrenn {

/// A short list in order of addition that holds one item for each `id()`.
template <class Item>
class LookupArray {
public:
    /// Takes the place of an item of the same id, if there is one.
    void addItem(Ref<Item> item) {
        const auto same = std::find(_items.begin(), _items.end(), get(item->id()));
        (same == _items.end() ? _items.emplace_back() : *same) = std::move(item);
    }

    /// Returns whether the item was there.
    bool removeItem(const Item& item) {
        return std::erase_if(_items, [&](const Ref<Item>& held) { return held.get() == &item; }) >
               0;
    }

    Ref<Item> get(unsigned id) const {
        const auto found = std::find_if(_items.begin(), _items.end(),
                                        [id](const Ref<Item>& item) { return item->id() == id; });
        return found == _items.end() ? nullptr : *found;
    }

    const std::vector<Ref<Item>>& getAll() const { return _items; }
    void setItems(std::vector<Ref<Item>> items) { _items = std::move(items); }
    void clearAll() { _items.clear(); }
    std::size_t size() const { return _items.size(); }

private:
    std::vector<Ref<Item>> _items;
};

} // namespace tavrenn
