/*
 * Splits markup into plain text and spans that refer to it by byte position. `parseMarkup`
 * alternates between a run of text, which is decoded and appended, and a tag, which adds a line
 * break or opens or closes a span at the current end of the text.
 */
#include "platform/text/Markup.h"

#include "platform/value/Convert.h"
#include "platform/value/Strings.h"

#include <glib.h>

#include <algorithm>

namespace tavrenn {
namespace {

constexpr auto NOWHERE = std::string_view::npos;

std::string decodeEntities(std::string_view text) {
    constexpr std::array<std::array<std::string_view, 2>, 6> ENTITIES{{{"&lt;", "<"},
                                                                       {"&gt;", ">"},
                                                                       {"&quot;", "\""},
                                                                       {"&apos;", "'"},
                                                                       {"&nbsp;", "\u00A0"},
                                                                       {"&amp;", "&"}}};
    std::string decoded(text);
    // The ampersand comes last, so that "&amp;lt;" ends as "&lt;" and is not decoded a second
    // time.
    for (const auto& [entity, character] : ENTITIES) {
        decoded = replaceAll(decoded, entity, character);
    }
    return decoded;
}

/// The tag's text from the start of an attribute's value; empty when it has no such attribute.
std::string_view valueOf(std::string_view tag, const std::string& name) {
    const std::size_t found = tag.find(name + "=");
    const std::size_t start =
        found == NOWHERE ? NOWHERE : tag.find_first_not_of("\"'#", found + name.size() + 1);
    return start == NOWHERE ? "" : tag.substr(start);
}

TextSpan openSpan(const std::string& name, std::string_view tag, std::size_t position) {
    TextSpan span{.start = position, .tag = name};
    if (const std::string_view color = valueOf(tag, "color"); !color.empty()) {
        // Removing any "0x" before adding one lets "#ff0000" and "0xff0000" both be read as
        // hexadecimal.
        span.color = toUint(parseInt("0x" + replaceFirst(color, "0x", "")));
    }
    if (const double size = parseFloat(valueOf(tag, "size")); size > 0) {
        span.size = size;
    }
    return span;
}

void applyTag(StyledText& styled, const std::string& tag) {
    const bool closes = tag.starts_with('/');
    // The search starts at 1 to pass over a leading slash: "/font" and "font size=..." both give
    // "font", and "br/" gives "br".
    const std::string name =
        tag.substr(closes ? 1 : 0, tag.find_first_of(" /", 1) - (closes ? 1 : 0));
    if (name == "br" || (name == "p" && !closes && !styled.text.empty())) {
        styled.text += '\n';
    } else if (!closes) {
        styled.spans.push_back(openSpan(name, tag, styled.text.size()));
    } else {
        // Searching backwards closes the innermost open span of that name, even if others opened
        // after it are still open. A closing tag without a match is ignored.
        const auto open =
            std::find_if(styled.spans.rbegin(), styled.spans.rend(), [&name](const TextSpan& span) {
                return span.tag == name && span.end == NOWHERE;
            });
        if (open != styled.spans.rend()) {
            open->end = styled.text.size();
        }
    }
}

} // namespace

StyledText parseMarkup(std::string_view markup) {
    StyledText styled;
    while (!markup.empty()) {
        const std::size_t open = markup.find('<');
        // With no '<', this search finds nothing either, so one test covers both plain text and an
        // unfinished tag; the rest is then kept as text.
        const std::size_t close = markup.find('>', open);
        styled.text +=
            validUtf8(decodeEntities(close == NOWHERE ? markup : markup.substr(0, open)));
        if (close == NOWHERE) {
            break;
        }
        applyTag(styled, toLower(markup.substr(open + 1, close - open - 1)));
        markup.remove_prefix(close + 1);
    }
    return styled;
}

std::string validUtf8(std::string_view text) {
    // An empty view may hold a null pointer, which GLib does not accept.
    if (text.empty()) {
        return {};
    }
    // GLib replaces invalid bytes and returns a new string, which must be released with `g_free`.
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string result(valid);
    g_free(valid);
    return result;
}

} // namespace tavrenn
