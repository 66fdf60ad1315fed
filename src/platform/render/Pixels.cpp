/*
 * Allocates blocks of premultiplied pixels and changes them in place. Blurs and shadows take
 * channels out into planes of floats, and a box blur that transposes its result serves rows and
 * columns alike. Colour changes instead divide the alpha out of a pixel, work on the plain colour
 * and multiply it in again. applyFilter and applyColorTransform then raise the version, so that
 * holders of pictures made from these pixels can notice.
 */
#include "platform/render/Pixels.h"

#include "platform/value/Convert.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace tavrenn {
namespace {

constexpr double MAX_BLUR = 64;

/// A large block, such as a window's snapshot, comes straight from the system and goes back to it:
/// on the heap it would leave a hole of its size.
Pixels::Memory allocate(std::size_t count) {
    constexpr std::size_t HUGE_PAGE = 2 << 20;
    const std::size_t bytes = count * sizeof(std::uint32_t);
    if (bytes < HUGE_PAGE) {
        return Pixels::Memory(new std::uint32_t[count]);
    }
    // Rounds up to whole huge pages: 4,000,000 bytes become 4,194,304. The deleter keeps this
    // length, since munmap needs the mapped size and not the requested one.
    const std::size_t length = (bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
    void* block = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
        throw std::bad_alloc();
    }
    madvise(block, length, MADV_HUGEPAGE);
    return {static_cast<std::uint32_t*>(block), [length](void* start) { munmap(start, length); }};
}

/// One channel of a picture.
struct Plane {
    int width;
    int height;
    std::vector<float> values;
};

// Clamps first, as a value over 255 would spill into the next channel once shifted into a pixel.
// Adding a half rounds: 127.5 becomes 128.
std::uint32_t toChannel(double value) {
    return toInt(std::clamp(value, 0.0, 255.0) + 0.5);
}

int passesOf(const Filter& filter) {
    return std::clamp(filter.quality, 1, 3);
}

Plane extract(const Pixels& pixels, int shift) {
    Plane plane{pixels.width, pixels.height, std::vector<float>(pixels.data.size())};
    std::transform(
        pixels.data.begin(), pixels.data.end(), plane.values.begin(),
        [shift](std::uint32_t pixel) { return static_cast<float>(pixel >> shift & 0xFF); });
    return plane;
}

/// Averages each row over a box of that width, which need not be whole, and transposes the result
/// so that a second call does the columns.
Plane blurRowsAndTranspose(const Plane& plane, double size) {
    // A width of 4 gives a radius of 1.5: three whole pixels, half a neighbour on each side and a
    // weight of 1/4. A width of 1 or less leaves the values as they are.
    const double radius = std::max(size - 1, 0.0) / 2;
    const int whole = toInt(radius);
    const auto edge = static_cast<float>(radius - whole);
    const auto weight = static_cast<float>(1 / (2 * radius + 1));

    Plane result{plane.height, plane.width, std::vector<float>(plane.values.size())};
    // The zeros at both ends let the window run past the row without tests, so what lies outside
    // counts as transparent. Rows overwrite only the middle, and the zeros last for the whole
    // loop.
    std::vector<float> padded(plane.width + 2 * whole + 2);
    for (std::ptrdiff_t y = 0; y < plane.height; ++y) {
        float* line = padded.data() + whole + 1;
        std::copy_n(plane.values.data() + y * plane.width, plane.width, line);
        // Starts as the window of the pixel before the first. Each step then adds one value and
        // drops one, whatever the width of the box.
        float sum = 0;
        for (int x = 0; x < whole; ++x) {
            sum += line[x];
        }
        float* out = result.values.data() + y;
        for (std::ptrdiff_t x = 0; x < plane.width; ++x) {
            sum += line[x + whole] - line[x - whole - 1];
            out[x * plane.height] =
                (sum + edge * (line[x + whole + 1] + line[x - whole - 1])) * weight;
        }
    }
    return result;
}

// Each pass transposes twice and so ends upright. The limit applies before the scale, as in
// filterReach, or the blur could outgrow the margin made for it.
Plane blurred(Plane plane, const Filter& filter, double scale) {
    for (int pass = 0; pass < passesOf(filter); ++pass) {
        plane = blurRowsAndTranspose(plane, std::min(filter.blurX, MAX_BLUR) * scale);
        plane = blurRowsAndTranspose(plane, std::min(filter.blurY, MAX_BLUR) * scale);
    }
    return plane;
}

void applyBlur(Pixels& pixels, const Filter& filter, double scale) {
    for (int shift = 0; shift < 32; shift += 8) {
        const Plane plane = blurred(extract(pixels, shift), filter, scale);
        for (std::size_t index = 0; index < pixels.data.size(); ++index) {
            std::uint32_t& pixel = pixels.data[index];
            pixel = (pixel & ~(0xFFU << shift)) | toChannel(plane.values[index]) << shift;
        }
    }
}

void applyShadow(Pixels& pixels, const Filter& filter, double scale) {
    // Copied before any pixel is written, so that the shadow does not feed on itself.
    const Plane cover = blurred(extract(pixels, 24), filter, scale);
    const int offsetX = roundToInt(filter.offsetX * scale);
    const int offsetY = roundToInt(filter.offsetY * scale);
    const auto coverAt = [&cover](int x, int y) {
        const bool inside = x >= 0 && y >= 0 && x < cover.width && y < cover.height;
        return inside ? cover.values[y * cover.width + x] : 0.0F;
    };
    const std::uint32_t color = 0xFF000000 | filter.color;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            std::uint32_t& pixel = pixels.row(y)[x];
            const double under = coverAt(x - offsetX, y - offsetY);
            const double density = (filter.inner ? 255 - under : under) * filter.strength;
            // Strength is capped before alpha applies: a cover of 200 at strength 2 stops at 255,
            // and an alpha of 0.5 makes that 128.
            const std::uint32_t amount = toChannel(std::min(density, 255.0) * filter.alpha);
            if (filter.inner) {
                // An inner shadow mixes in the colour at the pixel's own alpha, which keeps the
                // outline. An outer one lies beneath and adds what the picture lets through.
                pixel = fade(fade(color, pixel >> 24), amount) + fade(pixel, 255 - amount);
            } else {
                pixel += fade(fade(color, amount), 255 - (pixel >> 24));
            }
        }
    }
}

