#pragma once

#include <string>

namespace tavrenn {

/// A point in iso space (x and y on the ground, z up), or a screen point whose z carries the height
/// that leads back to the iso point.
struct Pt {
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const Pt&) const = default;

    double length() const;
    /// For example "x:32 y:22.4 z:0".
    std::string toString() const;

    static double distance(const Pt& a, const Pt& b);
    /// The direction from `a` to `b` on the ground, in radians in [0, 2π); NaN for equal points.
    static double theta(const Pt& a, const Pt& b);
    /// `theta` in degrees.
    static double angle(const Pt& a, const Pt& b);
    /// The point `length` away from `origin` in the ground direction `radians`.
    static Pt polar(const Pt& origin, double length, double radians = 0);
    /// The point a share `t` of the way from `a` to `b`, never beyond either.
    static Pt interpolate(const Pt& a, const Pt& b, double t);
};

} // namespace tavrenn
