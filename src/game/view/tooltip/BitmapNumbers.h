#pragma once

#include "game/util/text/BitmapTextFactory.h"
#include "game/view/tooltip/BaseScrollingTextSprite.h"

namespace tavrenn {

/// A floating amount such as "+25", in drawn digits.
class BitmapNumberScrollingTextSprite : public BaseScrollingTextSprite {
public:
    void addBitmapTextString(std::string_view text, std::string_view type);
    /// Takes no lines of font text.
    Ref<TextField> addLine(std::string_view, double, Rgb) override { return nullptr; }
    /// Grows and rises, and is gone after three quarters of the time. There is no delay.
    void showAndDestroy(double seconds = 3.75, double delay = 0, double toY = -50) override;
};

/// The big 3, 2 or 1 of a countdown, which drops from the top of the stage and is squashed.
class BitmapNumberCutDownTip : public BaseScrollingTextSprite {
public:
    /// Throws for any text but "1", "2" and "3".
    void addBitmapTextString(std::string_view text);
    /// Gone after three quarters of the time. Only the time counts.
    void showAndDestroy(double seconds = 3.75, double delay = 0, double toY = -50) override;
};

} // namespace tavrenn
