/*
 * Puts each capital from A to Z in a font tag at 0.72 of the field's size, rounded to a whole
 * number: at size 20 the M of "2M" gets 14. Other characters enter the markup unescaped, so the
 * duration must not contain < or &.
 */
#include "game/util/text/DurationText.h"

#include "platform/text/TextField.h"

#include <fmt/core.h>

namespace tavrenn {

void showDuration(TextField& field, std::string_view duration) {
    constexpr double UNIT_SCALE = 0.72;
    std::string markup;
    for (const char letter : duration) {
        if (letter >= 'A' && letter <= 'Z') {
            markup += fmt::format("<font size=\"{:.0f}\">{}</font>",
                                  field.format().size * UNIT_SCALE, letter);
        } else {
            markup += letter;
        }
    }
    field.setHtmlText(markup);
}

} // namespace tavrenn
