/*
 * Does the longer arithmetic on points, rectangles and affine maps; the functions keep no state
 * and return new values.
 */
#include "platform/display/Geometry.h"

#include <algorithm>
#include <cmath>

namespace tavrenn {

double Point::length() const {
    return std::sqrt(x * x + y * y);
}

Rect Rect::intersection(const Rect& other) const {
    const Rect overlap =
        fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                  std::min(bottom(), other.bottom()));
    // Rectangles that lie apart give a negative width or height here, which isEmpty also catches.
    return overlap.isEmpty() ? Rect{} : overlap;
}

// An empty rectangle still counts, so uniting with an all-zero one pulls in the origin.
Rect Rect::united(const Rect& other) const {
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

Matrix Matrix::rotation(double radians) {
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

std::optional<Matrix> Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // Turns away zero, subnormal, infinite and NaN determinants before they are divided by.
    if (!std::isnormal(determinant)) {
        return std::nullopt;
    }
    return Matrix{d / determinant,
                  -b / determinant,
                  -c / determinant,
                  a / determinant,
                  (c * ty - d * tx) / determinant,
                  (b * tx - a * ty) / determinant};
}

// Adds the leftward and upward reach of both mapped edges to the origin, so negative sizes and
// flips come out positive: the identity turns {10, 0, -4, 5} into {6, 0, 4, 5}.
Rect Matrix::mapRect(const Rect& rect) const {
    const Point origin = apply(rect.topLeft());
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
            std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
}

} // namespace tavrenn
