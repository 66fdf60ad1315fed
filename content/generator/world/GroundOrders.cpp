#include "world/Orders.h"
#include "world/flat/Landscape.h"
#include "world/render/Material.h"

#include <fmt/core.h>

namespace tavrenn::content {
namespace {

constexpr Color SHADE = rgb(0x14281E);

/// A patch with a ragged, rounded edge that fills the box round a footprint's diamond.
Image plate(int cells, Color fill, Color rim) {
    const double half = 16.0 * cells;
    const double corner = 7 + 2 * cells;
    Image image(64 * cells, floorToInt(2 * HALF_CELL_HEIGHT * cells) + 1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double across = x + 0.5 - HALF_CELL_WIDTH * cells;
            const double down = (y + 0.5) / 0.7 - 2 * half;
            const double pastX = std::abs(down + across) / 2 - half + corner;
            const double pastY = std::abs(down - across) / 2 - half + corner;
            const double inside = corner - std::hypot(std::max(pastX, 0.0), std::max(pastY, 0.0)) -
                                  2.4 * noise(x / 7.0, y / 5.0);
            const double mottle = noise(x / 20.0, y / 14.0) + 0.5 * noise(x / 4.0, y / 3.0) - 0.75;
            const Color color = blend(rim, toned(fill, mottle * 0.12), ramp(2, 3.2, inside));
            image.setColor(x, y, faded(color, ramp(0.4, 1.4, inside)));
        }
    }
    return image;
}

/// A soft oval of shade, off the middle of its picture by `shift`.
Image shadow(int width, int height, Vec2 radii, Vec2 shift, double opacity) {
    Image image(width, height);
    Canvas canvas(image);
    canvas.ellipse(width / 2.0 + shift.x, height / 2.0 + shift.y, radii.x, radii.y);
    canvas.fill(faded(SHADE, opacity));
    return image.blurred(floorToInt(radii.y / 3));
}

/// Buildings carry their own cast shadows; this one only settles them on the ground. The game
/// draws it 10 pixels left of the footprint's centre and 5 below.
Image buildingShadow(int cells) {
    return shadow(64 * cells + 20, 45 * cells + 10, Vec2(22, 15.4) * cells, {10, -5}, 0.14);
}

/// Its picture is as high as a cell, and the game stands it on the cell's bottom corner.
Image characterShadow() {
    return shadow(48, 44, {15, 8}, {}, 0.35);
}

/// Four arrows pointing away from the sides of a footprint, whose centre is the picture's.
Image placementArrows(int cells) {
    constexpr std::array<int, 5> GAME_OFFSETS_Y{-16, 0, 0, 16, 32};
    const double centreY =
        HALF_CELL_HEIGHT * cells - GAME_OFFSETS_Y[static_cast<std::size_t>(cells - 1)];
    Image image(32 * cells + 64, floorToInt(2 * centreY) + 1);
    Canvas canvas(image);
    for (int side = 0; side < 4; ++side) {
        const cairo_matrix_t ground{1, 0.7, -1, 0.7, image.width() / 2.0, centreY};
        cairo_set_matrix(canvas, &ground);
        cairo_rotate(canvas, side * TAU / 4);
        for (const Vec2 point :
             {Vec2(3, -5), {12, -5}, {12, -12}, {28, 0}, {12, 12}, {12, 5}, {3, 5}}) {
            cairo_line_to(canvas, 16 * cells + point.x, point.y);
        }
        cairo_close_path(canvas);
        cairo_identity_matrix(canvas);
        canvas.setColor(palette::WHITE);
        cairo_fill_preserve(canvas);
        canvas.stroke(palette::INK, 2.5);
    }
    return image;
}

} // namespace

void orderGround(Studio& studio, const Catalogue& catalogue) {
    studio.orderFile("ground/ground.png", paintLandscape);
    studio.orderFile("ground/shadow.png", characterShadow);
    for (int cells = 1; cells <= 5; ++cells) {
        studio.orderFile(fmt::format("arrow_{0}_{0}.png", cells),
                         [cells] { return placementArrows(cells); });
    }
    for (int cells = 2; cells <= 5; ++cells) {
        studio.orderFile(fmt::format("ground/Ground_{0}_{0}.png", cells),
                         [cells] { return plate(cells, rgb(0xE0C688), rgb(0x6CA843)); });
    }
    for (int cells = 2; cells <= 3; ++cells) {
        const Color rough = faded(rgb(0x5BAA45), 0.6);
        studio.orderFile(fmt::format("ground/Grass_{0}_{0}.png", cells),
                         [cells, rough] { return plate(cells, rough, faded(rough, 0.5)); });
    }

    studio.orderFrame(SHADOW_ATLAS, "shadow_00000", characterShadow);
    std::set<std::string> ordered{""};
    for (const Catalogue::Building& building : catalogue.buildings) {
        if (ordered.insert(building.shadowKey).second) {
            studio.orderFrame(SHADOW_ATLAS, building.shadowKey,
                              [cells = building.cells] { return buildingShadow(cells); });
        }
    }
}

} // namespace tavrenn::content
