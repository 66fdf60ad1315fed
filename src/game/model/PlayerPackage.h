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

    enum class Kind { Item, Skill };

    /// The count of the first entry of that kind with that id, else 0.
    int getPlayerPackageById(std::string_view id, Kind kind) const;
    const Entry* getPackageItemById(std::string_view id) const;

    /// Takes some of an item, or all of it. An entry that runs out is removed.
    void removePlayerPackageItem(std::string_view id, std::optional<int> count = std::nullopt);
    void removePlayerPackageSkill(std::string_view id);

    std::vector<Entry> item;
    std::vector<Entry> skill;
};

} // namespace tavrenn
