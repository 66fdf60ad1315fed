/*
 * Turns styled text and a format into a Pango layout, measures it once, and draws it with cairo.
 * The constructor sets font, text, wrapping and span attributes before it reads the extents, so
 * the stored measurements cover them all. Drawing takes only the outline and the base colours from
 * the format it is given; the rest was fixed at construction. In builds with the address
 * sanitizer, the functions at the end adjust its leak checker.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/FontRegistry.h"
#include "platform/value/Convert.h"

#include <pango/pangocairo.h>

#include <algorithm>

namespace tavrenn {
namespace {

// Pango counts in 1024ths of a pixel, so 1.5 becomes 1536. The clamp keeps the product well within
// an int.
int toPango(double pixels) {
    return roundToInt(std::clamp(pixels, -100000.0, 100000.0) * PANGO_SCALE);
}

// A size of 0 or less becomes one pixel.
int toFontSize(double pixels) {
    return toPango(std::clamp(pixels, 1.0, 512.0));
}

Rect fromPango(const PangoRectangle& area) {
    return {pango_units_to_double(area.x), pango_units_to_double(area.y),
            pango_units_to_double(area.width), pango_units_to_double(area.height)};
}

/// Without hinting, which would tie the measurements to one scale.
PangoContext* sharedContext() {
    // Made on first use and kept for the life of the process. Every layout shares it, so the font
    // options set here apply to all text.
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, FALSE);
        return made;
    }();
    return context;
}

void setFont(PangoLayout* layout, const TextFormat& format) {
    PangoFontDescription* font =
        pango_font_description_from_string(FontRegistry::instance().describe(format.font).c_str());
    // An absolute size is in pixels, where a plain Pango size would be in points. It replaces any
    // size in the description.
    pango_font_description_set_absolute_size(font, toFontSize(format.size));
    if (format.bold) {
        pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    }
    if (format.italic) {
        pango_font_description_set_style(font, PANGO_STYLE_ITALIC);
    }
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

void addSpan(PangoAttrList* attributes, const TextSpan& span) {
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = static_cast<guint>(span.start);
        // An open span ends at npos, which the cast turns into the largest guint, Pango's mark for
        // the end of the text.
        attribute->end_index = static_cast<guint>(span.end);
        pango_attr_list_insert(attributes, attribute);
    };
    if (span.tag == "b") {
        add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    } else if (span.tag == "i") {
        add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    } else if (span.tag == "u") {
        add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
    if (span.color) {
        const auto channel = [&span](int shift) {
            // Multiplying by 0x101 stretches 8 bits over 16: 0x80 becomes 0x8080 and 0xFF becomes
            // 0xFFFF.
            return static_cast<guint16>((*span.color >> shift & 0xFF) * 0x101);
        };
        add(pango_attr_foreground_new(channel(16), channel(8), channel(0)));
    }
    if (span.size) {
        add(pango_attr_size_new_absolute(toFontSize(*span.size)));
    }
}

} // namespace

TextLayout::TextLayout(const StyledText& styled, const TextFormat& format,
                       std::optional<double> wrapWidth)
    : _layout(pango_layout_new(sharedContext())) {
    // In the order of TextAlign, whose value is the index.
    constexpr std::array ALIGNMENTS{PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    setFont(_layout, format);
    pango_layout_set_text(_layout, styled.text.data(), static_cast<int>(styled.text.size()));
    pango_layout_set_alignment(_layout, ALIGNMENTS.at(static_cast<std::size_t>(format.align)));
    pango_layout_set_spacing(_layout, toPango(format.leading));
    pango_layout_set_wrap(_layout, PANGO_WRAP_WORD_CHAR);
    // A width of -1 turns wrapping off, so a wrap width that is zero or negative is raised to one
    // pixel to keep it on.
    pango_layout_set_width(_layout, wrapWidth ? toPango(std::max(*wrapWidth, 1.0)) : -1);

    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    if (format.letterSpacing != 0) {
        pango_attr_list_insert(attributes,
                               pango_attr_letter_spacing_new(toPango(format.letterSpacing)));
    }
    for (const TextSpan& span : styled.spans) {
        addSpan(attributes, span);
        _hasColors = _hasColors || span.color;
    }
    // The layout takes its own reference to the list, so ours is given up next.
    pango_layout_set_attributes(_layout, attributes);
    pango_attr_list_unref(attributes);

    PangoRectangle ink;
    PangoRectangle extent;
    pango_layout_get_extents(_layout, &ink, &extent);
    _extent = fromPango(extent);
    // With a wrap width, Pango places aligned lines inside it: centred text 40 wide in a width of
    // 96 starts at 28. Taking that offset away puts the text at 0, and the caller does the
    // aligning.
    _ink = Matrix::translation(-_extent.x, 0).mapRect(fromPango(ink));
}

TextLayout::~TextLayout() {
    g_object_unref(_layout);
}

int TextLayout::numLines() const {
    return pango_layout_get_line_count(_layout);
}

void TextLayout::draw(cairo_t* cairo, const TextFormat& format) const {
    // Glyphs are put on whole pixels and outlines are not, so both come from one path.
    cairo_move_to(cairo, -_extent.x, 0);
    if (format.outline > 0) {
        // Coarser curves look the same at this size, and a running counter is drawn every frame.
        cairo_set_tolerance(cairo, 0.25);
        pango_cairo_layout_path(cairo, _layout);
        setSourceColor(cairo, format.outlineColor);
        // Half of a stroke falls inside the letters, where the fill covers it, so twice the
        // thickness leaves the wanted outline outside.
        cairo_set_line_width(cairo, 2 * format.outline);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cairo);
    }
    setSourceColor(cairo, format.color);
    // One colour can fill the path that the stroke preserved. Coloured spans need Pango to draw
    // the glyphs over the outline, and text without an outline takes that way too.
    if (format.outline > 0 && !_hasColors) {
        cairo_fill(cairo);
        return;
    }
    cairo_new_path(cairo);
    cairo_move_to(cairo, -_extent.x, 0);
    pango_cairo_show_layout(cairo, _layout);
}

} // namespace tavrenn

// GCC and Clang announce the address sanitizer in different ways.
#ifndef __has_feature
#define __has_feature(feature) 0
#endif
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
/// The font and graphics drivers keep caches for the life of the process, in forms that the leak
/// checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libpango\nleak:libdbus\nleak:_dri.so\nleak:libGLX\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// A driver that has been unloaded has no name left to match.
extern "C" int dlclose(void*) noexcept {
    // Reports success but leaves the library loaded, so its name can still be matched when leaks
    // are checked.
    return 0;
}
#endif
