#pragma once

/// The home track and the battle track both play all the time, and one of them is heard.

namespace tavrenn {

/// Stays silent when the player has the music off.
void startBattleMusic();
/// Does nothing unless the battle track is the one that is heard.
void endBattleMusic();

} // namespace tavrenn
