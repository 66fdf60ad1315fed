#pragma once

namespace tavrenn {

/// Starts both music tracks, which then play until the application ends: the home track at half
/// volume, unless the player has the music off, and the battle track silently. The game changes
/// between them by their groups' volumes.
class StartGameBackgroundMusicCommand {
public:
    static constexpr double HOME_VOLUME = 0.5;

    void execute() const;
};

} // namespace tavrenn
