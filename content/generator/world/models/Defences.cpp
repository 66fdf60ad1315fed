/*
 * Draws the defensive structures: towers and their weapons, walls and the trap. A tower comes as
 * two functions, a fixed body and a weapon that turns with the aim, and they agree on where they
 * meet through the deck heights below. Bodies and weapons are drawn separately about the same
 * origin, so a height changed in one must change in the other. The style's grade selects materials
 * and extra parts, and recoil from 0 to 1 moves or swells the weapon.
 */
#include "world/models/Buildings.h"
#include "world/models/Props.h"

namespace tavrenn::content::buildings {
namespace {

using namespace materials;
using namespace props;

// Heights where a body ends and its weapon begins, measured from the ground. GUN_DECK is shared by
// the gun platform and the rocket pad, so changing it moves the cannon, the repeater and the
// rockets together.
constexpr double GUN_DECK = 11;
constexpr double WATCH_DECK = 48;
constexpr double FURNACE_TOP = 24;
constexpr double COIL_TOP = 58;
constexpr double POST_WIDTH = 17;

// Grades 2 and 3 share one tint, grade 6 has its own, and the remaining grades fall through to the
// last colour.
Material gunmetal(const Style& style) {
    return metal(style.grade == 2 || style.grade == 3 ? rgb(0x3F6F70)
                 : style.grade == 6                   ? rgb(0x4662B8)
                                                      : rgb(0x505872));
}

/// A hollow tube along z.
void tube(const Pen& pen, double radius, double size, const Style& style) {
    const double r = radius;
    // The profile starts on the axis at -r to round off the breech and stops at the rim without
    // closing. The dark disc drawn last fills that opening and ends level with the rim, so it
    // reads as the bore.
    pen.lathe({{0, -r}, {r * 0.7, -r * 0.7}, {r, 0}, {r, size * 0.2}, {r * 0.8, size}},
              gunmetal(style));
    pen.up(size).ring(r * 0.76, r * 0.25, style.fittings);
    pen.up(size - 1).cylinder(r * 0.7, 1, glowing(rgb(0x17101E)));
}

double wallHeight(const Style& style) {
    return 20 + style.grade * 1.1;
}

// The pale tip starts 0.8 below the top of the shaft and is 0.2 narrower, so no gap shows between
// them. With radius 7.5 and height 20 the point reaches 19.2 + 14.25 = 33.45.
void stake(const Pen& pen, double radius, double height) {
    pen.cylinder(radius, height, {rgb(0xB5763C), Pattern::Mottled});
    pen.up(height - 0.8).cone(radius - 0.2, radius * 1.9, rgb(0xF0CF94));
}

// Grade 1 has its own grey brick in place of the style's wall. Grade 0 doesn't get here, since its
// walls and tower are made of wood.
Material wallMasonry(const Style& style) {
    return style.grade == 1 ? Material(rgb(0xA9A49E), Pattern::Bricks) : style.wall;
}

} // namespace

// The round plate on the dais is 2 high, which is why the cannon and the repeater start at
// GUN_DECK + 2.
void gunPlatform(const Pen& pen, const Style& style) {
    dais(pen, 38, GUN_DECK, style);
    pen.up(GUN_DECK).cylinder(22, 2, {palette::STONE, Pattern::Mottled});
    cannonballs(pen.at(36, 35, 0), IRON);
    barrel(pen.at(-36, 36, 0), 5, palette::INK);
}

void cannon(const Pen& pen, const Style& style, Aim aim) {
    // Turning before scaling about the deck keeps the carriage's foot at the same height at any
    // grade. The gun grows slightly with the grade, to 1.24 times its size at grade 4.
    const Pen carriage =
        pen.up(GUN_DECK + 2).turned(aim.heading).scaled(1.14 + style.grade * 0.025);
    for (const Pen& side : carriage.bothSides()) {
        side.at(0, 9, 0).slab({{-17, 0}, {11, 0}, {6, 14}, {-5, 14}, {-17, 5}}, 4,
                              style.grade < 2 ? palette::WOOD : style.cloth);
        wheel(side.at(0, 13.5, 8.5), 8, style.grade < 2 ? palette::DARK_WOOD : style.fittings);
    }
    // Recoil slides the gun back from -9 to -15 while the carriage stays put. A pitch of 90 would
    // lay the barrel level, so 82 leaves it raised by 8 degrees.
    const Pen gun = carriage.at(-9 - 6 * aim.recoil, 0, 13).pitched(82);
    tube(gun, 9, 35, style);
    gun.up(-10).ball(2.8, style.fittings);
    // Integer division gives one band up to grade 2, two from grade 3 and three at grade 6. Each
    // is narrower than the last because the barrel tapers.
    for (int band = 0; band <= style.grade / 3; ++band) {
        gun.up(4 + band * 10).ring(8.8 - band * 0.6, 1.3, style.fittings);
    }
}

void repeater(const Pen& pen, const Style& style, Aim aim) {
    const Pen mount = pen.up(GUN_DECK + 2).turned(aim.heading).scaled(1.25);
    mount.cylinder(16, 9, metal(palette::SLATE, Pattern::Plates));
    mount.up(9).ring(15.5, 1.6, style.fittings);
    mount.up(9).dome(15, 16, glossy(style.cloth));
    mount.up(24).dome(4.5, 4, style.fittings);
    for (const Pen& side : mount.bothSides()) {
        side.at(-3, 12, 13).rolled(90).cylinder(7.5, 7, style.fittings);
    }
    const Pen cluster = mount.at(8 - 4 * aim.recoil, 0, 14).pitched(86);
    for (const Pen& place : cluster.around(6, 4.6)) {
        place.cylinder(2.1, 27, gunmetal(style));
        // The fiery core is 0.3 longer than the barrel around it, so it shows at the muzzle.
        place.cylinder(1.2, 27.3, FIRE);
    }
    for (const double along : {7, 21}) {
        // The clamps have a radius of 7.4, enough to enclose barrels that reach 4.6 + 2.1 = 6.7
        // from the axis.
        cluster.up(along).cylinder(7.4, 2.6, style.fittings);
    }
}

// A timber frame below grade 2 and a stone keep from there on. Both carry the same deck at
// ARCHER_DECK, because the archers' height doesn't change with the level.
void arrowTower(const Pen& pen, const Style& style) {
    if (style.grade < 2) {
        // With a radius of 0 the four pens stay at the centre and differ by quarter turns, so one
        // leg and one pair of crossed braces make all four sides. The legs end at 45, inside the
        // deck's slab, which starts at 43.
        for (const Pen& side : pen.around(4, 0)) {
            side.at(23, 23, 0).box({11, 11, 4}, BOULDER);
            side.beam({23, 23, 0}, {18, 18, ARCHER_DECK - 3}, 6, palette::WOOD);
            side.beam({22, -21, 6}, {20, 19, 33}, 3, palette::DARK_WOOD);
            side.beam({22, 21, 6}, {20, -19, 33}, 3, palette::DARK_WOOD);
        }
        if (style.grade == 1) {
            pen.taper({46, 46}, {43, 43}, 16, wallMasonry(style));
        }
    } else {
        pen.box({60, 60, 4}, style.floor);
        pen.taper({52, 52}, {41, 41}, ARCHER_DECK - 3, style.wall);
        const auto [right, left] = visibleWalls(pen, 24.5);
        door(left.up(4), 12, 18, style);
        banner(right.up(31), 22, style);
    }

    const Pen deck = pen.up(ARCHER_DECK);
    deck.up(-5).box({53, 53, 4.6}, style.trim);
    // The planks are 1 thick and start 1 below, so the surface the archers stand on lies exactly
    // at ARCHER_DECK.
    deck.up(-1).box({46, 46, 1}, PLANKS, 0.2);
    for (const Pen& side : deck.around(4, 24)) {
        if (style.grade < 2) {
            side.at(0, 24, 0).box({4.5, 4.5, 11}, palette::DARK_WOOD);
            side.up(2).box({2, 46, 5}, style.grade == 0 ? PLANKS : style.cloth);
            continue;
        }
        side.box({4, 48, 3}, style.wall);
        side.box({5, 11, 7}, style.wall);
        side.at(-1, 23, 0).box({9, 9, 9}, style.wall);
        // Corner turrets get pointed roofs from grade 4, and gold ones from grade 6.
        if (style.grade >= 4) {
            side.at(-1, 23, 9).taper({10, 10}, {0, 0}, 7, style.grade >= 6 ? GOLD : style.roof);
        }
    }
    const Pen mast = deck.at(-23, -23, 0);
    flagpole(mast, 34);
    flag(mast.up(34), 15, style.cloth, 0.2);
}

void watchtower(const Pen& pen, const Style& style) {
    dais(pen, 35, 9, style);
    pen.lathe({{25, 8}, {22, 16}, {20, WATCH_DECK - 10}, {23, WATCH_DECK - 3}}, style.wall);
    door(pen.turned(45).at(23.5, 0, 9), 10, 15, style);
    const Pen deck = pen.up(WATCH_DECK);
    deck.up(-4).cylinder(24.5, 4, style.trim);
    deck.cylinder(20, 0.6, style.floor);
    // This cup rises to 8 above the deck. The eye's ball reaches down to 20 - 12 * 1.2 = 5.6, so
    // it sits in the cup without floating.
    deck.lathe({{11, 0}, {6, 4}, {8, 8}}, style.fittings);
    for (const Pen& horn : deck.around(4, 21)) {
        horn.slab({{-3, 0}, {3, 0}, {6, 8}, {4, 17}, {-1, 22}, {0.5, 10}}, 4.5, style.fittings);
    }
}

void watchingEye(const Pen& pen, const Style& style, Aim aim) {
    const Pen orb = pen.up(WATCH_DECK + 20).turned(aim.heading).scaled(1.2);
    // While it fires, the eye is a plain ball of light that grows with the recoil. The early
    // return leaves out the lens, which would otherwise stick out of the glow.
    if (aim.recoil > 0) {
        orb.ball(12 + 3 * aim.recoil, SPARK);
        return;
    }
    orb.ball(12, glossy(rgb(0xBFEFFF)));
    const Pen lens = orb.pitched(68);
    lens.up(9).ring(7.4, 1.5, style.fittings);
    lens.up(9.2).dome(7, 3.8, glossy(style.cloth));
    lens.up(12).dome(3.4, 1.6, glossy(palette::INK));
}

void rocketPad(const Pen& pen, const Style& style) {
    dais(pen, 36, GUN_DECK, style);
    // The mount is 8 high, and rockets() starts at the same GUN_DECK + 8.
    pen.up(GUN_DECK).lathe({{23, 0}, {23, 4}, {17, 8}, {0, 8}},
                           metal(palette::SLATE, Pattern::Plates));
    crate(pen.at(37, 36, 0), 10);
}

void rockets(const Pen& pen, const Style& style, Aim aim) {
    const Pen mount = pen.up(GUN_DECK + 8).turned(aim.heading).scaled(1.25);
    mount.dome(11, 9, gunmetal(style));
    const Pen rack = mount.up(5 - 4 * aim.recoil).pitched(13);
    rack.up(10).cylinder(12.5, 4, style.fittings);
    // Three rockets up to grade 4 and four after that. Four at a radius of 9.5 stand 13.4 apart,
    // which just clears noses 12.8 wide.
    for (const Pen& rocket : rack.around(style.grade < 5 ? 3 : 4, 9.5, 45)) {
        rocket.up(2).cylinder(5, 28, glossy(palette::CREAM));
        rocket.up(20).cylinder(5.3, 4, palette::RED);
        rocket.up(29).lathe({{0, 0}, {6.4, 0}, {4.4, 7}, {0, 15}}, glossy(style.cloth));
        rocket.at(4, 0, 1).slab({{0, 0}, {6, -3}, {6, 3}, {0, 10}}, 1.4, style.cloth);
    }
}

void furnace(const Pen& pen, const Style& style) {
    dais(pen, 38, 9, style);
    pen.lathe({{29, 9}, {27, 16}, {22, FURNACE_TOP}, {0, FURNACE_TOP}},
              {rgb(0x70585A), Pattern::Bricks});
    for (const Pen& vent : pen.around(4, 28, 45)) {
        const Pen mouth = vent.up(9.5).pitched(-18).turned(90);
        mouth.slab(arch(14, 13), 4, style.fittings);
        // The fire is a smaller arch but a thicker slab than its frame, so it shows in front of
        // the frame instead of being buried in it.
        mouth.slab(arch(9.5, 10.5), 4.8, FIRE);
    }
    cannonballs(pen.at(37, 36, 0), glossy(rgb(0xC8452C)));
}

void crucible(const Pen& pen, const Style& style, Aim aim) {
    // The pot widens as it squashes: its height scale is 2.3 less its width scale. At rest both
    // are 1.15, and at full recoil they are 1.29 and 1.01. The lava's dome rises from 3 to 12 at
    // the same time.
    const double bulge = 1.15 + 0.14 * aim.recoil;
    const Pen pot =
        pen.up(FURNACE_TOP - 1).turned(aim.heading).pitched(11).scaled(bulge, bulge, 2.3 - bulge);
    pot.lathe({{10, 0}, {17, 5}, {19.5, 13}, {18, 21}, {14, 29}, {15.5, 35}, {12, 35}, {11, 30}},
              gunmetal(style));
    pot.up(35).ring(14, 2.6, style.fittings);
    pot.up(13).ring(19.2, 1.5, style.fittings);
    pot.up(32).dome(12, 3 + 9 * aim.recoil, glowing(rgb(0xFF5214)));
    for (const Pen& bubble : pot.up(34).around(3, 5.5)) {
        bubble.ball(2.8, FIRE);
    }
}

void coil(const Pen& pen, const Style& style) {
    dais(pen, 35, 10, style);
    pen.lathe({{19, 10}, {17, 17}, {9, 21}, {7, COIL_TOP}}, gunmetal(style));
    // The rings narrow from 16 to 10 as they climb from 25 to 51, which leaves the top of the
    // column free for the crown. Copper and light alternate, with copper at both ends.
    for (int turn = 0; turn < 5; ++turn) {
        pen.up(25 + turn * 6.5).ring(16 - turn * 1.5, 2.4, turn % 2 == 0 ? COPPER : SPARK);
    }
    for (const Pen& jar : pen.around(4, 26, 45)) {
        jar.up(10).cylinder(4, 3, style.fittings);
        jar.rod({0, 0, 15}, {0, 0, 20}, 3, SPARK);
        jar.up(22).dome(3.8, 3, style.fittings);
    }
}

void coilCrown(const Pen& pen, const Style& style, Aim aim) {
    const Pen crown = pen.up(COIL_TOP).turned(aim.heading);
    crown.ring(9, 3, style.fittings);
    crown.up(12).ball(9 + 3 * aim.recoil, SPARK);
    // The claws bend at 9 + 5 = 14 from the axis, so the orb has room to swell from 9 to 12
    // between them.
    for (const Pen& claw : crown.around(3, 9)) {
        claw.rod({}, {5, 0, 10}, {2.2, 1.8}, style.fittings);
        claw.rod({5, 0, 10}, {1, 0, 21}, {1.8, 0.7}, style.fittings);
    }
}

void wallPost(const Pen& pen, const Style& style) {
    const double height = wallHeight(style);
    if (style.grade == 0) {
        stake(pen, 7.5, height);
        pen.up(11).ring(7.4, 1.3, palette::SAND);
        return;
    }
    pen.taper({POST_WIDTH + 2, POST_WIDTH + 2}, {POST_WIDTH - 1, POST_WIDTH - 1}, height,
              wallMasonry(style));
    const Pen cap = pen.up(height);
    cap.box({POST_WIDTH + 1, POST_WIDTH + 1, 4}, style.grade == 1 ? BOULDER : style.trim, 1.5);
    // The top grade is tested before the broader range so that it gets a crystal and not a
    // pyramid. Pyramids grow with the grade, 7 high at grade 4 and 9 at grade 5.
    if (style.grade == Style::TOP_GRADE) {
        crystal(cap.up(4), 4.6, 13, glossy(style.cloth));
    } else if (style.grade >= 4) {
        cap.up(4).taper({13, 13}, {0, 0}, 2 * style.grade - 1, glossy(style.cloth));
    } else if (style.grade >= 2) {
        cap.up(4).dome(4.6, 4.6, style.fittings);
    }
}

void wallSpan(const Pen& pen, const Style& style) {
    // Half a cell towards the neighbour, as cells are 32 wide. The span is centred there, 6 lower
    // than the posts, so that they stand out above it.
    const Pen middle = pen.at(-16, 0, 0);
    const double height = wallHeight(style) - 6;
    if (style.grade == 0) {
        stake(middle.at(-4.3, 0, 0), 4.5, height + 2);
        stake(middle.at(4.3, 0, 0), 4.5, height);
        middle.at(0, 4.5, 7).box({19, 2, 3.5}, palette::DARK_WOOD);
        return;
    }
    // The space between two posts is 32 - 17 = 15. The extra 1 pushes the span half a unit into
    // each post, so no gap opens at the joints.
    const double gap = 32 - POST_WIDTH + 1;
    middle.box({gap, 11, height}, wallMasonry(style), 0.2);
    middle.up(height).box({gap, 12.5, 2.5}, style.grade == 1 ? BOULDER : style.trim);
}

void trap(const Pen& pen, const Style&) {
    pen.lathe({{14, 0}, {11, 3}, {0, 3}}, {rgb(0x8A6440), Pattern::Mottled});
    // The ball's radius of 9 is more than its height of 7, so it sits sunk in the mound. The
    // spikes start 8 from its centre, just under the surface.
    const Pen shell = pen.up(7);
    shell.ball(9, glossy(rgb(0xC93A34)));
    for (const Pen& spike : shell.around(6, 0)) {
        spike.pitched(68).up(8).cone(2.3, 5, STEEL);
    }
    shell.up(8).cylinder(3, 2.6, IRON);
    shell.rod({0, 0, 10}, {1.5, -1.5, 15}, 0.9, palette::SAND);
}

void trapFuse(const Pen& pen, const Style&, double phase) {
    // A fifth of a turn, 72 degrees, maps a five-pointed star onto itself, so the loop closes
    // without a jump. The star sits just past the end of the fuse, which trap() draws up to a
    // height of 22; move the two together.
    const double size = 3.4 + wave(phase);
    pen.at(2, -2, 24).turned(-45).pitched(phase * 72).slab(star(5, size, size / 2), 1, LAMPLIGHT);
}

} // namespace tavrenn::content::buildings
