#pragma once

#include "game/GameFonts.h"
#include "platform/core/Scope.h"
#include "platform/text/TextField.h"

#include <set>

namespace tavrenn {

/// Makes every text of the game. Light colours get a dark outline and deep vivid ones a white one,
/// so that they read on any ground. `titleText` and `bodyText` below are the short way in.
class TextFieldFactory {
public:
    static constexpr double DEFAULT_LEADING = 5;

    explicit TextFieldFactory(SingleKey) {}
    static TextFieldFactory& getInstance() { return single<TextFieldFactory>(); }

    /// Once, before any text is made.
    void registerFonts(const GameFonts& fonts);

    /// An empty field that ignores the pointer and sizes itself to its text. With a width above 0
    /// it keeps that width and wraps.
    Ref<TextField> create(const FontFamily& family, double size, Rgb color = 0,
                          TextAlign align = TextAlign::Left, double width = 0,
                          double leading = DEFAULT_LEADING) const;
    /// The same in a format of the caller's own, for texts with markup.
    static Ref<TextField> createStylizedTextField(const TextFormat& style, double width = 0);

    /// Changes a field's colour, adding or dropping the outline to suit.
    static void recolor(TextField& field, Rgb color);
    /// Changes its font size, and the outline in proportion.
    static void resize(TextField& field, double size);

    static Filter generateOutline(Rgb color, double blur);
    static Filter generateOutlineByFontSize(Rgb color, double fontSize);
    static void outlineText(TextField& field, Rgb color);
    /// Shows what stands between double quotes in the colour, without the quotes.
    static TextField& changeSpecialTextColor(TextField& field, Rgb color = 0xFF0000);

private:
    std::set<std::string> _embeddedFonts;
};

/// A text in the language's title, text or tooltip font. With a width above 0 it wraps.
Ref<TextField> titleText(std::string_view text, double size, Rgb color = 0,
                         TextAlign align = TextAlign::Left, double width = 0);
Ref<TextField> bodyText(std::string_view text, double size, Rgb color = 0,
                        TextAlign align = TextAlign::Left, double width = 0);
Ref<TextField> tipText(std::string_view text, double size, Rgb color = 0,
                       TextAlign align = TextAlign::Left, double width = 0);

/// Lowers the font size of a one-line field until it is no wider than that.
void shrinkToFit(TextField& field, double width);

} // namespace tavrenn
