#pragma once

#include "game/view/popup/GenericPopup.h"

namespace tavrenn {

class BaseScrollingTextSprite;

/// A window that all but fills the screen. It is laid out once, for a stage of 1280 x 720, and
/// scaled as a whole to any other, so that nothing in it is stretched or comes to overlap.
class LargePopup : public GenericPopup {
public:
    static constexpr double WIDTH = 1160;
    static constexpr double HEIGHT = 663;
    /// The colour of text on the parchment.
    static constexpr Rgb INK = 0x4A2F17;

    /// The scale at which a layout for 1280 x 720 just fits the stage.
    static double stageScale();

    /// Says why something cannot be done, in a message that rises from the middle of the window.
    /// It replaces the last one.
    void refuse(std::string_view reason, Rgb color);
    /// Whether it is sliding out, during which it can still be tapped.
    bool isLeaving() const;

    void dispose() override;

protected:
    LargePopup() : GenericPopup(WIDTH, HEIGHT) {}
    void reposition() override;

private:
    void dropRefusal();

    Weak<BaseScrollingTextSprite> _refusal;
};

/// The icon of a bar whose top left corner is at `origin`, placed in front of it.
Ref<DisplayObject> barIcon(std::string_view name, Point origin, double barHeight);

/// "Label: value" in the language's punctuation, whatever blanks the two texts bring along.
std::string labelAndValue(std::string_view label, std::string_view value);
/// The same for a label that is given by its key.
std::string labelled(std::string_view key, std::string_view value = {});

} // namespace tavrenn
