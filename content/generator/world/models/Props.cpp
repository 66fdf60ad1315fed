/*
 * Builds the small parts that the models share, from outlines and doors to roofs, coins and
 * chests. Parts fixed to a wall expect a pen on its surface with x pointing out and z up; they
 * turn it a quarter before cutting a slab, since an outline lies in the plane of x and z. Outline
 * functions only return points for such slabs. Nothing is kept between calls, and size and grade
 * arrive as arguments.
 */
#include "world/models/Props.h"

namespace tavrenn::content::props {

using namespace materials;

// Gives the faces towards positive x and positive y, each pen with its x axis pointing out of the
// wall.
std::array<Pen, 2> visibleWalls(const Pen& pen, double half) {
    return {pen.at(half, 0, 0), pen.turned(90).at(half, 0, 0)};
}

// The height includes the round top, so it should be at least half the width. For 20 by 24 the
// half circle has radius 10 around height 14. Angles are in turns: 0 to 0.5 runs over the top from
// right to left.
Outline arch(double width, double height) {
    const double radius = width / 2;
    Outline shape{{-radius, 0}, {radius, 0}};
    for (int step = 0; step <= 8; ++step) {
        shape.push_back(Vec2(0, height - radius) + polar(radius, step / 16.0));
    }
    return shape;
}

Outline star(int points, double outer, double inner) {
    Outline shape;
    for (int step = 0; step < 2 * points; ++step) {
        // A quarter turn is straight up, so the first outer point is the tip. Four points give
        // eight corners, an eighth of a turn apart.
        shape.push_back(polar(step % 2 == 0 ? outer : inner, 0.25 + 0.5 * step / points));
    }
    return shape;
}

Outline heater(double size) {
    // Laid out for size 1 with the point downwards, 1.8 wide and 2.2 high, so the size is a little
    // over half the width.
    Outline shape{{0, -1.15}, {0.5, -0.8},   {0.8, -0.3}, {0.9, 0.25},  {0.9, 0.8},   {0.45, 0.85},
                  {0, 1.05},  {-0.45, 0.85}, {-0.9, 0.8}, {-0.9, 0.25}, {-0.8, -0.3}, {-0.5, -0.8}};
    for (Vec2& point : shape) {
        point = point * size;
    }
    return shape;
}

void door(const Pen& wall, double width, double height, const Style& style) {
    wall.turned(90).slab(arch(width + 5, height + 2.5), 3, style.trim);
    // Thicker than the frame, so that the leaf stands out in front of it. The frame is wider by
    // 2.5 on either side and higher by as much, which gives an even border.
    wall.turned(90).slab(arch(width, height), 3.8, {rgb(0x6E4026), Pattern::Planks});
    wall.at(2.2, width / 4, height * 0.42).ball(1.1, GOLD);
}

void window(const Pen& wall, const Style& style) {
    wall.turned(90).slab(arch(10, 13), 2, style.trim);
    wall.up(1.5).turned(90).slab(arch(6.4, 9.8), 2.6,
                                 glowing(style.grade >= 5 ? rgb(0xFFB834) : rgb(0x3F94D8)));
    wall.up(-1).box({5, 12, 2}, style.trim);
}

void banner(const Pen& wall, double height, const Style& style) {
    const Pen cloth = wall.at(1.5, 0, 0).turned(90);
    // The cloth hangs down from the pen, which marks the rail. The height must be over 4 for the
    // sides to come out above the point.
    cloth.slab({{-5, 0}, {-5, 4 - height}, {0, -height}, {5, 4 - height}, {5, 0}}, 1, style.cloth);
    cloth.up(-height * 0.45).slab(star(4, 3.6, 1.5), 1.8, palette::CREAM);
    cloth.rod({-6, 0, 0}, {6, 0, 0}, 1.1, style.fittings);
}

void roundel(const Pen& wall, double radius, const Material& face, const Material& rim) {
    // Pitching the pen turns its z axis out of the wall, so the cylinder lies flat against it.
    const Pen disc = wall.pitched(90);
    disc.cylinder(radius, 1.8, face);
    disc.up(1.2).ring(radius, radius * 0.13 + 0.3, rim);
}

void storey(const Pen& pen, Vec3 size, const Style& style) {
    pen.box(size, style.wall);
    for (const Pen& side : pen.bothSides()) {
        for (const double x : {-size.x / 2, size.x / 2}) {
            // The posts are centred just inside the corners, so their width of 5 stands proud of
            // both walls.
            side.at(x * 0.97, size.y * 0.485, 0).box({5, 5, size.z}, style.trim);
        }
    }
    // The band ends level with the top of the walls, so the next storey can start at exactly
    // size.z.
    pen.up(size.z - 3).box({size.x + 3, size.y + 3, 3}, style.trim);
}

void gableRoof(const Pen& pen, Vec3 size, const Style& style) {
    const double half = size.y / 2;
    const double slope = std::atan2(size.z, half) / radians(1);
    // The length of the slope plus 4 for the eaves. A span of 30 and a rise of 12 give a slope of
    // 38.7 degrees and a run of 23.2.
    const double run = std::hypot(size.z, half) + 4;
    pen.turned(90).slab({{-half, 0}, {half, 0}, {0, size.z}}, size.x, style.wall);
    for (const Pen& side : pen.bothSides()) {
        // Starts from the ridge and lays the plate down the slope. The half unit carries it past
        // the ridge, so that both plates overlap; the rod at the end covers the joint.
        const Pen pitch = side.up(size.z).rolled(-slope).at(0, -run / 2 + 0.5, 0);
        pitch.box({size.x + 5, run, 3}, style.roof);
        for (const double end : {-1, 1}) {
            pitch.at(end * (size.x / 2 + 3), 0, -1).box({2.6, run + 1, 5}, style.trim);
        }
    }
    const Vec3 ridge(size.x / 2 + 3.5, 0, size.z + 3.5);
    pen.rod({-ridge.x, 0, ridge.z}, ridge, 2, style.trim);
}

void turret(const Pen& pen, double radius, double height, const Style& style) {
    pen.lathe({{radius + 1.5, 0}, {radius, 8}, {radius, height}}, style.wall);
    pen.up(height - 4).cylinder(radius + 2, 4, style.trim);
    const double peak = radius * 2.5;
    pen.up(height).lathe({{radius + 3.5, 0}, {radius * 0.6, peak * 0.4}, {0, peak}}, style.roof);
    pen.up(height + peak).ball(2, style.fittings);
    // Placed halfway between the two visible sides and 20 below the top, so a turret has to be
    // taller than that.
    pen.turned(45).at(radius, 0, height - 20).turned(90).slab(arch(4.5, 10), 1.6, palette::INK);
}

void dais(const Pen& pen, double radius, double height, const Style& style) {
    pen.facets({{radius + 3, 0}, {radius, height - 3}}, 8, style.wall);
    pen.up(height - 3).facets({{radius + 2, 0}, {radius + 2, 2}, {radius + 1, 3}}, 8, style.trim);
    pen.up(height).facets({{radius - 3, 0}, {radius - 3, 0.4}}, 8, style.floor);
    // Buttresses come at grade 2, domes on them at grade 3, and cones replace the domes from grade
    // 5.
    if (style.grade >= 2) {
        for (const Pen& buttress : pen.around(4, radius)) {
            buttress.taper({13, 12}, {9, 10}, height + 2, style.wall);
            buttress.up(height + 2).box({11, 12, 2.5}, style.trim);
            if (style.grade >= 5) {
                buttress.up(height + 4.5).cone(3.6, 9, style.fittings);
            } else if (style.grade >= 3) {
                buttress.up(height + 4.5).dome(3.6, 3.6, style.fittings);
            }
        }
    }
}

void flagpole(const Pen& pen, double height) {
    pen.rod({}, {0, 0, height}, 1.1, palette::DARK_WOOD);
    pen.up(height + 1.5).ball(2, GOLD);
}

void flag(const Pen& top, double size, Color color, double phase) {
    constexpr int PANELS = 6;
    const double width = size / PANELS;
    const auto halfHeight = [&](int edge) { return size * (0.36 - 0.045 * edge); };
    Pen hinge = top.turned(135).at(1, 0, -size * 0.42);
    for (int panel = 0; panel < PANELS; ++panel) {
        // The phase is subtracted, so the ripple runs away from the pole. The ramp lets the panel
        // at the pole bend half as far as those from the third on.
        const double bend = 30 * wave(0.17 * panel - phase) * ramp(-2, 2, panel);
        const double near = halfHeight(panel);
        const double far = halfHeight(panel + 1);
        hinge.turned(bend).slab({{0, -near}, {width, -far}, {width, far}, {0, near}}, 0.5, color);
        // Steps to the far edge of the bent panel and takes the bend back. The panels stay joined,
        // while each bend counts from the flag's own direction instead of adding up.
        hinge = hinge.turned(bend).at(width, 0, 0).turned(-bend);
    }
}

void brazier(const Pen& pen, const Style& style) {
    pen.lathe({{3.5, 0}, {1.5, 3}, {1.5, 7}, {5, 11}, {0, 11}}, style.fittings);
    pen.up(11).lathe({{2.5, 0}, {3.6, 2.5}, {2.2, 6}, {0, 11}}, FIRE);
}

void crate(const Pen& pen, double size) {
    pen.box({size, size, size}, {rgb(0xDDA560), Pattern::Planks});
    for (const Pen& corner : pen.corners(size * 0.44)) {
        // A post reaches 0.54 of the size from the middle and the planks only 0.5, so the posts
        // stand out.
        corner.box({size * 0.2, size * 0.2, size + 0.5}, palette::DARK_WOOD);
    }
}

void barrel(const Pen& pen, double radius, const Material& lid) {
    // Drawn for a radius of 8 and scaled, so the height follows at 2.25 times the radius.
    const Pen cask = pen.scaled(radius / 8);
    cask.lathe({{0, 0}, {6.5, 0}, {7.8, 5}, {8, 9}, {7.8, 13}, {6.5, 18}, {0, 18}}, PLANKS);
    cask.up(4).ring(7.4, 0.9, IRON);
    cask.up(14).ring(7.4, 0.9, IRON);
    cask.up(18).cylinder(5.2, 0.5, lid);
}

void bush(const Pen& pen, double radius, Color color) {
    pen.up(radius * 0.7).ball(radius, {toned(color, 0.08), Pattern::Mottled});
    for (const Pen& lobe : pen.around(4, radius * 0.75, 20)) {
        lobe.up(radius * 0.35).ball(radius * 0.65, {color, Pattern::Mottled});
    }
}

void wheel(const Pen& pen, double radius, const Material& material) {
    // Lays the axle along y. A caller that pitches its pen therefore spins the wheel about the
    // axle.
    const Pen hub = pen.rolled(90);
    hub.ring(radius, radius * 0.17, material);
    hub.ball(radius * 0.28, IRON);
    for (const Pen& spoke : hub.around(6, 0)) {
        spoke.rod({}, {radius, 0, 0}, radius * 0.1, material);
    }
}

void sword(const Pen& grip, double size) {
    const Pen pen = grip.scaled(size / 20);
    pen.rod({0, 0, -2.5}, {0, 0, 2}, 0.9, palette::DARK_WOOD);
    pen.rod({-3.4, 0, 2.6}, {3.4, 0, 2.6}, 1, GOLD);
    // The blade is turned before the squash takes effect, which makes its section a flat diamond.
    // The tip lies at 20, so the size is the reach from the hand.
    pen.scaled(1, 0.45, 1).turned(45).facets({{2, 3}, {2.4, 16}, {0, 20}}, 4, STEEL);
}

void cannonballs(const Pen& pen, const Material& material) {
    // The lower balls lie about 7.3 apart, just over their diameter of 7.2, and the fourth sinks
    // into the hollow between them.
    for (const Pen& place : pen.around(3, 4.2)) {
        place.up(3.6).ball(3.6, material);
    }
    pen.up(9.2).ball(3.6, material);
}

void coin(const Pen& pen, double radius) {
    const Outline profile{{0, -1},  {3.6, -1}, {4, -1.5}, {5, -1.5},
                          {5, 1.5}, {4, 1.5},  {3.6, 1},  {0, 1}};
    // The profile is centred on z 0, so a coin tips about its middle. Thickness is three eighths
    // of the radius, or 2.25 for a radius of 6.
    pen.scaled(radius / 5, radius / 5, radius / 8).lathe(profile, GOLD);
}

void coinHeap(const Pen& pen, double radius, double height) {
    const auto heightAt = [&](double out) { return height * (1 - out * out); };
    Outline mound;
    for (int step = 5; step >= 0; --step) {
        mound.emplace_back(radius * step / 5, heightAt(step / 5.0));
    }
    pen.lathe(mound, rgb(0xE8A01E));

    // One coin for every 7 square units of the squared radius: 34 for a radius of 15.5, and none
    // when the square is under 7.
    const int count = floorToInt(radius * radius / 7);
    for (int index = 0; index < count; ++index) {
        // The root spreads the coins evenly over the area, and 0.92 holds them in from the edge.
        const double out = std::sqrt((index + 0.3) / count) * 0.92;
        const Pen place = pen.turned(137.5 * index).at(radius * out, 0, heightAt(out) + 1.2);
        // The slope of the mound at this distance, in degrees, so that the coins lie along its
        // side before they are jittered.
        const double slope = std::atan(2 * height * out / radius) / radians(1);
        coin(
            place.pitched(slope * 0.7 + between(-14, 14, index)).rolled(between(-20, 20, index, 1)),
            4.2);
    }
}

void oilDrop(const Pen& pen, double radius) {
    Outline profile;
    for (int step = 0; step <= 8; ++step) {
        // Follows a circle from straight down to about 31 degrees above level, where the tip takes
        // over. The pen is the centre of the round part: the drop reaches one radius down and two
        // up.
        profile.push_back(polar(8, step * 0.042 - 0.25));
    }
    profile.insert(profile.end(), {{4.2, 8.4}, {1.8, 12}, {0, 16}});
    pen.scaled(radius / 8).lathe(profile, OIL);
}

void crystal(const Pen& pen, double radius, double height, const Material& material) {
    pen.facets({{radius * 0.6, 0}, {radius, height * 0.68}, {0, height}}, 6, material);
}

void chest(const Pen& pen, const Material& body, const Material& bands, const Material& lid) {
    pen.box({54, 40, 3}, rgb(0x4A2C22));
    for (const Pen& side : pen.bothSides()) {
        side.at(0, 19, 0).box({54, 4, 22}, body);
        side.at(0, 19, 21).box({57, 5.5, 3}, bands);
        for (const double x : {-26, 26}) {
            side.at(x, 19, 0).box({6.5, 6.5, 25}, bands);
        }
    }
    for (const double x : {-26, 26}) {
        // Walls 4 thick leave 48 by 34 inside, the measure to which stored gold is drawn.
        pen.at(x, 0, 0).box({4, 40, 22}, body);
        pen.at(x, 0, 21).box({5.5, 40, 3}, bands);
    }
    pen.at(0, 21.5, 13).slab(heater(6.5), 3, GOLD);
    // Half a unit in front of the lock plate, so that the keyhole shows.
    pen.at(0, 22, 11).slab(arch(2.4, 5.5), 3, palette::INK);

    // The lid is hinged on the back edge and thrown open.
    const Pen open = pen.at(0, -20, 24).rolled(-104).at(0, 18, 0);
    Outline vault;
    for (int step = 0; step <= 8; ++step) {
        const Vec2 point = polar(1, step / 16.0);
        // Half an ellipse, 36 across and 11 high, for the curved back of the lid.
        vault.emplace_back(point.x * 18, point.y * 11);
    }
    open.turned(90).slab(vault, 54, body);
    // Lies on the flat side of the lid, which faces the viewer because the lid is tipped past
    // upright.
    open.up(-0.6).box({48, 30, 1}, lid, 0.2);
    for (const Pen& side : open.bothSides()) {
        side.at(0, 17, -2).box({57, 4, 4}, bands);
    }
    for (const double x : {-26, 26}) {
        open.at(x, 0, -2).box({5, 36, 4}, bands);
    }
    coin(open.up(-2), 10);
}

} // namespace tavrenn::content::props
