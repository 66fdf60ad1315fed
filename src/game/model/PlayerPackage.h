#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavrenn {

/// The items and skills that a player carries.
struct PlayerPackage {
    struct Entry {
        std::string id;
        int count = 0;
    };

    /// The count of the first entry with that id in one of the two lists, else 0.
    static int countOf(const std::vector<Entry>& list, std::string_view id);
    const Entry* getPackageItemById(std::string_view id) const;

    /// Takes some of an item, or all of it. An entry that runs out is removed.
    void removeItem(std::string_view id, std::optional<int> count = std::nullopt);
    void removeSkill(std::string_view id);

    std::vector<Entry> item;
    std::vector<Entry> skill;
};

} // namespace tavrenn
