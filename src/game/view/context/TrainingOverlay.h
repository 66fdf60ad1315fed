#pragma once

#include "platform/display/Sprite.h"

namespace tavrenn {

class Image;
class StandaloneProgressBar;
class TextField;
struct Pet;

/// What shows over a barrack: the troop in training with its progress and the time left, or the
/// hint to train. It stands on its origin, and the barrack's view passes its model's calls on.
class TrainingOverlay : public Sprite {
public:
    void showBar(const Pet& pet);
    void updateBar(double millisLeft, double progress);
    void setBarVisible(bool visible);
    void removeBar();

    void setHintVisible(bool visible);

protected:
    void init() override { setInteractive(false); }

private:
    void buildBar();

    /// Made on first use, and kept between units.
    Ref<Sprite> _row;
    Ref<Image> _icon;
    Ref<StandaloneProgressBar> _bar;
    Ref<TextField> _timeLeft;
    Ref<TextField> _hint;
};

} // namespace tavrenn
