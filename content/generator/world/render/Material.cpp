/*
 * Turns a base colour into a patterned one at a given surface point. `colorAt` chooses the
 * pattern. Its helper finds the point's place in a tile through `tileAt` and returns a tone,
 * negative in joints and gaps, which `toned` applies to the colour.
 */
#include "world/render/Material.h"

namespace tavrenn::content {
namespace {

/// A point's place in a wall of staggered tiles.
struct Tile {
    double x;
    double y;
    /// Between -1 and 1, the same all over one tile.
    double variation;
};

Tile tileAt(Vec2 point, double width, double height) {
    const int row = floorToInt(point.y / height);
    // Odd rows move along by half a tile. With 12 by 7 tiles, the point (14, 8) falls in row 1,
    // shifts to 20 and lands in column 1 at (8, 1).
    const double shifted = point.x + (row & 1) * width / 2;
    const int column = floorToInt(shifted / width);
    return {shifted - column * width, point.y - row * height, between(-1, 1, column, row)};
}

double masonry(Vec2 point, double width, double height) {
    const Tile tile = tileAt(point, width, height);
    if (tile.x < 0.7 || tile.y < 0.9) {
        return -0.3;
    }
    return tile.variation * 0.08 + (tile.y > height - 1.2 ? 0.2 : 0);
}

double planks(Vec2 point) {
    // A fixed height of 0 keeps the point in row 0, so boards run unbroken instead of staggering.
    const Tile tile = tileAt({point.x, 0}, 6, 1);
    const double grain = noise(point.x * 1.3, point.y * 0.12) - 0.5;
    return tile.x < 0.7 ? -0.38 : tile.variation * 0.08 + grain * 0.14;
}

double shingles(Vec2 point) {
    const Tile tile = tileAt(point, 8, 6.5);
    const double fromMiddle = (tile.x - 4) / 4;
    // The rim rises by 2.4 at a shingle's sides and not at all in its middle, which rounds its
    // lower edge.
    const double aboveRim = tile.y - 2.4 * std::pow(fromMiddle, 4);
    if (aboveRim < 0.6) {
        return -0.34;
    }
    return tile.variation * 0.06 + 0.17 - aboveRim * 0.055;
}

double thatch(Vec2 point) {
    const double straw = noise(point.x * 0.9, point.y * 0.1);
    const Tile layer = tileAt({0, point.y + straw * 2.5}, 1, 10);
    // A layer darkens towards its top, by up to 0.4, as if tucked under the next.
    return (straw - 0.5) * 0.24 + 0.16 - layer.y * layer.y * 0.004;
}

double plates(Vec2 point) {
    const Tile tile = tileAt(point, 12, 12);
    const bool rivet = std::hypot(tile.x - 3, std::abs(tile.y - 6) - 3.2) < 0.8;
    return rivet ? 0.4 : tile.x < 0.7 || tile.y < 0.7 ? -0.35 : tile.variation * 0.05;
}

} // namespace

Color Material::colorAt(Vec2 point) const {
    switch (pattern) {
    case Pattern::Plain:
        break;
    case Pattern::Bricks:
        return toned(color, masonry(point, 12, 7));
    case Pattern::Paving:
        return toned(color, 0.7 * masonry(point, 12, 12));
    case Pattern::Planks:
        return toned(color, planks(point));
    case Pattern::Shingles:
        return toned(color, shingles(point));
    case Pattern::Thatch:
        return toned(color, thatch(point));
    case Pattern::Plates:
        return toned(color, plates(point));
    case Pattern::Stripes:
        return floorToInt(point.x / 12) & 1 ? color : palette::CREAM;
    case Pattern::Mottled:
        return toned(color, (noise(point.x * 0.25, point.y * 0.25) - 0.5) * 0.2);
    }
    return color;
}

} // namespace tavrenn::content
