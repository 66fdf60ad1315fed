#pragma once

#include "engine/lattix/geom/Pt.h"

#include <array>

namespace tavrenn {

/// An axis-aligned box in iso space.
struct IsoBounds {
    double left = 0;
    double right = 0;
    double back = 0;
    double front = 0;
    double bottom = 0;
    double top = 0;

    double width() const { return right - left; }
    double length() const { return front - back; }
    double height() const { return top - bottom; }
    double volume() const { return width() * length() * height(); }

    /// The four bottom corners from (left, back) round by (right, back), then the four top ones.
    std::array<Pt, 8> getPts() const;
    /// Faces and edges belong to the box.
    bool containsPt(const Pt& pt) const;
};

/// The box of one iso display object.
struct PrimitiveBounds : IsoBounds {
    Pt centerPt() const;
    /// Boxes that only touch intersect.
    bool intersects(const IsoBounds& other) const;
};

/// The box round the children of a scene at one moment; all sides are 0 when there are none.
struct SceneBounds : IsoBounds {
    /// The centre measured from the box's own corner rather than from the iso origin.
    Pt centerPt() const;
    /// A scene is not a solid: it collides with nothing.
    static bool intersects(const IsoBounds& /*other*/) { return false; }
};

} // namespace tavrenn
