/*
 * Turns the command line into launch options. `describe` ties each option to a field and to a
 * check, `parse` runs the parser over them, and the data folder is worked out last if none was
 * given. Bad input leaves as an exception derived from `std::runtime_error`, whether the parser or
 * `setSize` raises it.
 */
#include "app/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

namespace tavrenn {
namespace {

/// The windows need the smallest size, and the ground's picture covers no more than the largest.
constexpr int MIN_WIDTH = 960;
constexpr int MIN_HEIGHT = 600;
constexpr int MAX_WIDTH = 2240;
constexpr int MAX_HEIGHT = 1600;
// Counted in bytes, so an id outside ASCII reaches it with fewer characters.
constexpr std::size_t MAX_USER_LENGTH = 64;

/// 0 unless the whole text is a number.
int wholeNumber(std::string_view text) {
    // Stays 0 when there are no digits or the number overflows. Text such as "12a" stops the
    // conversion before the end and also gives 0. A minus sign is accepted, so callers must check
    // the range.
    int number = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

void setSize(LaunchOptions& options, std::string_view size) {
    const std::size_t cross = size.find('x');
    // Without an "x" this takes the whole text, and the height of 0 below makes the size fail.
    options.width = wholeNumber(size.substr(0, cross));
    options.height = cross == size.npos ? 0 : wholeNumber(size.substr(cross + 1));
    // The width must also be at least the height: 1280x720 passes, while 1000x1200 fails because
    // 1000 is less than 1200.
    if (options.width < std::max(MIN_WIDTH, options.height) || options.width > MAX_WIDTH ||
        options.height < MIN_HEIGHT || options.height > MAX_HEIGHT) {
        throw std::runtime_error(
            fmt::format("--size: expected a landscape size from {}x{} to {}x{}, not \"{}\"",
                        MIN_WIDTH, MIN_HEIGHT, MAX_WIDTH, MAX_HEIGHT, size));
    }
}

std::string checkUser(const std::string& user) {
    // The parser takes an empty string from a check as approval and any other text as the error
    // message.
    return user.empty() || user.size() > MAX_USER_LENGTH
               ? fmt::format("expected an id of 1 to {} characters", MAX_USER_LENGTH)
               : "";
}

std::string checkFolder(const std::string& folder) {
    return folder.empty() ? "expected a folder" : "";
}

std::string checkUrl(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://")
               ? ""
               : "expected a URL that starts with http:// or https://";
}

std::string defaultDataDir() {
    // A relative path is ignored here, as is an empty one, and the choice falls to HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return std::string(data) + "/tavrenn";
    }
    // An empty HOME would otherwise put the folder at the root of the file system.
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/tavrenn";
    }
    throw std::runtime_error("HOME is not set: name a folder for saved data with --data-dir");
}

void describe(CLI::App& app, LaunchOptions& options) {
    app.set_version_flag("--version", TAVRENN_VERSION);
    // The function runs during parsing and writes through a reference, so `options` must outlive
    // the parse.
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& size) { setSize(options, size); },
           "The size of the game's screen (default: 1280x720)")
        ->type_name("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Scale that screen to fill the display");
    app.add_option("--language", options.language, "The language (default: the locale's)")
        ->type_name("CODE")
        ->check(CLI::IsMember({"en", "zh_CN", "zh_TW"}));
    app.add_option("--user", options.user, "Play as this user (default: an id made once and kept)")
        ->type_name("ID")
        ->check(checkUser);
    app.add_option("--data-dir", options.dataDir,
                   "Where data is saved (default: $XDG_DATA_HOME/tavrenn)")
        ->type_name("DIR")
        ->check(checkFolder);
    app.add_option("--gateway", options.gateway,
                   "Play on this server in place of the built-in one. Needs its "
                   "TAVRENN_SIGNING_KEY and TAVRENN_LOG_SALT in the environment")
        ->type_name("URL")
        ->check(checkUrl);
}

} // namespace

std::optional<LaunchOptions> LaunchOptions::parse(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    CLI::App app("Tavrenn: build a base, train an army and raid your rivals.", "tavrenn");
    describe(app, options);
    try {
        // The parser takes its arguments from the back.
        app.parse(std::vector(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too, and this call prints their text.
        // Real parse errors are not caught here and go on to the caller.
        app.exit(request);
        return std::nullopt;
    }
    // Left until after parsing because `defaultDataDir` throws without HOME, which must not stop
    // `--help` or an explicit `--data-dir`.
    if (options.dataDir.empty()) {
        options.dataDir = defaultDataDir();
    }
    return options;
}

} // namespace tavrenn
