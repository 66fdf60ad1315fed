/*
 * Projects outlines from iso space through `IsoMath` and draws them as lines on a surface.
 * Rectangles and arrows are first laid out in two plane coordinates, then placed in space, and
 * everything ends up in `drawIsoPath`.
 */
#include "engine/lattix/utils/IsoDrawingUtil.h"

#include "engine/lattix/core/IsoDisplayObject.h"
#include "engine/lattix/geom/IsoMath.h"

namespace tavrenn::IsoDrawingUtil {

namespace {

constexpr double RADIANS_PER_DEGREE = PI / 180;

/// The point that lies (u, v) from `origin` along the plane's two axes.
Pt offsetIn(IsoOrientation plane, const Pt& origin, double u, double v) {
    switch (plane) {
    case IsoOrientation::XZ:
        return {origin.x + u, origin.y, origin.z + v};
    case IsoOrientation::YZ:
        return {origin.x, origin.y + u, origin.z + v};
    default:
        return {origin.x + u, origin.y + v, origin.z};
    }
}

} // namespace

void drawIsoPath(Graphics& surface, std::initializer_list<Pt> points) {
    for (const Pt& point : points) {
        const Pt screen = IsoMath::isoToScreen(point);
        // Compares addresses, not values: a closed outline repeats its first point at the end, and
        // that point must get a line, not a second `moveTo`.
        if (&point == points.begin()) {
            surface.moveTo(screen.x, screen.y);
        } else {
            surface.lineTo(screen.x, screen.y);
        }
    }
}

void drawIsoGrid(Graphics& surface, int columns, int rows, double cellSize) {
    // The `<=` adds the closing border: 3 columns take 4 lines.
    for (int column = 0; column <= columns; ++column) {
        drawIsoPath(surface, {{cellSize * column, 0}, {cellSize * column, cellSize * rows}});
    }
    for (int row = 0; row <= rows; ++row) {
        drawIsoPath(surface, {{0, cellSize * row}, {cellSize * columns, cellSize * row}});
    }
}

void drawIsoRectangle(Graphics& surface, const Pt& origin, double width, double height,
                      IsoOrientation plane) {
    drawIsoPath(surface,
                {origin, offsetIn(plane, origin, width, 0), offsetIn(plane, origin, width, height),
                 offsetIn(plane, origin, 0, height), origin});
}

void drawIsoArrow(Graphics& surface, const Pt& base, double degrees, double length, double width,
                  IsoOrientation plane) {
    const auto corner = [&](double distance, double turn) {
        // Works around a zero origin, so that x and y of the result serve as distances along the
        // plane's axes.
        const Pt offset = Pt::polar({}, distance, (degrees + turn) * RADIANS_PER_DEGREE);
        return offsetIn(plane, base, offset.x, offset.y);
    };
    const Pt tip = corner(length, 0);
    // With 0 degrees, length 27 and width 6 on the ground, the tip lies at (27, 0) from the base
    // and the corners at (0, 3) and (0, -3).
    drawIsoPath(surface, {tip, corner(width / 2, 90), corner(width / 2, 270), tip});
}

Ref<BitmapData> getIsoBitmapData(IsoDisplayObject& object) {
    return object.rasterize();
}

Matrix getIsoMatrix(IsoOrientation plane) {
    constexpr double WALL_SLOPE = 30 * RADIANS_PER_DEGREE;
    switch (plane) {
    case IsoOrientation::XY:
        // Fixed numbers, independent of the projection set in `IsoMath`: the flat point (10, 0)
        // goes to (10, 5), and (0, 10) to (-10, 5).
        return {.a = 1, .b = 0.5, .c = -1, .d = 0.5};
    case IsoOrientation::XZ:
        return {.b = WALL_SLOPE};
    case IsoOrientation::YZ:
        return {.b = -WALL_SLOPE};
    default:
        return {};
    }
}

} // namespace tavrenn::IsoDrawingUtil
