#pragma once

#include "platform/display/Effects.h"
#include "platform/display/Geometry.h"

namespace tavrenn {

struct Pixels;

/// Factors from 0 to 1 on the channels of what is drawn.
struct Tint {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;

    bool operator==(const Tint&) const = default;
};

/// The unit of drawing: a rectangle of a sheet, or of plain colour, somewhere on the target.
/// A frame is a list of these, valid until the display tree next changes.
struct Quad {
    /// Null for plain colour.
    Pixels* sheet = nullptr;
    Rect source;
    /// Takes (0, 0) to (source.width, source.height) onto the target.
    Matrix matrix;
    Tint tint;
    Rect clip;
    BlendMode blend = BlendMode::Normal;
    bool smooth = true;

    Rect bounds() const { return matrix.mapRect({0, 0, source.width, source.height}); }
    bool operator==(const Quad&) const = default;
};

using Quads = std::vector<Quad>;

} // namespace tavrenn
