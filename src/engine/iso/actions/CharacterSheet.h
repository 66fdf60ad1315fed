#pragma once

#include "engine/iso/Direction.h"
#include "engine/iso/entities/IsoCharacterActions.h"
#include "services/texture/TextureAtlas.h"

#include <span>

namespace tavrenn {

/// The frames of one kind of character, cut once and shared by all of that kind. Lists are filed
/// under key, action and drawn direction, as in "Worker_Attack_SW".
class CharacterSheet {
public:
    CharacterSheet(std::string key, const Xml& atlas, Ref<BitmapData> picture);

    /// The sheet that has been cut for a key, or null.
    static Ref<CharacterSheet> cached(std::string_view key);
    /// Cuts a sheet and keeps it for the rest of the run.
    static Ref<CharacterSheet> cut(const std::string& key, const Xml& atlas,
                                   Ref<BitmapData> picture);

    /// Null when the sheet has no such list. Costs no more than an array access.
    const Frames& frames(IsoCharacterActions action, Direction direction) const {
        return _index[static_cast<std::size_t>(action)][static_cast<std::size_t>(direction)];
    }
    Frames frames(std::string_view action, Direction direction) const;

    /// Files the lists of several actions, one after another, under the name of one.
    void combine(std::span<const std::string_view> actions, std::string_view combined,
                 Direction direction);

private:
    static constexpr std::size_t ACTIONS = static_cast<std::size_t>(IsoCharacterActions::NONE) + 1;
    static constexpr std::size_t DIRECTIONS = static_cast<std::size_t>(Direction::NONE) + 1;

    std::string frameKey(std::string_view action, Direction direction) const;
    void reindex(Direction direction);

    std::string _key;
    TextureAtlas::ByName<Frames> _lists;
    std::array<std::array<Frames, DIRECTIONS>, ACTIONS> _index;
};

} // namespace tavrenn
