#pragma once

#include <cstdint>

namespace tavrenn::content {

/// A colour with straight (not premultiplied) alpha; every channel runs from 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

constexpr Color rgb(std::uint32_t hex) {
    const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 255) / 255; };
    return {channel(16), channel(8), channel(0)};
}

/// `from` at 0, `to` at 1.
constexpr Color mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

/// Towards a warm white, like sunlight.
constexpr Color lighten(Color color, float amount) {
    return mix(color, rgb(0xFFFBEA).withAlpha(color.a), amount);
}

/// Towards a deep violet, which keeps shadows lively where black would turn them to mud.
constexpr Color darken(Color color, float amount) {
    return mix(color, rgb(0x1E1230).withAlpha(color.a), amount);
}

/// The colours that the world and the interface share.
namespace palette {
inline constexpr Color INK = rgb(0x2B1D2E);
inline constexpr Color WHITE = rgb(0xFFFFFF);
inline constexpr Color CREAM = rgb(0xFCEFD0);
inline constexpr Color GRASS = rgb(0x7CC04A);
inline constexpr Color LEAF = rgb(0x45A843);
inline constexpr Color SAND = rgb(0xE3C78C);
inline constexpr Color WOOD = rgb(0xC58546);
inline constexpr Color DARK_WOOD = rgb(0x7E4C2B);
inline constexpr Color STONE = rgb(0xBDBAB4);
inline constexpr Color SLATE = rgb(0x66708C);
inline constexpr Color IRON = rgb(0x4D5468);
inline constexpr Color STEEL = rgb(0xC3D0DF);
inline constexpr Color COPPER = rgb(0xDB8045);
inline constexpr Color GOLD = rgb(0xFFC52E);
inline constexpr Color OIL = rgb(0x3C8CF0);
inline constexpr Color GEM = rgb(0x2FDDA0);
inline constexpr Color RED = rgb(0xE2493B);
inline constexpr Color ORANGE = rgb(0xFF8D2A);
inline constexpr Color TEAL = rgb(0x22B0AA);
inline constexpr Color BLUE = rgb(0x3F6FD8);
inline constexpr Color VIOLET = rgb(0x8E58D8);
inline constexpr Color SKY = rgb(0x9ADFFF);
inline constexpr Color SKIN = rgb(0xFAC39A);
} // namespace palette

} // namespace tavrenn::content
