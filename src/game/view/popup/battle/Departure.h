#pragma once

/// What the battle windows do when they take the player away from home, and back.

namespace tavrenn {

/// Hides the action bar and drops a purchase that still waits for its place.
void putAwayHomeTools();

enum class Music { Home, Battle };

/// Both tracks always play. This makes one of them heard, unless the player has music off.
void switchMusic(Music track);

} // namespace tavrenn