void applyColorMatrix(Pixels& pixels, const Filter::ColorMatrix& matrix) {
    for (std::uint32_t& pixel : pixels.data) {
        // Clear pixels stay clear, even if the matrix adds a constant to alpha.
        if (pixel == 0) {
            continue;
        }
        const Argb color = unpremultiply(pixel);
        const auto channel = [color](const double* row) {
            return toChannel(row[0] * (color >> 16 & 0xFF) + row[1] * (color >> 8 & 0xFF) +
                             row[2] * (color & 0xFF) + row[3] * (color >> 24) + row[4]);
        };
        const double* rows = matrix.data();
        pixel = premultiply(channel(rows + 15) << 24 | channel(rows) << 16 |
                            channel(rows + 5) << 8 | channel(rows + 10));
    }
}

} // namespace

Pixels::Pixels(int columns, int rows, std::uint32_t fill)
    : Pixels(columns, rows, allocate(static_cast<std::size_t>(columns) * rows)) {
    std::ranges::fill(data, fill);
}

// `data` is declared before `_memory` and so is set first, while the pointer has not yet been
// moved away.
Pixels::Pixels(int columns, int rows, Memory memory)
    : width(columns),
      height(rows),
      data(memory.get(), static_cast<std::size_t>(columns) * rows),
      _memory(std::move(memory)) {}

// Making the colour opaque first lets fade turn that 255 into the alpha itself: 0x80FF0000 becomes
// 0x80800000.
std::uint32_t premultiply(Argb color) {
    return fade(color | 0xFF000000, color >> 24);
}

Argb unpremultiply(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) {
        return pixel;
    }
    // Half the alpha is added for rounding: 64 at alpha 128 gives 128. The cap keeps a channel
    // that exceeds its alpha within eight bits.
    const auto channel = [pixel, alpha](int shift) {
        return std::min(((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha, 255U) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// A box spreads about half its width to each side in a pass: a blur of 10 in two passes, offset by
// 3, reaches 13.
double filterReach(const Filter& filter) {
    const double blur = std::clamp(std::max(filter.blurX, filter.blurY), 0.0, MAX_BLUR);
    return blur / 2 * passesOf(filter) +
           std::max(std::abs(filter.offsetX), std::abs(filter.offsetY));
}

void applyFilter(Pixels& pixels, const Filter& filter, double scale) {
    switch (filter.kind) {
    case Filter::Kind::Shadow:
        applyShadow(pixels, filter, scale);
        break;
    case Filter::Kind::Blur:
        applyBlur(pixels, filter, scale);
        break;
    case Filter::Kind::Recolor:
        applyColorMatrix(pixels, filter.matrix);
        break;
    }
    ++pixels.version;
}

void applyColorTransform(Pixels& pixels, const ColorTransform& colors) {
    // Each channel follows from itself alone, so a table of its 256 values does the arithmetic of
    // the colour matrix once, and not for every pixel of a large picture.
    using Table = std::array<std::uint32_t, 256>;
    const auto tableOf = [](double multiplier, double offset) {
        Table table{};
        for (std::size_t value = 0; value < table.size(); ++value) {
            table[value] = toChannel(multiplier * static_cast<double>(value) + offset);
        }
        return table;
    };
    const Table red = tableOf(colors.redMultiplier, colors.redOffset);
    const Table green = tableOf(colors.greenMultiplier, colors.greenOffset);
    const Table blue = tableOf(colors.blueMultiplier, colors.blueOffset);
    const Table alpha = tableOf(colors.alphaMultiplier, colors.alphaOffset);
    for (std::uint32_t& pixel : pixels.data) {
        if (pixel != 0) {
            const Argb color = unpremultiply(pixel);
            pixel = premultiply(alpha[color >> 24] << 24 | red[color >> 16 & 0xFF] << 16 |
                                green[color >> 8 & 0xFF] << 8 | blue[color & 0xFF]);
        }
    }
    ++pixels.version;
}

} // namespace tavrenn
