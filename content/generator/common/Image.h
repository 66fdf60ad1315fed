#pragma once

#include "common/Palette.h"

#include <cairo.h>
#include <cstdint>
#include <string>
#include <vector>

namespace tavrenn::content {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A picture in memory, as a value: premultiplied ARGB, transparent when new.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }

    std::uint32_t& pixel(int x, int y) { return _pixels[index(x, y)]; }
    std::uint32_t pixel(int x, int y) const { return _pixels[index(x, y)]; }
    Color color(int x, int y) const;
    void setColor(int x, int y, Color color);

    /// The smallest rectangle around everything visible; one pixel for an empty picture.
    PixelRect visibleBounds() const;
    Image cropped(PixelRect rect) const;
    /// Softened by roughly `radius` pixels.
    Image blurred(int radius) const;
    /// Dim and colourless: how a locked thing is shown.
    Image greyedOut() const;

    /// Writes a PNG file, making its folder first. Throws when it cannot.
    void save(const std::string& path) const;

    bool operator==(const Image&) const = default;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }

    int _width = 0;
    int _height = 0;
    std::vector<std::uint32_t> _pixels;
};

/// A Cairo context that draws into an image, which must outlive it. It converts to `cairo_t*`,
/// so every Cairo and Pango call takes it as it is.
class Canvas {
public:
    explicit Canvas(Image& target);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    operator cairo_t*() const { return _context; }

    void setColor(Color color);
    /// Makes a linear gradient between two points the source.
    void setGradient(double x0, double y0, Color from, double x1, double y1, Color to);
    /// Makes a round gradient the source: `inner` at the centre, `outer` at the radius.
    void setGlow(double x, double y, double radius, Color inner, Color outer);

    /// Adds an ellipse to the path.
    void ellipse(double x, double y, double radiusX, double radiusY);
    /// Fills the path and clears it.
    void fill(Color color);
    /// Strokes the path, with round joins and caps, and clears it.
    void stroke(Color color, double width);
    /// Paints a picture with its top-left corner at (x, y).
    void draw(const Image& image, double x, double y, double scale = 1, double alpha = 1);

private:
    cairo_t* _context;
};

/// Writes a text file, making its folder first. Throws when it cannot.
void saveText(const std::string& path, const std::string& text);

} // namespace tavrenn::content
