#pragma once

#include "platform/display/Effects.h"

#include <string>

namespace tavrenn {

enum class TextAlign { Left, Center, Right };

/// How a text field's text looks: `{.font = "title", .size = 24, .color = 0xFFFFFF}`.
struct TextFormat {
    /// A name in the `FontRegistry`, or else a font family.
    std::string font;
    /// In pixels.
    double size = 12;
    Rgb color = 0x000000;
    bool bold = false;
    bool italic = false;
    TextAlign align = TextAlign::Left;
    /// Extra pixels between lines, and between letters.
    double leading = 0;
    double letterSpacing = 0;
    /// A line round the letters, this many pixels thick. Crisper and cheaper than a glow filter.
    double outline = 0;
    Rgb outlineColor = 0x000000;

    bool operator==(const TextFormat&) const = default;
};

} // namespace tavrenn
