#pragma once

namespace tavrenn {

struct LaunchOptions;

/// Plays the game in a window until it is closed. Throws `std::runtime_error`, with a line for the
/// user, when it cannot start: no display, an unusable data folder, a damaged save.
void runApplication(const LaunchOptions& options);

} // namespace tavrenn
