#pragma once

#include "sound/Sound.h"

#include <string>
#include <vector>

namespace tavrenn::content {

struct Effect {
    std::string name;
    Sound sound;
};

/// Every sound effect of the game, brought to a common loudness.
std::vector<Effect> composeEffects();

} // namespace tavrenn::content
