/*
 * Finds and uses up what a player carries, by id. Each search stops at the first match, so a
 * duplicate entry is not added to the count.
 */
#include "game/model/PlayerPackage.h"

#include <algorithm>

namespace tavrenn {

int PlayerPackage::getPlayerPackageById(std::string_view id, Kind kind) const {
    const std::vector<Entry>& list = kind == Kind::Item ? item : skill;
    const auto entry = std::ranges::find(list, id, &Entry::id);
    return entry == list.end() ? 0 : entry->count;
}

// The pointer leads into the `item` vector, so adding or removing items can leave it dangling.
const PlayerPackage::Entry* PlayerPackage::getPackageItemById(std::string_view id) const {
    const auto entry = std::ranges::find(item, id, &Entry::id);
    return entry == item.end() ? nullptr : &*entry;
}

void PlayerPackage::removePlayerPackageItem(std::string_view id, std::optional<int> count) {
    const auto entry = std::ranges::find(item, id, &Entry::id);
    if (entry == item.end()) {
        return;
    }
    // Without a count the whole entry is taken. From 5, taking 3 leaves 2, and taking 7 gives -2,
    // which removes the entry.
    entry->count -= count.value_or(entry->count);
    if (entry->count <= 0) {
        item.erase(entry);
    }
}

void PlayerPackage::removePlayerPackageSkill(std::string_view id) {
    if (const auto entry = std::ranges::find(skill, id, &Entry::id); entry != skill.end()) {
        skill.erase(entry);
    }
}

} // namespace tavrenn
