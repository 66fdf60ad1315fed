#pragma once

#include "game/GameShell.h"

namespace tavrenn {

/// An entry object that silences the music while the application is in the background.
class AdGameShell : public GameShell {
protected:
    void init() override;
};

} // namespace tavrenn
