#pragma once

#include "platform/display/Effects.h"

#include <memory>
#include <span>

namespace tavrenn {

/// A block of premultiplied 0xAARRGGBB pixels.
struct Pixels : std::enable_shared_from_this<Pixels> {
    using Memory = std::shared_ptr<std::uint32_t[]>;

    Pixels(int columns, int rows, std::uint32_t fill = 0);
    /// Takes over pixels that are there already, such as a decoder's.
    Pixels(int columns, int rows, Memory memory);
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;

    std::uint32_t* row(int y) { return data.data() + static_cast<std::ptrdiff_t>(y) * width; }

    const int width;
    const int height;
    const std::span<std::uint32_t> data;
    /// Raised by whoever changes the data.
    std::uint64_t version = 1;

private:
    Memory _memory;
};

std::uint32_t premultiply(Argb color);
Argb unpremultiply(std::uint32_t pixel);

/// Scales all four channels by a factor from 0 to 255.
inline std::uint32_t fade(std::uint32_t pixel, std::uint32_t factor) {
    // Two channels at a time, each divided by 255 with rounding.
    const auto scalePair = [factor](std::uint32_t pair) {
        pair = pair * factor + 0x00800080;
        return (pair + (pair >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
    };
    return scalePair(pixel & 0x00FF00FF) | scalePair(pixel >> 8 & 0x00FF00FF) << 8;
}

/// How far a filter spreads a picture, in the picture's units.
double filterReach(const Filter& filter);

/// `scale` is the number of pixels per unit of the filter's sizes.
void applyFilter(Pixels& pixels, const Filter& filter, double scale);
void applyColorTransform(Pixels& pixels, const ColorTransform& colors);

} // namespace tavrenn
