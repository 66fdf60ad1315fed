#pragma once

#include "platform/value/Xml.h"
#include "services/proxy/GameSession.h"

#include <string>

namespace tavrenn {

/// The start-up settings: those of the session, and where the four start-up files are.
struct LaunchVars : SessionSettings {
    std::string config_url;
    std::string game_text_url;
    std::string game_props_url;
    /// Under `cdnUrl`.
    std::string game_database_url;
};

/// Everything that the entry object has gathered when it starts the game.
struct StartupRecord {
    LaunchVars launchVars;
    /// The game settings, the localized texts and the environment, as `key=value` lines.
    std::string gameProps;
    std::string gameText;
    std::string configData;
    Xml database;
    std::string paymentChanel;
};

} // namespace tavrenn
