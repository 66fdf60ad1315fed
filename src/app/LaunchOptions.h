#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavrenn {

/// What the command line asks for.
struct LaunchOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// When empty, the machine's language and the user id kept in the data folder.
    std::string language;
    std::string user;
    std::string dataDir;
    /// When empty, the game runs a gateway of its own.
    std::string gateway;

    /// Nothing when the arguments only ask for the help or the version, which is then printed.
    /// Throws `std::runtime_error`, with one line for the user, for a bad argument.
    static std::optional<LaunchOptions> parse(const std::vector<std::string>& arguments);
};

} // namespace tavrenn
