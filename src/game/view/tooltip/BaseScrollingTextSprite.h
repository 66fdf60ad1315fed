#pragma once

#include "platform/display/Sprite.h"
#include "services/utils/IDisposable.h"

namespace tavrenn {

class TextField;
class VBox;

/// A floating message: lines that drift to a height while they fade, and then remove themselves.
/// Its position is the bottom centre of the block. It takes no pointer input.
class BaseScrollingTextSprite : public Sprite, public IDisposable {
public:
    virtual Ref<TextField> addLine(std::string_view text, double size, Rgb color);
    /// `toY` is where the block's top ends up, not a distance.
    virtual void showAndDestroy(double seconds = 3.75, double delay = 0, double toY = -50);
    /// Sends `Event::CLOSE` and leaves the parent.
    void dispose() override;

protected:
    void init() override;

    /// Holds the lines, and is what moves.
    Ref<VBox> _vbox;
};

/// The usual way to refuse: one large line, no wider than the stage, that waits a second at that
/// point of `parent` and then rises and fades.
Ref<BaseScrollingTextSprite> showRisingMessage(Container& parent, Point at, std::string_view text,
                                               Rgb color);

} // namespace tavrenn
