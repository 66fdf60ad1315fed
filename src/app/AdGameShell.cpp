/*
 * Mutes the music when the stage is deactivated and resumes it when the stage is activated again.
 */
#include "app/AdGameShell.h"

#include "game/Game.h"
#include "platform/display/Stage.h"

namespace tavrenn {

void AdGameShell::init() {
    GameShell::init();
    Stage& stage = Stage::instance();
    stage.addEventListener(Stage::DEACTIVATE, this, [] { Game::muteMusic(); });
    stage.addEventListener(Stage::ACTIVATE, this, [] { Game::resumeMusic(); });
}

} // namespace tavrenn
