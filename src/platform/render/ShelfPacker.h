#pragma once

#include "platform/display/Geometry.h"

#include <vector>

namespace tavrenn {

/// Finds room for rectangles on a page, in rows of about equal height. Room is never given back.
class ShelfPacker {
public:
    ShelfPacker(int width, int height) : _width(width), _height(height) {}

    /// The top left corner of a free place of that size; nothing when there is none.
    std::optional<Point> place(int width, int height);
    void clear() { _shelves.clear(); }

private:
    struct Shelf {
        int top;
        int height;
        int filled = 0;
    };

    int _width;
    int _height;
    std::vector<Shelf> _shelves;
};

} // namespace tavrenn
