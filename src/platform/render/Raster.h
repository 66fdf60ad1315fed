#pragma once

#include "platform/core/Object.h"
#include "platform/render/Canvas.h"

#include <functional>

namespace tavrenn {

class Painter;

/// The cached picture of a shape or a text. It is drawn again only when its content has changed,
/// or when it is shown so much larger that it would blur.
class Raster {
public:
    /// Paints the picture, first calling `draw` to fill that area of local space if need be.
    void paint(Painter& painter, const Rect& area, const std::function<void(cairo_t*)>& draw);
    void discard() { _pixels.reset(); }

    /// How many pictures have been rasterised, filtered objects included.
    static std::size_t count();

private:
    Ref<Pixels> _pixels;
    Rect _area;
    double _scale = 0;
};

/// The cached picture of an object that cannot be drawn as plain quads: one with filters, a shaped
/// mask or colour offsets.
class Layer {
public:
    /// Everything that the picture depends on, apart from its scale and the bitmaps in it.
    struct Recipe {
        std::uint64_t revision = 0;
        std::uint64_t maskRevision = 0;
        Matrix maskMatrix;
        ColorTransform colors;
        /// The object's own scale, where nine-slicing makes that part of its picture.
        Point stretch{1, 1};

        bool operator==(const Recipe&) const = default;
    };

    bool isCurrent(const Recipe& recipe, const Painter& painter) const;
    /// The quads are `scale` times the size of the object's own space, after its stretch.
    void rasterise(const Recipe& recipe, double scale, const Quads& content, const Quads* mask,
                   const Filters& filters);
    void paint(Painter& painter) const;

private:
    Recipe _recipe;
    double _scale = 0;
    Ref<Pixels> _pixels;
    Rect _area;
    /// The sheets that were drawn, with the versions that they had.
    std::vector<std::pair<Weak<Pixels>, std::uint64_t>> _sources;
};

} // namespace tavrenn
