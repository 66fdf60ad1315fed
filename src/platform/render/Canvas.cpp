/*
 * Draws quads into a `Pixels` buffer through Cairo, and lends its surfaces and context to other
 * drawing code. A surface is a view of the buffer's memory, so drawing changes the pixels in
 * place. Each quad is painted between a save and a restore, because its clip, matrix and source
 * all change the context. A tint's alpha goes into the paint call, while darker colours need a
 * tinted copy of the sheet's part.
 */
#include "platform/render/Canvas.h"

#include "platform/render/Pixels.h"
#include "platform/value/Convert.h"

#include <cairo.h>

#include <algorithm>

namespace tavrenn {
namespace {

// The blend mode's number is the index, so the array must keep the order of the `BlendMode`
// enumerators; a number past its end throws.
cairo_operator_t operatorFor(BlendMode blend) {
    constexpr std::array OPERATORS{CAIRO_OPERATOR_OVER, CAIRO_OPERATOR_MULTIPLY,
                                   CAIRO_OPERATOR_SCREEN, CAIRO_OPERATOR_ADD,
                                   CAIRO_OPERATOR_DIFFERENCE};
    return OPERATORS.at(static_cast<std::size_t>(blend));
}

Rect wholeOf(const Pixels& pixels) {
    return {0, 0, static_cast<double>(pixels.width), static_cast<double>(pixels.height)};
}

/// A copy of the quad's part of its sheet, with its colours multiplied.
std::unique_ptr<Pixels> tintedCopy(const Quad& quad) {
    auto copy = std::make_unique<Pixels>(toInt(quad.source.width), toInt(quad.source.height));
    for (int y = 0; y < copy->height; ++y) {
        const std::uint32_t* source =
            quad.sheet->row(toInt(quad.source.y) + y) + toInt(quad.source.x);
        std::copy_n(source, copy->width, copy->row(y));
    }
    applyColorTransform(*copy, {quad.tint.red, quad.tint.green, quad.tint.blue});
    return copy;
}

} // namespace

void CairoRelease::operator()(cairo_t* context) const {
    cairo_destroy(context);
}

void CairoRelease::operator()(cairo_surface_t* surface) const {
    cairo_surface_destroy(surface);
}

Surface surfaceOf(Pixels& pixels, const Rect& area) {
    auto* first = reinterpret_cast<unsigned char*>(pixels.row(toInt(area.y)) + toInt(area.x));
    // The stride is that of the whole buffer, not of the area: in pixels 256 wide, each row begins
    // 1024 bytes after the one before.
    return Surface(cairo_image_surface_create_for_data(
        first, CAIRO_FORMAT_ARGB32, toInt(area.width), toInt(area.height), pixels.width * 4));
}

void setSourceColor(cairo_t* context, Rgb color, double alpha) {
    cairo_set_source_rgba(context, (color >> 16 & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0,
                          (color & 0xFF) / 255.0, alpha);
}

void transformBy(cairo_t* context, const Matrix& matrix) {
    const cairo_matrix_t converted{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_transform(context, &converted);
}

// The context holds its own reference to the surface, so the temporary may go at once.
Canvas::Canvas(Pixels& pixels, const Rect& area)
    : _context(cairo_create(surfaceOf(pixels, area).get())) {
    ++pixels.version;
}

Canvas::Canvas(Pixels& pixels) : Canvas(pixels, wholeOf(pixels)) {}

void Canvas::draw(const Quads& quads, Point offset) {
    // A graphics card does not smooth the edges of quads, and neighbours would show a seam.
    cairo_set_antialias(context(), CAIRO_ANTIALIAS_NONE);
    for (const Quad& quad : quads) {
        // One matrix that cannot be inverted would put Cairo out of action for the rest.
        if (quad.matrix.inverted()) {
            cairo_save(context());
            cairo_translate(context(), offset.x, offset.y);
            draw(quad);
            cairo_restore(context());
        }
    }
}

void Canvas::draw(const Quad& quad) {
    cairo_t* cairo = context();
    // The clip is in the target's coordinates, so it is set before the matrix. The second clip
    // then cuts the paint to the quad itself.
    cairo_rectangle(cairo, quad.clip.x, quad.clip.y, quad.clip.width, quad.clip.height);
    cairo_clip(cairo);
    transformBy(cairo, quad.matrix);
    cairo_rectangle(cairo, 0, 0, quad.source.width, quad.source.height);
    cairo_clip(cairo);
    cairo_set_operator(cairo, operatorFor(quad.blend));

    const Tint& tint = quad.tint;
    // Declared outside the branch because the paint call at the end still reads its memory.
    std::unique_ptr<Pixels> tinted;
    if (quad.sheet) {
        if (tint.red < 1 || tint.green < 1 || tint.blue < 1) {
            tinted = tintedCopy(quad);
        }
        const Surface source =
            tinted ? surfaceOf(*tinted, wholeOf(*tinted)) : surfaceOf(*quad.sheet, quad.source);
        cairo_set_source_surface(cairo, source.get(), 0, 0);
        // Padding repeats the part's own edge pixels, so that smoothing does not blend in
        // transparency there. It is a setting of the pattern made just above, so it cannot come
        // earlier.
        cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(cairo_get_source(cairo),
                                 quad.smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    } else {
        cairo_set_source_rgb(cairo, tint.red, tint.green, tint.blue);
    }
    cairo_paint_with_alpha(cairo, tint.alpha);
}

} // namespace tavrenn
