#pragma once

/// The home track and the battle track both play all the time, and one of them is heard.

namespace tavrenn {

/// Stays silent when the player has the music off.
void startBattleMusic();
/// Does nothing unless the battle track has been started.
void endBattleMusic();
/// Brings back the track that was heard before both were muted.
void resumeCurrentMusic();

} // namespace tavrenn
