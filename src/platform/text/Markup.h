#pragma once

#include "platform/display/Effects.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavrenn {

/// A stretch of text, in bytes, that departs from its field's format.
struct TextSpan {
    std::size_t start = 0;
    std::size_t end = std::string::npos;
    /// The tag that made it: "b", "i", "u" or "font".
    std::string tag;
    std::optional<Rgb> color;
    std::optional<double> size;
};

struct StyledText {
    std::string text;
    std::vector<TextSpan> spans;
};

/// Reads simple markup. It never fails: what it cannot understand is dropped or kept as text.
StyledText parseMarkup(std::string_view markup);

/// The text with every byte that is not valid UTF-8 replaced.
std::string validUtf8(std::string_view text);

} // namespace tavrenn
