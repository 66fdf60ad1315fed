#pragma once

namespace tavrenn {

/// Lets the models, the proxy and the commands raise their dialogs and messages. Once, at start-up,
/// when the layers are on the stage and the texts are read.
void connectGameDialogs();

/// Whether every harvest has had its reply. If not, a dialog tells the player.
bool checkHarvestsAnswered();

} // namespace tavrenn
