#pragma once

#include "game/model/catalogue/AbstractGameObject.h"

namespace tavrenn {

/// The catalogue's record of a standing goal with several levels.
struct Achievement : AbstractNamedGameObject {
    bool setProperty(std::string_view key, const Value& value) override;

    /// How many levels pay a reward.
    int maxLevel = 0;
    /// The progress at which each level is reached.
    rules::LevelList needPoint;
    /// The experience and the gems that claiming each level pays.
    rules::LevelList experience;
    rules::LevelList pointReward;
    /// Empty, or "building_" and an item id: the progress is then that building's highest level.
    std::string questType;
};

} // namespace tavrenn
