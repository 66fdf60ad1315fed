/*
 * Paints the drawing first, so that children cover it, and unites the bounds of both.
 */
#include "platform/display/Sprite.h"

namespace tavrenn {

std::optional<Rect> Sprite::measure() const {
    const std::optional<Rect> drawn = _graphics.bounds();
    const std::optional<Rect> held = Container::measure();
    if (drawn && held) {
        return drawn->united(*held);
    }
    return drawn ? drawn : held;
}

void Sprite::paint(Painter& painter) {
    _graphics.paint(painter);
    Container::paint(painter);
}

std::optional<Rect> Sprite::plainRectangle() const {
    // With a child present, the drawing alone no longer describes the whole sprite.
    return numChildren() == 0 ? _graphics.plainRectangle() : std::nullopt;
}

} // namespace tavrenn
