#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tavrenn {

/// 0xRRGGBB.
using Rgb = std::uint32_t;
/// 0xAARRGGBB, not premultiplied.
using Argb = std::uint32_t;

enum class BlendMode { Normal, Multiply, Screen, Add, Difference };

/// Each channel becomes channel × multiplier + offset, offsets counting from 0 to 255.
/// Multipliers up to 1 cost nothing; anything else rasterises the object when it changes.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    static constexpr ColorTransform brightness(double factor) { return {factor, factor, factor}; }
    /// Mixes the colour in: 0 changes nothing and 1 leaves only the colour.
    static ColorTransform tint(Rgb color, double amount = 1);

    bool operator==(const ColorTransform&) const = default;
};

/// An effect on an object's finished picture. Sizes are in the object's own units.
struct Filter {
    enum class Kind { Shadow, Blur, Recolor };

    /// Four rows (red, green, blue, alpha) of four factors and an offset from 0 to 255.
    using ColorMatrix = std::array<double, 20>;

    /// `quality` is the number of box-blur passes, from 1 to 3.
    static Filter glow(Rgb color, double alpha = 1, double blurX = 6, double blurY = 6,
                       double strength = 2, int quality = 1);
    /// The angle is in degrees, clockwise from the right.
    static Filter dropShadow(double distance = 4, double angle = 45, Rgb color = 0,
                             double alpha = 1, double blurX = 4, double blurY = 4,
                             double strength = 1, int quality = 1);
    static Filter blur(double blurX, double blurY, int quality = 1);
    static Filter colorMatrix(const ColorMatrix& matrix);
    /// 0 is grey and 1 changes nothing.
    static Filter saturation(double amount);

    /// A glow is a shadow that is not moved.
    Kind kind = Kind::Shadow;
    Rgb color = 0;
    double alpha = 1;
    double blurX = 0;
    double blurY = 0;
    double strength = 1;
    int quality = 1;
    double offsetX = 0;
    double offsetY = 0;
    /// A shadow that falls inside the object's edges.
    bool inner = false;
    ColorMatrix matrix{};

    bool operator==(const Filter&) const = default;
};

using Filters = std::vector<Filter>;

} // namespace tavrenn
