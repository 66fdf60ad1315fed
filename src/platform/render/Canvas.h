#pragma once

#include "platform/render/Quad.h"

#include <memory>

// Cairo's own declarations, so that its header stays out of this one.
using cairo_t = struct _cairo;                 // NOLINT(bugprone-reserved-identifier)
using cairo_surface_t = struct _cairo_surface; // NOLINT(bugprone-reserved-identifier)

namespace tavrenn {

struct CairoRelease {
    void operator()(cairo_t* context) const;
    void operator()(cairo_surface_t* surface) const;
};

using Surface = std::unique_ptr<cairo_surface_t, CairoRelease>;

/// Cairo's view of a rectangle of the pixels, which must outlive it.
Surface surfaceOf(Pixels& pixels, const Rect& area);

void setSourceColor(cairo_t* context, Rgb color, double alpha = 1);
void transformBy(cairo_t* context, const Matrix& matrix);

/// Draws into pixels on the processor: shapes, text, and whatever is drawn into a bitmap.
class Canvas {
public:
    Canvas(Pixels& pixels, const Rect& area);
    explicit Canvas(Pixels& pixels);

    cairo_t* context() const { return _context.get(); }

    /// Gives the same picture as the window's renderer does.
    void draw(const Quads& quads, Point offset = {});

private:
    void draw(const Quad& quad);

    std::unique_ptr<cairo_t, CairoRelease> _context;
};

} // namespace tavrenn
