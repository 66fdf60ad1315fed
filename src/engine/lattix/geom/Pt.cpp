/*
 * Distances count height, while directions and polar offsets use the ground plane alone.
 */
#include "engine/lattix/geom/Pt.h"

#include <cmath>
#include <fmt/core.h>
#include <numbers>

namespace tavrenn {

using std::numbers::pi;

double Pt::length() const {
    return std::sqrt(x * x + y * y + z * z);
}

std::string Pt::toString() const {
    return fmt::format("x:{} y:{} z:{}", x, y, z);
}

double Pt::distance(const Pt& a, const Pt& b) {
    return Pt{b.x - a.x, b.y - a.y, b.z - a.z}.length();
}

double Pt::theta(const Pt& a, const Pt& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double radians = std::atan(dy / dx);
    // `atan` covers only the right half of the circle, so a leftward direction takes another half
    // turn: from (0, 0) to (-1, 1) it gives -π/4, which becomes 3π/4.
    if (dx < 0) {
        return radians + pi;
    }
    return dy < 0 ? radians + 2 * pi : radians;
}

double Pt::angle(const Pt& a, const Pt& b) {
    return theta(a, b) * 180 / pi;
}

Pt Pt::polar(const Pt& origin, double length, double radians) {
    return {origin.x + std::cos(radians) * length, origin.y + std::sin(radians) * length, origin.z};
}

Pt Pt::interpolate(const Pt& a, const Pt& b, double t) {
    // Either end returns the given point itself, free of rounding.
    if (t <= 0) {
        return a;
    }
    if (t >= 1) {
        return b;
    }
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

} // namespace tavrenn
