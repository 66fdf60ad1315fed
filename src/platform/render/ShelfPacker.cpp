/*
 * Places rectangles by filling shelves from left to right and opening a new shelf below the last
 * when none suits.
 */
#include "platform/render/ShelfPacker.h"

#include <utility>

namespace tavrenn {
namespace {

/// Shelves come in multiples of this, so that rectangles of nearly one height share them.
constexpr int HEIGHT_STEP = 8;

} // namespace

std::optional<Point> ShelfPacker::place(int width, int height) {
    const int shelfHeight = (height + HEIGHT_STEP - 1) / HEIGHT_STEP * HEIGHT_STEP;
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        // Height 13 rounds up to 16, so shelves from 13 to 24 high suit and the lowest wins. The
        // upper limit keeps low rectangles from wasting tall shelves.
        const bool suits = shelf.height >= height && shelf.height <= shelfHeight * 3 / 2;
        if (suits && shelf.filled + width <= _width && (!best || shelf.height < best->height)) {
            best = &shelf;
        }
    }
    if (!best) {
        const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
        if (width > _width || top + shelfHeight > _height) {
            return std::nullopt;
        }
        best = &_shelves.emplace_back(Shelf{top, shelfHeight});
    }
    const int left = std::exchange(best->filled, best->filled + width);
    return Point{static_cast<double>(left), static_cast<double>(best->top)};
}

} // namespace tavrenn
