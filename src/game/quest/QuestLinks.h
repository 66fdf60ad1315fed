#pragma once

namespace tavrenn {

/// Lets the commands, the error dialogs and the loot spawner reach the quests, the tutorial, the
/// timed events and the loot icons. It starts none of them.
void connectQuestLinks();

} // namespace tavrenn
