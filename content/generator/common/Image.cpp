/*
 * Holds pictures as plain pixel arrays and lends them to Cairo for drawing and for PNG files.
 * Cairo's surfaces here copy nothing: they point into the image's own memory, so what a canvas
 * draws lands directly in the pixels that `pixel` and `color` read. Colours are straight outside
 * and premultiplied inside, and `color` and `setColor` convert between the two. Blurring, cropping
 * and greying out leave the source alone and return a new image.
 */
#include "common/Image.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace tavrenn::content {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The surface borrows the pixels and must not be used after the image is gone.
// `CAIRO_FORMAT_ARGB32` is a 32-bit word in native byte order with alpha on top, the same as one
// pixel here, and the rows have no padding, hence the stride of four bytes per pixel.
Surface surfaceOver(Image& image) {
    auto* bytes = reinterpret_cast<unsigned char*>(&image.pixel(0, 0));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width(),
                                                image.height(), image.width() * 4),
            cairo_surface_destroy};
}

/// Cairo has no read-only surfaces; the callers of this one only read.
Surface surfaceOver(const Image& image) {
    return surfaceOver(const_cast<Image&>(image));
}

void makeFolderOf(const std::string& path) {
    // A bare file name has an empty parent path; making it absolute first yields the current
    // folder instead.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
}

void useGradient(cairo_t* context, cairo_pattern_t* gradient, Color from, Color to) {
    cairo_pattern_add_color_stop_rgba(gradient, 0, from.r, from.g, from.b, from.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, to.r, to.g, to.b, to.a);
    // The context takes its own reference to the gradient, so the one from its creation is given
    // up right after. Callers can therefore pass a freshly made pattern and forget it.
    cairo_set_source(context, gradient);
    cairo_pattern_destroy(gradient);
}

/// Averages along rows and swaps the axes, so that two passes make one square box blur.
Image blurRowsAndTranspose(const Image& source, int radius) {
    Image result(source.height(), source.width());
    for (int y = 0; y < source.height(); ++y) {
        std::array<int, 4> sums{};
        const auto accumulate = [&](int x, int sign) {
            if (x >= 0 && x < source.width()) {
                for (unsigned channel = 0; channel < 4; ++channel) {
                    sums[channel] +=
                        sign * static_cast<int>(source.pixel(x, y) >> 8 * channel & 255);
                }
            }
        };
        // Fills the window with the pixels right of the start, except the last, which the loop
        // below adds first. At each x the sums then cover x - radius to x + radius, and a pixel
        // leaves once it has been used, so the cost doesn't grow with the radius.
        for (int x = 0; x < radius; ++x) {
            accumulate(x, 1);
        }
        for (int x = 0; x < source.width(); ++x) {
            accumulate(x + radius, 1);
            for (unsigned channel = 0; channel < 4; ++channel) {
                // The divisor stays the full window width even at the edges, where pixels outside
                // count as transparent, so the borders fade out. Adding `radius` rounds to the
                // nearest: with radius 1, a sum of 5 gives (5 + 1) / 3 = 2.
                const int mean = (sums[channel] + radius) / (2 * radius + 1);
                // Or-ing the channels in works because a new image is all zeros.
                result.pixel(y, x) |= static_cast<std::uint32_t>(mean) << 8 * channel;
            }
            accumulate(x - radius, -1);
        }
    }
    return result;
}

} // namespace

Image::Image(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width * height)) {}

Color Image::color(int x, int y) const {
    const std::uint32_t argb = pixel(x, y);
    const float alpha = static_cast<float>(argb >> 24) / 255;
    // Fully transparent pixels have no colour to recover, and dividing by their alpha would be a
    // division by zero.
    if (alpha == 0) {
        return {0, 0, 0, 0};
    }
    const Color premultiplied = rgb(argb);
    return {premultiplied.r / alpha, premultiplied.g / alpha, premultiplied.b / alpha, alpha};
}

