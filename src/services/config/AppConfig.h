#pragma once

#include "services/config/Config.h"

/// The three stores that the whole game reads. They are filled once at start-up; until then every
/// key reads as itself.
namespace tavrenn::AppConfig {

/// The environment: content URL templates and switches.
Config& env();

/// The game settings, by the keys of `GameConfigEnum`.
Config& game();

/// Every visible text, in the player's language.
Config& text();

} // namespace tavrenn::AppConfig
