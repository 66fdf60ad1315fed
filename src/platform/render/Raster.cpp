/*
 * Keeps rasterised pictures and hands each to a painter as a single sheet. A Raster has its
 * content drawn by a callback when the painter needs it, while a Layer composes quads, then
 * filters, recolours and masks them, and must be rasterised before it is painted. Both draw into
 * whole pixels and keep that area in the object's own units, which is where the sheet goes.
 */
#include "platform/render/Raster.h"

#include "platform/render/Painter.h"
#include "platform/render/Pixels.h"
#include "platform/value/Convert.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace tavrenn {
namespace {

constexpr double MAX_SIDE = 4096;

std::size_t rasterCount = 0;

/// Fresh pixels for an area, which is widened to whole pixels.
Ref<Pixels> allocate(Rect& area) {
    ++rasterCount;
    area = Rect::fromEdges(std::floor(area.x), std::floor(area.y), std::ceil(area.right()),
                           std::ceil(area.bottom()));
    area.width = std::clamp(area.width, 1.0, MAX_SIDE);
    area.height = std::clamp(area.height, 1.0, MAX_SIDE);
    return std::make_shared<Pixels>(toInt(area.width), toInt(area.height));
}

Rect boundsOf(const Quads& quads) {
    std::optional<Rect> bounds;
    for (const Quad& quad : quads) {
        const Rect shown = quad.bounds().intersection(quad.clip);
        bounds = bounds ? bounds->united(shown) : shown;
    }
    return bounds.value_or(Rect{});
}

void applyMask(Pixels& pixels, const Quads& mask, Point offset) {
    Pixels cover(pixels.width, pixels.height);
    Canvas(cover).draw(mask, offset);
    for (std::size_t index = 0; index < pixels.data.size(); ++index) {
        pixels.data[index] = fade(pixels.data[index], cover.data[index] >> 24);
    }
}

void paintWhole(Painter& painter, Pixels& pixels, const Rect& area) {
    painter.drawSheet(pixels,
                      {0, 0, static_cast<double>(pixels.width), static_cast<double>(pixels.height)},
                      area);
}

} // namespace

std::size_t Raster::count() {
    return rasterCount;
}

// While a picture serves, neither `area` nor `draw` is compared with it, so a change in either
// calls for discard() first.
void Raster::paint(Painter& painter, const Rect& area, const std::function<void(cairo_t*)>& draw) {
    if (!painter.sees(area)) {
        return;
    }
    if (!_pixels || !painter.isSharpEnough(_scale)) {
        _scale = painter.rasterScale();
        // The two spare pixels leave room for widening to whole ones: 8188 units fit at 4094 /
        // 8188 = 0.5. `_scale` keeps the scale asked for, or a limited picture could fail the
        // sharpness test at every paint.
        const double scale = std::min(_scale, (MAX_SIDE - 2) / std::max(area.width, area.height));
        Rect inPixels = Matrix::scaling(scale, scale).mapRect(area);
        _pixels = allocate(inPixels);
        _area = Matrix::scaling(1 / scale, 1 / scale).mapRect(inPixels);

        const Canvas canvas(*_pixels);
        transformBy(canvas.context(), {scale, 0, 0, scale, -inPixels.x, -inPixels.y});
        draw(canvas.context());
    }
    paintWhole(painter, *_pixels, _area);
}

bool Layer::isCurrent(const Recipe& recipe, const Painter& painter) const {
    const auto isUnchanged = [](const auto& source) {
        const Ref<Pixels> sheet = source.first.lock();
        // A sheet that is gone can no longer change, and the picture already holds what it showed.
        return !sheet || sheet->version == source.second;
    };
    return _pixels && recipe == _recipe && painter.isSharpEnough(_scale) &&
           std::all_of(_sources.begin(), _sources.end(), isUnchanged);
}

void Layer::rasterise(const Recipe& recipe, double scale, const Quads& content, const Quads* mask,
                      const Filters& filters) {
    Rect area = mask ? boundsOf(content).intersection(boundsOf(*mask)) : boundsOf(content);
    for (const Filter& filter : filters) {
        // The margin is added after the cut to the mask, as filters can bring in content from just
        // outside it.
        area = area.inflated(filterReach(filter) * scale, filterReach(filter) * scale);
    }
    _pixels = allocate(area);
    // Taken after allocate, which moves the corner to a whole pixel.
    const Point offset{-area.x, -area.y};
    Canvas(*_pixels).draw(content, offset);
    for (const Filter& filter : filters) {
        applyFilter(*_pixels, filter, scale);
    }
    if (recipe.colors != ColorTransform{}) {
        applyColorTransform(*_pixels, recipe.colors);
    }
    // Comes last, so that the mask also cuts what the filters have spread.
    if (mask) {
        applyMask(*_pixels, *mask, offset);
    }

    _recipe = recipe;
    _scale = scale;
    // Back to the object's space: at scale 2 and stretch 1.5, 300 pixels are 100 units.
    _area = Matrix::scaling(1 / (scale * recipe.stretch.x), 1 / (scale * recipe.stretch.y))
                .mapRect(area);
    _sources.clear();
    for (const Quad& quad : content) {
        if (quad.sheet) {
            _sources.emplace_back(quad.sheet->weak_from_this(), quad.sheet->version);
        }
    }
}

void Layer::paint(Painter& painter) const {
    paintWhole(painter, *_pixels, _area);
}

} // namespace tavrenn
