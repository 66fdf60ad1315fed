#pragma once

#include "common/Image.h"

#include <functional>
#include <string>
#include <string_view>

namespace tavrenn::content {

class Pen;

/// Something that draws itself. An emblem is a drawing that fills the square from 0 to 100.
using Drawing = std::function<void(Pen&)>;

/// Draws in the interface's style. Shapes are collected first and then painted in one go:
///
///     pen.disc(50, 50, 40).solid(palette::GOLD);
///
/// Outlines and lighting are worked out in pixels, so they stay the same however a drawing is
/// scaled or turned.
class Pen {
public:
    /// `outline` is the width, in pixels, of the ink around solids and rods.
    Pen(Image& target, double outline);

    /// Adds absolute SVG path data: M, L, Q, C and Z.
    Pen& path(std::string_view data);
    Pen& segment(double x0, double y0, double x1, double y1);
    Pen& box(double x, double y, double width, double height, double radius = 0);
    Pen& disc(double x, double y, double radius);
    Pen& oval(double x, double y, double radiusX, double radiusY);
    /// Adds a star with softened tips, one of them pointing up.
    Pen& star(double x, double y, double outer, double inner, int tips = 5);
    /// Adds `count` wedges that spread from a point, like sunbeams.
    Pen& rays(double x, double y, double length, int count);
    /// Adds display lettering whose ink is centred on (x, y).
    Pen& text(const std::string& text, double x, double y, double size);

    void fill(Color color);
    /// Fills with a gradient that runs down the shape.
    void fade(Color top, Color bottom);
    /// Fills with a round gradient that runs from the middle of the shape to its edge.
    void glow(Color inner, Color outer);
    void line(Color color, double width);
    /// A line with an ink outline.
    void rod(Color color, double width);
    /// An outlined body, lit from the upper left.
    void solid(Color color);
    /// An outlined body that runs from one colour at its top to another at its bottom.
    void solid(Color top, Color bottom);
    /// A hollow, shaded where its upper left edge hides the light.
    void hollow(Color color);
    /// Runs a drawing that is cut off at the shape's edge.
    void within(const Drawing& drawing);

    /// Runs a drawing with its origin moved to (x, y), turned clockwise and scaled.
    void place(const Drawing& drawing, double x, double y, double scale = 1, double degrees = 0);
    /// Draws an emblem, `size` across, centred on (x, y).
    void stamp(const Drawing& emblem, double x, double y, double size, double degrees = 0);
    /// Runs a drawing, and then its mirror image about the vertical line at `x`.
    void mirrored(const Drawing& drawing, double x);
    void picture(const Image& image, double x, double y);

private:
    /// Tints the band of the shape that a copy of it, moved by the offset, leaves uncovered.
    void tintEdge(const cairo_path_t* shape, double offsetX, double offsetY, Color color);
    double pixelsPerUnit() const;

    Canvas _canvas;
    double _outline;
};

/// A new picture of the given size.
Image paint(int width, int height, const Drawing& drawing, double outline = 2.5);
/// The picture over its own soft shadow, which needs a few clear pixels around it.
Image withShadow(const Image& image, int distance = 2);
/// An emblem as a square picture with a shadow.
Image sticker(const Drawing& emblem, int size);

} // namespace tavrenn::content