void Image::setColor(int x, int y, Color color) {
    const float alpha = std::clamp(color.a, 0.0F, 1.0F);
    const auto byte = [alpha](float value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and cheaper than lround.
        return static_cast<std::uint32_t>(std::clamp(value, 0.0F, 1.0F) * alpha * 255 + 0.5F);
    };
    // `byte(1)` is the alpha itself. Half-transparent pure red becomes 0x80800000, since 255 * 0.5
    // + 0.5 is 128 for both alpha and red; `color` divides the two and gets a red of 1 again.
    pixel(x, y) = byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

PixelRect Image::visibleBounds() const {
    int left = _width;
    int top = _height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            // With premultiplied pixels, one that is fully transparent is zero in every channel,
            // so a single comparison is enough.
            if (pixel(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    if (right < 0) {
        // Keeps the size above zero, so that an empty picture can still be cropped and placed on a
        // sheet.
        return {0, 0, 1, 1};
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

Image Image::cropped(PixelRect rect) const {
    Image result(rect.width, rect.height);
    // Shifting the source by the negative corner brings `rect` to the origin. What falls outside
    // the new image is clipped, and what the source doesn't cover stays transparent.
    Canvas(result).draw(*this, -rect.x, -rect.y);
    return result;
}

Image Image::blurred(int radius) const {
    // Two box blurs in a row are close enough to a bell curve.
    Image result = *this;
    // Each pass blurs one direction and swaps the axes, so two passes make a box and four make
    // two. The count must stay even, or the result comes back transposed. Each box gets half the
    // radius, rounded up: 5 gives 3.
    for (int pass = 0; pass < 4; ++pass) {
        result = blurRowsAndTranspose(result, (radius + 1) / 2);
    }
    return result;
}

Image Image::greyedOut() const {
    Image result(_width, _height);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const Color c = color(x, y);
            // The weights add up to 1, so black ends at 0.06 and white at 0.68, and blue is raised
            // by 8 percent for a cool tint.
            const float grey = 0.06F + 0.62F * (0.3F * c.r + 0.55F * c.g + 0.15F * c.b);
            result.setColor(x, y, {grey, grey, grey * 1.08F, c.a});
        }
    }
    return result;
}

void Image::save(const std::string& path) const {
    makeFolderOf(path);
    const cairo_status_t status =
        cairo_surface_write_to_png(surfaceOver(*this).get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("Cannot write " + path + ": " + cairo_status_to_string(status));
    }
}

// The context keeps its own reference to the surface, so the temporary handle may go at the end of
// this statement. The pixels still belong to `target`.
Canvas::Canvas(Image& target) : _context(cairo_create(surfaceOver(target).get())) {
    cairo_set_line_join(_context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(_context, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(_context);
}

void Canvas::setColor(Color color) {
    cairo_set_source_rgba(_context, color.r, color.g, color.b, color.a);
}

void Canvas::setGradient(double x0, double y0, Color from, double x1, double y1, Color to) {
    useGradient(_context, cairo_pattern_create_linear(x0, y0, x1, y1), from, to);
}

void Canvas::setGlow(double x, double y, double radius, Color inner, Color outer) {
    useGradient(_context, cairo_pattern_create_radial(x, y, 0, x, y, radius), inner, outer);
}

void Canvas::ellipse(double x, double y, double radiusX, double radiusY) {
    // A scale of zero would put the context into an error state for good.
    if (radiusX <= 0 || radiusY <= 0) {
        return;
    }
    cairo_save(_context);
    cairo_translate(_context, x, y);
    cairo_scale(_context, radiusX, radiusY);
    // Without a new sub-path, Cairo would join the previous point to the start of the arc with a
    // line.
    cairo_new_sub_path(_context);
    cairo_arc(_context, 0, 0, 1, 0, 2 * std::numbers::pi);
    // Restoring brings back the old scale but keeps the path, so a later stroke has an even width
    // around the ellipse.
    cairo_restore(_context);
}

void Canvas::fill(Color color) {
    setColor(color);
    cairo_fill(_context);
}

void Canvas::stroke(Color color, double width) {
    setColor(color);
    cairo_set_line_width(_context, width);
    cairo_stroke(_context);
}

void Canvas::draw(const Image& image, double x, double y, double scale, double alpha) {
    cairo_save(_context);
    cairo_translate(_context, x, y);
    cairo_scale(_context, scale, scale);
    cairo_set_source_surface(_context, surfaceOver(image).get(), 0, 0);
    cairo_paint_with_alpha(_context, alpha);
    // Also puts back the earlier source, so the context doesn't go on pointing at the pixels of
    // `image`.
    cairo_restore(_context);
}

void saveText(const std::string& path, const std::string& text) {
    makeFolderOf(path);
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test brings out errors that would otherwise appear only when the file is
    // closed, where nobody would see them.
    if (!(file << text).flush()) {
        throw std::runtime_error("Cannot write " + path);
    }
}

} // namespace tavrenn::content
