/*
 * Cuts a character's atlas into named frame lists and keeps the finished sheets in one cache by
 * key. The lists by name are the source; a second table, by action and direction, refers to the
 * basic ones for quick access and must be refreshed whenever a list is replaced, which combine
 * does itself.
 */
#include "engine/iso/actions/CharacterSheet.h"

#include "platform/core/Scope.h"

#include <fmt/core.h>

namespace tavrenn {

namespace {

/// This unit takes a run-up: two walking cycles come before the frames of each attack.
constexpr std::string_view RUN_UP_KEY = "Pet_6";
constexpr std::array<std::string_view, 3> RUN_UP_ATTACK{"Move", "Move", "Attack"};

struct SheetCache {
    TextureAtlas::ByName<Ref<CharacterSheet>> sheets;
};

} // namespace

CharacterSheet::CharacterSheet(std::string key, const Xml& atlas, Ref<BitmapData> picture)
    : _key(std::move(key)),
      _lists(TextureAtlas(atlas, std::move(picture))
                 .frames(TextureAtlas::NameRule::DropSuffix, TextureAtlas::MissingSize::Trimmed)) {
    for (const Direction direction : DRAWN_DIRECTIONS) {
        if (_key == RUN_UP_KEY) {
            combine(RUN_UP_ATTACK, "Attack", direction);
        } else {
            reindex(direction);
        }
    }
}

// Looks up without adding, so asking for an unknown key leaves no empty entry behind.
Ref<CharacterSheet> CharacterSheet::cached(std::string_view key) {
    const auto& sheets = single<SheetCache>().sheets;
    const auto found = sheets.find(key);
    return found == sheets.end() ? nullptr : found->second;
}

Ref<CharacterSheet> CharacterSheet::cut(const std::string& key, const Xml& atlas,
                                        Ref<BitmapData> picture) {
    return single<SheetCache>().sheets[key] =
               std::make_shared<CharacterSheet>(key, atlas, std::move(picture));
}

std::string CharacterSheet::frameKey(std::string_view action, Direction direction) const {
    return fmt::format("{}_{}_{}", _key, action, directionName(direction));
}

Frames CharacterSheet::frames(std::string_view action, Direction direction) const {
    const auto found = _lists.find(frameKey(action, direction));
    return found == _lists.end() ? nullptr : found->second;
}

// The sources are read before the result is filed, so the combined name may be one of them: 8 Move
// frames taken twice and 6 Attack frames make an Attack of 22. A second such call would start from
// those 22 and give 38. Missing lists are skipped; if none is found, an empty list is filed, not
// null.
void CharacterSheet::combine(std::span<const std::string_view> actions, std::string_view combined,
                             Direction direction) {
    auto joined = std::make_shared<std::vector<TextureStructure>>();
    for (const std::string_view action : actions) {
        if (const Frames part = frames(action, direction)) {
            joined->insert(joined->end(), part->begin(), part->end());
        }
    }
    _lists[frameKey(combined, direction)] = std::move(joined);
    reindex(direction);
}

void CharacterSheet::reindex(Direction direction) {
    for (const IsoCharacterActions action : BASIC_ACTIONS) {
        _index[static_cast<std::size_t>(action)][static_cast<std::size_t>(direction)] =
            frames(actionName(action), direction);
    }
}

} // namespace tavrenn
