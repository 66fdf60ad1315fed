#pragma once

#include "bench/Samples.h"
#include "platform/core/Callback.h"
#include "platform/core/Scope.h"
#include "platform/render/Window.h"
#include "platform/value/Value.h"

namespace tavrenn::bench {

struct Settings {
    /// Only enough frames to see that the scene works.
    bool isQuick = false;
    /// Where each scene leaves a picture of its last frame; nowhere when empty.
    std::string pictureDir;
};

/// Throws unless a scene shows what it claims to, so that no figure comes from an empty screen.
void require(bool holds, std::string_view claim);

/// A real window whose frames are run back to back, and timed. The game's clock is virtual and its
/// chance is seeded, so every machine draws the same frames.
class Rig {
public:
    /// What is done before a frame's step, as input would be. It gets the frame's number.
    using Script = std::function<void(int frame)>;

    explicit Rig(Settings settings);

    /// Runs and draws one frame.
    void frame(const Callback& input = {});
    /// Runs frames until the goal is reached, and fails if that takes a minute of the game's time.
    void runUntil(std::string_view goal, const std::function<bool()>& isReached);
    /// Returns the milliseconds of the slowest frame that the function ran.
    double slowestFrameOf(const Callback& run);
    /// Runs a scene and returns its line of figures.
    Value measure(const std::string& scene, const Script& script = {});

    /// Does work that is not the client's, and keeps it out of the frame's time.
    void offTheClock(const Callback& work);

    /// The first for a quick run, and the second otherwise.
    int countOf(int quick, int full) const { return _settings.isQuick ? quick : full; }

private:
    /// A renderer that draws the wrong thing may well be fast.
    void checkPicture(const std::string& scene);

    Settings _settings;
    Scope _scope;
    Window _window;

    /// Milliseconds: of the last frame, of the part of it before drawing, and of the slowest.
    double _frameTime = 0;
    double _updateTime = 0;
    double _slowest = 0;
    double _excluded = 0;
};

} // namespace tavrenn::bench
