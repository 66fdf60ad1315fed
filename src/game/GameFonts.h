#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrenn {

/// A font by the name that the game knows it under.
struct FontFamily {
    std::string fontName;
    std::string fontStyle = "normal";
    std::string fontWeight = "normal";
};

/// A font that the game brings along: its name, and the installed faces that stand behind it.
struct FontResource {
    std::string name;
    std::string description;
};

/// The fonts of one language, by role.
struct GameFonts {
    /// Each Chinese script has a set of its own; every other language shares one.
    static GameFonts forLanguage(std::string_view language);

    FontFamily titleFontFamily;
    FontFamily textFontFamily;
    FontFamily toolTipFontFamily;
    FontFamily mapWordFontFamily;
    std::vector<FontResource> fontList;
};

/// The set of the player's language: chosen on first use, and kept.
const GameFonts& gameFonts();

} // namespace tavrenn
