#pragma once

#include "platform/display/Sprite.h"

#include <string>

namespace tavrenn {

class MovieClip;

/// The picture that hides the game while it loads. Its bar runs most of the way in a fixed time
/// and the rest once the game is ready; then the cover takes itself off the screen.
class StartCover : public Sprite {
public:
    StartCover(Rect area, std::string language, std::string version);

    /// Runs the bar from its start.
    void restart();
    /// The game is ready. That holds for every later showing too.
    void markLoaded();

private:
    void init() override;
    void addPicture();
    void onBarRested();
    void finishBar();

    Rect _area;
    std::string _language;
    std::string _version;
    Ref<MovieClip> _bar;
    bool _isLoaded = false;
    bool _isBarResting = false;
};

} // namespace tavrenn
