/*
 * Turns chained calls into cairo paths and paints them with an embossed look. Tracing methods such
 * as path, box and text add to the current path, and a painting method such as fill, solid or line
 * uses it up. cairo holds that path in device space and outside its saved state, so shapes traced
 * under a temporary transform stay where they are when it ends and can be painted together. The
 * free functions at the end run a drawing on a new image and add shadows.
 */
#include "interface/Pen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <pango/pangocairo.h>
#include <sstream>
#include <stdexcept>

namespace tavrenn::content {
namespace {

constexpr double PI = std::numbers::pi;
constexpr const char* DISPLAY_FONT = "Cherry Bomb,WenQuanYi Micro Hei";

struct Point {
    double x = 0;
    double y = 0;
};

Point between(Point from, Point to, double t) {
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

struct Extents {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    explicit Extents(cairo_t* context) {
        cairo_path_extents(context, &left, &top, &right, &bottom);
    }

    /// How far light and shade reach in from the edge of a shape of this size.
    double bevel() const { return std::min(0.1 * std::min(right - left, bottom - top), 7.0); }
};

/// Restores the context's transform, clip and source when it goes out of scope.
class Saved {
public:
    explicit Saved(cairo_t* context) : _context(context) { cairo_save(context); }
    ~Saved() { cairo_restore(_context); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

private:
    cairo_t* _context;
};

// Keeps a path for reuse, since painting clears it. Its points are in user units, so a change of
// transform before appending moves the shape.
auto copyPath(cairo_t* context) {
    return std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)>(cairo_copy_path(context),
                                                                        cairo_path_destroy);
}

// cairo draws only cubic curves, so each control point goes two thirds of the way from an end to
// the quadratic one. From (0, 0) by (30, 60) to (60, 0), they are (20, 40) and (40, 40).
void quadraticTo(cairo_t* context, Point control, Point end) {
    Point start;
    cairo_get_current_point(context, &start.x, &start.y);
    const Point first = between(start, control, 2.0 / 3);
    const Point second = between(end, control, 2.0 / 3);
    cairo_curve_to(context, first.x, first.y, second.x, second.y, end.x, end.y);
}

} // namespace

Pen::Pen(Image& target, double outline) : _canvas(target), _outline(outline) {}

// Coordinates are absolute and each command carries its own letter. A missing or malformed number
// throws, and by then the commands before it are already in the path.
Pen& Pen::path(std::string_view data) {
    std::istringstream input{std::string(data)};
    const auto next = [&] {
        Point point;
        if (!(input >> point.x >> point.y)) {
            throw std::invalid_argument("Bad path: " + std::string(data));
        }
        return point;
    };
    for (char command = 0; input >> command;) {
        if (command == 'Z') {
            cairo_close_path(_canvas);
            continue;
        }
        const Point first = next();
        if (command == 'M') {
            cairo_move_to(_canvas, first.x, first.y);
        } else if (command == 'L') {
            cairo_line_to(_canvas, first.x, first.y);
        } else if (command == 'Q') {
            quadraticTo(_canvas, first, next());
        } else {
            // Separate statements fix the reading order, which C++ leaves open between the
            // arguments of one call.
            const Point second = next();
            const Point end = next();
            cairo_curve_to(_canvas, first.x, first.y, second.x, second.y, end.x, end.y);
        }
    }
    return *this;
}

Pen& Pen::segment(double x0, double y0, double x1, double y1) {
    cairo_move_to(_canvas, x0, y0);
    cairo_line_to(_canvas, x1, y1);
    return *this;
}

Pen& Pen::box(double x, double y, double width, double height, double radius) {
    // Half the shorter side is the limit, so that corners cannot overlap: a strip of 17 by 7.7
    // with a radius of 5.5 gets 3.85.
    const double r = std::min({radius, width / 2, height / 2});
    // Without a new subpath, a line would join the first arc to whatever was traced before.
    cairo_new_sub_path(_canvas);
    cairo_arc(_canvas, x + width - r, y + r, r, -PI / 2, 0);
    cairo_arc(_canvas, x + width - r, y + height - r, r, 0, PI / 2);
    cairo_arc(_canvas, x + r, y + height - r, r, PI / 2, PI);
    cairo_arc(_canvas, x + r, y + r, r, PI, 1.5 * PI);
    cairo_close_path(_canvas);
    return *this;
}

Pen& Pen::disc(double x, double y, double radius) {
    return oval(x, y, radius, radius);
}

Pen& Pen::oval(double x, double y, double radiusX, double radiusY) {
    _canvas.ellipse(x, y, radiusX, radiusY);
    return *this;
}

Pen& Pen::star(double x, double y, double outer, double inner, int tips) {
    constexpr double SOFTNESS = 0.2;
    // Even indices are tips and odd ones notches, clockwise from the top. Index -1 works too,
    // because -1 % 2 is -1 in C++ and so counts as a notch.
    const auto corner = [&](int index) {
        const double radius = index % 2 == 0 ? outer : inner;
        return Point{x + radius * std::sin(index * PI / tips),
                     y - radius * std::cos(index * PI / tips)};
    };
    cairo_new_sub_path(_canvas);
    for (int index = 0; index < 2 * tips; ++index) {
        // Leaves the edge a fifth of its length before the corner and rejoins the next a fifth
        // beyond, which rounds tips and notches alike.
        const Point before = between(corner(index), corner(index - 1), SOFTNESS);
        cairo_line_to(_canvas, before.x, before.y);
        quadraticTo(_canvas, corner(index), between(corner(index), corner(index + 1), SOFTNESS));
    }
    cairo_close_path(_canvas);
    return *this;
}

Pen& Pen::rays(double x, double y, double length, int count) {
    for (int ray = 0; ray < count; ++ray) {
        cairo_move_to(_canvas, x, y);
        cairo_arc(_canvas, x, y, length, (2 * ray - 0.5) * PI / count,
                  (2 * ray + 0.5) * PI / count);
        cairo_close_path(_canvas);
    }
    return *this;
}

Pen& Pen::text(const std::string& text, double x, double y, double size) {
    PangoLayout* layout = pango_cairo_create_layout(_canvas);
    PangoFontDescription* font = pango_font_description_from_string(DISPLAY_FONT);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    // Room for the outlines between the letters.
    PangoAttrList* spacing = pango_attr_list_new();
    pango_attr_list_insert(spacing,
                           pango_attr_letter_spacing_new(pango_units_from_double(size / 24)));
    pango_layout_set_attributes(layout, spacing);
    pango_attr_list_unref(spacing);
    pango_layout_set_text(layout, text.c_str(), -1);

    PangoRectangle ink{};
    pango_layout_get_extents(layout, &ink, nullptr);
    // Centres the visible ink on the point, so the font's ascent and descent do not shift the
    // letters.
    cairo_move_to(_canvas, x - (ink.x + ink.width / 2.0) / PANGO_SCALE,
                  y - (ink.y + ink.height / 2.0) / PANGO_SCALE);
    pango_cairo_layout_path(_canvas, layout);
    g_object_unref(layout);
    return *this;
}

void Pen::fill(Color color) {
    _canvas.fill(color);
}

void Pen::fade(Color top, Color bottom) {
    const Extents extents(_canvas);
    _canvas.setGradient(0, extents.top, top, 0, extents.bottom, bottom);
    cairo_fill(_canvas);
}

// Stretches a unit square over the path's bounds, so that the round glow becomes an oval that fits
// the shape. The path needs both width and height, since a scale of zero puts the context into an
// error state.
void Pen::glow(Color inner, Color outer) {
    const Extents extents(_canvas);
    const Saved saved(_canvas);
    cairo_translate(_canvas, extents.left, extents.top);
    cairo_scale(_canvas, extents.right - extents.left, extents.bottom - extents.top);
    _canvas.setGlow(0.5, 0.5, 0.5, inner, outer);
    cairo_fill(_canvas);
}

void Pen::line(Color color, double width) {
    _canvas.stroke(color, width);
}

void Pen::rod(Color color, double width) {
    const auto shape = copyPath(_canvas);
    // The ink goes under the entire path first, so crossing strokes show no dark line between
    // them. The outline is in pixels but the width in units: at 0.68 pixels per unit, an outline
    // of 2.6 adds 5.2 / 0.68, or about 7.6 units.
    line(palette::INK, width + 2 * _outline / pixelsPerUnit());
    cairo_append_path(_canvas, shape.get());
    line(color, width);
}

void Pen::solid(Color color) {
    solid(lighten(color, 0.22F), darken(color, 0.06F));
}

void Pen::solid(Color top, Color bottom) {
    const Saved saved(_canvas);
    // Working in pixels keeps the outline's weight and the side of the light the same, however the
    // shape is scaled, turned or mirrored.
    cairo_identity_matrix(_canvas);
    const auto shape = copyPath(_canvas);
    const double bevel = Extents(_canvas).bevel();

    // The fill covers the inner half of this stroke, so one outline width stays visible.
    line(palette::INK, 2 * _outline);
    cairo_append_path(_canvas, shape.get());
    fade(top, bottom);
    // Shade goes to the lower right and light to the upper left. A bevel of 7 makes the shade 7
    // pixels deep below and 3.5 at the side.
    tintEdge(shape.get(), -0.5 * bevel, -bevel, darken(bottom, 0.5F).withAlpha(0.4F));
    tintEdge(shape.get(), 0.3 * bevel, 0.55 * bevel, lighten(top, 0.8F).withAlpha(0.65F));
}

void Pen::hollow(Color color) {
    const Saved saved(_canvas);
    cairo_identity_matrix(_canvas);
    const auto shape = copyPath(_canvas);
    const double depth = std::min(Extents(_canvas).bevel(), 4.0);

    fill(color);
    // Reverses the light of solid(): shade under the upper edge and light along the lower one make
    // the shape look sunk.
    tintEdge(shape.get(), 0.4 * depth, depth, darken(color, 0.7F).withAlpha(0.3F));
    tintEdge(shape.get(), 0, -0.4 * depth, palette::WHITE.withAlpha(0.25F));
}

// Tints the part of the shape that a copy of it, moved by the offset, leaves uncovered, so a move
// up and left tints the lower right edge. The current path must be empty on entry.
void Pen::tintEdge(const cairo_path_t* shape, double offsetX, double offsetY, Color color) {
    const Saved saved(_canvas);
    cairo_append_path(_canvas, shape);
    cairo_clip(_canvas);
    // The group confines the erasing to the tint, so what is already on the canvas survives.
    // Popping it also undoes the move and the operator.
    cairo_push_group(_canvas);
    _canvas.setColor(color);
    cairo_paint(_canvas);
    cairo_translate(_canvas, offsetX, offsetY);
    cairo_append_path(_canvas, shape);
    cairo_set_operator(_canvas, CAIRO_OPERATOR_CLEAR);
    cairo_fill(_canvas);
    cairo_pop_group_to_source(_canvas);
    cairo_paint(_canvas);
}

void Pen::within(const Drawing& drawing) {
    const Saved saved(_canvas);
    // Uses up the traced path as the clip, which lasts until this call ends.
    cairo_clip(_canvas);
    drawing(*this);
}

void Pen::place(const Drawing& drawing, double x, double y, double scale, double degrees) {
    const Saved saved(_canvas);
    cairo_translate(_canvas, x, y);
    cairo_rotate(_canvas, degrees * PI / 180);
    cairo_scale(_canvas, scale, scale);
    drawing(*this);
}

void Pen::stamp(const Drawing& emblem, double x, double y, double size, double degrees) {
    // The inner shift brings the emblem's centre to the origin, so it scales and turns about that
    // centre.
    place([&](Pen& pen) { pen.place(emblem, -50, -50); }, x, y, size / 100, degrees);
}

void Pen::mirrored(const Drawing& drawing, double x) {
    drawing(*this);
    const Saved saved(_canvas);
    // Maps x to twice the axis minus x: with the axis at 50, 21 lands on 79.
    cairo_translate(_canvas, 2 * x, 0);
    cairo_scale(_canvas, -1, 1);
    drawing(*this);
}

void Pen::picture(const Image& image, double x, double y) {
    _canvas.draw(image, x, y);
}

double Pen::pixelsPerUnit() const {
    Point unit{1, 0};
    // Measuring a transformed vector makes the result independent of turns and mirroring. It
    // presumes an equal scale in both directions.
    cairo_user_to_device_distance(_canvas, &unit.x, &unit.y);
    return std::hypot(unit.x, unit.y);
}

Image paint(int width, int height, const Drawing& drawing, double outline) {
    Image image(width, height);
    Pen pen(image, outline);
    drawing(pen);
    return image;
}

Image withShadow(const Image& image, int distance) {
    Image shadow = image.blurred(distance);
    for (int y = 0; y < shadow.height(); ++y) {
        for (int x = 0; x < shadow.width(); ++x) {
            shadow.setColor(x, y, palette::INK.withAlpha(0.4F * shadow.color(x, y).a));
        }
    }
    // The size does not grow, so a shadow that falls past the lower edge is cut off.
    return paint(image.width(), image.height(), [&](Pen& pen) {
        pen.picture(shadow, 0, distance);
        pen.picture(image, 0, 0);
    });
}

Image sticker(const Drawing& emblem, int size) {
    // At size 72 the emblem spans 68 pixels, with an outline of 2.6 and a shadow 2 below it, as 72
    // / 64 is an integer division. Sitting one pixel high leaves 3 rows beneath it and 1 above.
    const auto centred = [&](Pen& pen) { pen.stamp(emblem, size / 2.0, size / 2.0 - 1, size - 4); };
    return withShadow(paint(size, size, centred, 1 + size / 45.0), 1 + size / 64);
}

} // namespace tavrenn::content
