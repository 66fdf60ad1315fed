#pragma once

#include "sound/Sound.h"

namespace tavrenn::content {

/// Two channels of equal length whose end runs on into their beginning.
struct Track {
    Sound left;
    Sound right;
};

/// A stroll in G major, for flute, harp and marimba.
Track composeHomeMusic();
/// A march in D minor, for horns, strings and drums.
Track composeBattleMusic();

} // namespace tavrenn::content
