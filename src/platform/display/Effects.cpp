/*
 * Builds colour transforms and filters as plain values and draws nothing itself. The richer
 * factories start from simpler ones and then set what their effect adds.
 */
#include "platform/display/Effects.h"

#include "platform/display/Geometry.h"

#include <cmath>

namespace tavrenn {

// tint(0xFF8000, 0.5) halves the three colours, then adds 127.5, 64 and 0; alpha is left alone.
ColorTransform ColorTransform::tint(Rgb color, double amount) {
    ColorTransform result = brightness(1 - amount);
    result.redOffset = (color >> 16 & 0xFF) * amount;
    result.greenOffset = (color >> 8 & 0xFF) * amount;
    result.blueOffset = (color & 0xFF) * amount;
    return result;
}

Filter Filter::glow(Rgb color, double alpha, double blurX, double blurY, double strength,
                    int quality) {
    return {Kind::Shadow, color, alpha, blurX, blurY, strength, quality};
}

Filter Filter::dropShadow(double distance, double angle, Rgb color, double alpha, double blurX,
                          double blurY, double strength, int quality) {
    Filter shadow = glow(color, alpha, blurX, blurY, strength, quality);
    // Y grows downwards, so a positive angle turns clockwise: distance 4 at 45 degrees moves the
    // shadow by about 2.83 both ways.
    shadow.offsetX = distance * std::cos(angle * PI / 180);
    shadow.offsetY = distance * std::sin(angle * PI / 180);
    return shadow;
}

Filter Filter::blur(double blurX, double blurY, int quality) {
    return {.kind = Kind::Blur, .blurX = blurX, .blurY = blurY, .quality = quality};
}

Filter Filter::colorMatrix(const ColorMatrix& matrix) {
    return {.kind = Kind::Recolor, .matrix = matrix};
}

Filter Filter::saturation(double amount) {
    constexpr std::array LUMINANCE{0.2126, 0.7152, 0.0722};
    ColorMatrix matrix{};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Each row's factors sum to 1, so greys keep their value; at 0.5 the red row is
            // 0.6063, 0.3576, 0.0361.
            matrix[row * 5 + column] =
                LUMINANCE[column] * (1 - amount) + (row == column ? amount : 0);
        }
    }
    // Row 3, column 3: passes alpha through, which would otherwise become 0.
    matrix[18] = 1;
    return colorMatrix(matrix);
}

} // namespace tavrenn
