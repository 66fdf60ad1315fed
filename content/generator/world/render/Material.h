#pragma once

#include "common/Palette.h"
#include "world/render/Geometry.h"

namespace tavrenn::content {

enum class Pattern { Plain, Bricks, Paving, Planks, Shingles, Thatch, Plates, Stripes, Mottled };

enum class Finish { Matte, Glossy, Metal, Glowing };

/// What a surface is made of. A bare colour converts to a plain matte material.
struct Material {
    Color color;
    Pattern pattern;
    Finish finish;

    constexpr Material(Color base, Pattern texture = Pattern::Plain, Finish shine = Finish::Matte)
        : color(base), pattern(texture), finish(shine) {}

    /// The unlit colour at a surface point, given across and up the surface in map units.
    Color colorAt(Vec2 point) const;
};

constexpr Material glossy(Color color) {
    return {color, Pattern::Plain, Finish::Glossy};
}

constexpr Material metal(Color color, Pattern pattern = Pattern::Plain) {
    return {color, pattern, Finish::Metal};
}

/// Gives its own light: it takes no shadow and casts none.
constexpr Material glowing(Color color) {
    return {color, Pattern::Plain, Finish::Glowing};
}

/// Every pattern repeats across this width, so it closes seamlessly round a solid of revolution.
inline constexpr double PATTERN_PERIOD = 24;

/// Lighter for a positive amount, darker for a negative one.
constexpr Color toned(Color color, double amount) {
    return amount > 0 ? lighten(color, static_cast<float>(amount))
                      : darken(color, static_cast<float>(-amount));
}

constexpr Color faded(Color color, double opacity) {
    return color.withAlpha(static_cast<float>(std::clamp(opacity, 0.0, 1.0)) * color.a);
}

constexpr Color blend(Color from, Color to, double amount) {
    return mix(from, to, static_cast<float>(amount));
}

} // namespace tavrenn::content
