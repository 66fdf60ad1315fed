#pragma once

#include "platform/core/Object.h"
#include "services/ds/ICollection.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace tavrenn {

/// Items by their `priority()`: strictly the highest first, and equals in order of arrival.
template <class Item>
class PriorityQueue : public ICollection {
public:
    /// Gives the new size. An item that is queued already goes to the back of its priority.
    std::size_t enqueue(Ref<Item> item) {
        remove(*item);
        place(std::move(item), _arrivals++);
        return size();
    }

    /// Null when the queue is empty.
    Ref<Item> front() const { return isEmpty() ? nullptr : _items.begin()->second; }

    Ref<Item> dequeue() {
        Ref<Item> item = front();
        if (item) {
            remove(*item);
        }
        return item;
    }

    /// Moves an item whose priority has changed to its new place. False when it is not queued.
    bool reprioritize(Item& item) {
        const auto found = _ranks.find(&item);
        if (found == _ranks.end()) {
            return false;
        }
        const Rank rank = found->second;
        place(std::move(_items.extract(rank).mapped()), rank.arrival);
        return true;
    }

    bool remove(const Item& item) {
        const auto rank = _ranks.extract(&item);
        return rank && _items.erase(rank.mapped()) > 0;
    }

    bool contains(const Item& item) const { return _ranks.contains(&item); }
    std::size_t size() const override { return _items.size(); }

    void clear() override {
        _ranks.clear();
        _items.clear();
    }

    /// The items in the order in which they would leave.
    std::vector<Ref<Item>> toArray() const {
        std::vector<Ref<Item>> items;
        for (const auto& [rank, item] : _items) {
            items.push_back(item);
        }
        return items;
    }

    std::string toString() const { return "[PriorityQueue, size=" + std::to_string(size()) + "]"; }

private:
    struct Rank {
        int priority;
        std::uint64_t arrival;

        bool operator<(const Rank& other) const {
            return priority != other.priority ? priority > other.priority : arrival < other.arrival;
        }
    };

    void place(Ref<Item> item, std::uint64_t arrival) {
        const Rank rank{item->priority(), arrival};
        _ranks[item.get()] = rank;
        _items.emplace(rank, std::move(item));
    }

    std::map<Rank, Ref<Item>> _items;
    std::unordered_map<const Item*, Rank> _ranks;
    std::uint64_t _arrivals = 0;
};

} // namespace tavrenn
