#pragma once

#include "platform/display/Geometry.h"

namespace tavrenn {

/// One frame of an atlas as a rectangle on its sheet. It holds no pixels.
struct FreameRect {
    /// The trimmed rectangle on the sheet.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// The trimmed pixels sit at (-frameX, -frameY) in the untrimmed frame.
    int frameX = 0;
    int frameY = 0;
    /// The untrimmed size; 0 when the atlas gives none.
    int frameWidth = 0;
    int frameHeight = 0;
    /// Where the whole picture is shown.
    int offx = 0;
    int offy = 0;

    Rect toRetange() const { return {1.0 * x, 1.0 * y, 1.0 * width, 1.0 * height}; }
    int untrimmedWidth() const { return frameWidth > 0 ? frameWidth : width; }
    int untrimmedHeight() const { return frameHeight > 0 ? frameHeight : height; }
};

} // namespace tavrenn
