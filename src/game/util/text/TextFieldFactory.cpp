/*
 * Builds text fields in the game's fonts and picks each one's outline from its colour and size.
 * The short functions at the end choose a font family, let create() make the format and field, and
 * then fill in the text. Fonts must be registered first, because create() grants bold and italic
 * only to registered ones. The other methods change a finished field by editing a copy of its
 * format, filters or text and setting it again.
 */
#include "game/util/text/TextFieldFactory.h"

#include "game/util/CCColors.h"
#include "platform/text/FontRegistry.h"
#include "platform/value/Strings.h"
#include "services/utils/GameLog.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace tavrenn {
namespace {

// The size below which shrinkToFit does not go, even if the text is still too wide.
constexpr double SMALLEST_SIZE = 10;

/// Gives a format the outline that keeps its colour readable on parchment and on grass alike.
TextFormat outlined(TextFormat format) {
    constexpr Rgb VIVID = 0xA0;
    constexpr double LIGHT = 110;

    const Rgb red = format.color >> 16 & 0xFF;
    const Rgb green = format.color >> 8 & 0xFF;
    const Rgb blue = format.color & 0xFF;
    // The strongest channel decides whether there is an outline at all, so black and dark colours
    // get none.
    const bool isVivid = std::max({red, green, blue}) >= VIVID;
    // Brightness weighted by channel. Pure red is vivid at 255 but only 76.5 bright, so its
    // outline is white; yellow reaches about 227 and gets the dark one.
    const bool isLight = 0.3 * red + 0.59 * green + 0.11 * blue >= LIGHT;
    // A twelfth of the font size within limits: size 24 gives 2, size 10 is raised to 1.25 and
    // size 48 is held at 3.
    format.outline = isVivid ? std::clamp(format.size / 12, 1.25, 3.0) : 0;
    format.outlineColor = isLight ? CCColors::OUTLINE : CCColors::WHITE;
    return format;
}

Ref<TextField> withText(Ref<TextField> field, std::string_view text) {
    field->setText(text);
    return field;
}

// The ampersand has to go first. In the other order, the & of a fresh "&lt;" would be escaped
// again and the reader would see the entity.
std::string escaped(std::string_view text) {
    return replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;");
}

} // namespace

void TextFieldFactory::registerFonts(const GameFonts& fonts) {
    for (const FontResource& font : fonts.fontList) {
        FontRegistry::instance().registerFont(font.name, font.description);
        GameLog::printError(font.name, "__regular__embedded");
        _embeddedFonts.insert(font.name);
    }
}

Ref<TextField> TextFieldFactory::create(const FontFamily& family, double size, Rgb color,
                                        TextAlign align, double width, double leading) const {
    const bool isEmbedded = _embeddedFonts.contains(family.fontName);
    const TextFormat format{
        .font = family.fontName,
        .size = size,
        .color = color,
        .bold = isEmbedded && family.fontWeight == "bold",
        .italic = isEmbedded && family.fontStyle == "italic",
        .align = align,
        .leading = leading,
    };
    return createStylizedTextField(outlined(format), width);
}

Ref<TextField> TextFieldFactory::createStylizedTextField(const TextFormat& style, double width) {
    auto field = make<TextField>("", style);
    field->setMouseEnabled(false);
    if (width > 0) {
        field->setWordWrap(true);
        field->setWidth(width);
    }
    return field;
}

// Works the outline out afresh from the present size, so limits that resize() passed over apply
// again: an outline of 2 that grew to 4 at size 48 returns to 3.
void TextFieldFactory::recolor(TextField& field, Rgb color) {
    TextFormat format = field.format();
    format.color = color;
    field.setFormat(outlined(format));
}

void TextFieldFactory::resize(TextField& field, double size) {
    TextFormat format = field.format();
    // Has to come before the new size is stored, since it divides by the old one.
    format.outline *= size / format.size;
    format.size = size;
    field.setFormat(format);
}

Filter TextFieldFactory::generateOutline(Rgb color, double blur) {
    return Filter::glow(color, 1, blur, blur, 50, 3);
}

Filter TextFieldFactory::generateOutlineByFontSize(Rgb color, double fontSize) {
    return generateOutline(color, fontSize * 0.1);
}

// Adds to the field's filters, so a second call stacks another outline. Its blur is a tenth of the
// font size at this moment and does not follow a later resize(), so settle the size first.
void TextFieldFactory::outlineText(TextField& field, Rgb color) {
    Filters filters = field.filters();
    filters.push_back(generateOutlineByFontSize(color, field.format().size));
    field.setFilters(std::move(filters));
}

TextField& TextFieldFactory::changeSpecialTextColor(TextField& field, Rgb color) {
    // Pieces with an odd index stood after an opening quote: Get "5" now splits into Get, 5 and
    // now, and 5 is coloured. A text that starts with a quote needs an empty first piece to keep
    // this count right.
    const auto pieces = split(field.text(), "\"");
    std::string markup;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string piece = escaped(pieces[i]);
        if (i % 2 == 0) {
            markup += piece;
        } else if (i + 1 < pieces.size()) {
            markup += fmt::format("<font color=\"#{:06X}\">{}</font>", color, piece);
        } else {
            // A quote that is never closed is just a character.
            markup += "&quot;" + piece;
        }
    }
    field.setHtmlText(markup);
    return field;
}

Ref<TextField> titleText(std::string_view text, double size, Rgb color, TextAlign align,
                         double width) {
    const FontFamily& font = gameFonts().titleFontFamily;
    return withText(TextFieldFactory::getInstance().create(font, size, color, align, width), text);
}

Ref<TextField> bodyText(std::string_view text, double size, Rgb color, TextAlign align,
                        double width) {
    const FontFamily& font = gameFonts().textFontFamily;
    return withText(TextFieldFactory::getInstance().create(font, size, color, align, width), text);
}

Ref<TextField> tipText(std::string_view text, double size, Rgb color, TextAlign align,
                       double width) {
    const FontFamily& font = gameFonts().toolTipFontFamily;
    return withText(TextFieldFactory::getInstance().create(font, size, color, align, width), text);
}

// Meant for fields without a fixed width: one that keeps its width would go straight down to the
// smallest size.
void shrinkToFit(TextField& field, double width) {
    while (field.width() > width && field.format().size > SMALLEST_SIZE) {
        const double size = field.format().size;
        // Scales by the overshoot, then measures again. Size 30 at 200 wide for a limit of 150
        // gives 22.5, so 22. Dropping at least 1 each round makes the loop end even when rounding
        // would leave the size unchanged.
        const double estimate = std::min(std::floor(size * width / field.width()), size - 1);
        TextFieldFactory::resize(field, std::max(estimate, SMALLEST_SIZE));
    }
}

} // namespace tavrenn
