/*
 * Models the town's buildings by placing solids and shared props on pens that are offset and
 * turned from the building's own pen. The style supplies the materials, and in the senate, barrack
 * and camp its grade or level also sets sizes and decides which extras appear. Flags have
 * functions of their own: a building and its flag read the same constant for the top of the pole,
 * and must go on doing so for the cloth to meet the pole.
 */
#include "world/models/Buildings.h"
#include "world/models/Props.h"

namespace tavrenn::content::buildings {
namespace {

using namespace materials;
using namespace props;

// Flags are drawn once for all levels, so their poles never move.
constexpr Vec3 SENATE_FLAG(-5, 39, 78);
constexpr Vec3 BARRACK_FLAG(-36, 35, 62);
constexpr Vec3 CAMP_FLAG(0, 0, 74);

// `foot` is the height at which the pole starts. Taking it off the length keeps the tip at `top`:
// the senate's pole, from 48 to 78, is 30 long.
void poleUpTo(const Pen& pen, Vec3 top, double foot = 0) {
    flagpole(pen.at(top.x, top.y, foot), top.z - foot);
}

/// Steps, columns and a pediment in front of a door.
void portico(const Pen& wall, double height, const Style& style) {
    door(wall, 15, 22, style);
    for (const Pen& side : wall.bothSides()) {
        const Pen column = side.at(14, 14, 0);
        column.box({7, 7, 3}, style.trim);
        column.cylinder(2.6, height, style.grade == 0 ? palette::WOOD : palette::CREAM);
    }
    // The beam starts 2 below the column tops, so the columns end inside it. It is 3 thick, which
    // puts the foot of the roof at height + 1.
    wall.at(8, 0, height - 2).box({18, 35, 3}, style.trim);
    gableRoof(wall.at(0, 0, height + 1), {32, 32, 13}, style);
    wall.at(16, 0, height + 6).turned(90).slab(star(5, 4.6, 2.2), 2.5, GOLD);
    wall.at(22, 0, -6).box({14, 26, 3}, palette::STONE);
    wall.at(11, 0, 0).box({20, 13, 0.6}, style.cloth);
}

/// The clock tower on the senate's roof, which swells into a dome as the grades rise.
void cupola(const Pen& pen, const Style& style) {
    const double radius = 12 + style.grade * 1.1;
    const double height = 18 + style.grade;
    pen.facets({{radius, 0}, {radius, height}}, 8, style.wall);
    const Pen clock = pen.turned(45).at(radius * 0.92, 0, height - 9.5);
    roundel(clock, 5.5, palette::WHITE, style.fittings);
    clock.rod({2, 0, 0}, {2, 0, 3.8}, 0.6, palette::INK);
    clock.rod({2, 0, 0}, {2, -2.6, -1}, 0.6, palette::INK);

    const Pen top = pen.up(height);
    top.up(-1).facets({{radius + 1.5, 0}, {radius + 1.5, 3}}, 8, style.trim);
    const double r = radius + 0.5;
    if (style.grade < 2) {
        top.up(2).lathe({{r + 2, 0}, {r * 0.55, 11}, {0, 26}}, style.roof);
    } else {
        // The profile is in multiples of r, so the dome keeps its shape as the tower widens. Its
        // foot is narrower than the ring above it, which makes the bulge.
        const Outline onion{{r * 0.85, 0},        {r, r * 0.3},         {r * 0.97, r * 0.6},
                            {r * 0.78, r * 0.95}, {r * 0.45, r * 1.25}, {r * 0.15, r * 1.55},
                            {0, r * 1.9}};
        top.up(2).lathe(onion, style.grade >= 6 ? GOLD : style.roof);
    }
    // Both offsets are the roof's own height plus the 2 it was raised by, so the ball sits on the
    // point: 26 + 2 for the cone, 1.9 r + 2 for the dome.
    const Pen tip = top.up(style.grade < 2 ? 28 : r * 1.9 + 2);
    tip.ball(2.6, GOLD);
    if (style.grade >= 4) {
        tip.up(8).turned(-45).slab(star(5, 7, 3.2), 2, GOLD);
    }
}

void fountain(const Pen& pen, const Style& style) {
    const Material stone = style.grade < 3 ? palette::STONE : style.trim;
    pen.cylinder(8.5, 4, glossy(palette::SKY));
    // The profile climbs the outside to the rim at 5 and comes back down inside to 3, below the
    // water's surface at 4, so no gap shows between water and stone.
    pen.lathe({{9.5, 0}, {9.5, 5}, {7.5, 5}, {7.5, 3}}, stone);
    pen.lathe({{2, 3}, {1.4, 9}, {4, 11}, {0, 11}}, stone);
    pen.up(11).dome(2.6, 4, glossy(palette::SKY));
}

void trainingDummy(const Pen& pen) {
    pen.rod({}, {0, 0, 14}, 1.2, palette::DARK_WOOD);
    pen.rod({0, -7, 14}, {0, 7, 14}, 1.2, palette::DARK_WOOD);
    pen.rod({0, 0, 9}, {0, 0, 13}, 3.8, palette::SAND);
    pen.up(20).ball(3.4, palette::SAND);
    pen.up(21).dome(3.8, 3.5, STEEL);
}

void target(const Pen& pen) {
    pen.beam({-5, 0, 0}, {-1, 0, 14}, 2, palette::DARK_WOOD);
    const Pen face = pen.up(10).pitched(70);
    face.cylinder(8, 2, palette::RED);
    // Each smaller disc is a little thicker than the one around it, so its face stands in front
    // instead of coinciding with it.
    face.cylinder(5.5, 2.3, palette::CREAM);
    face.cylinder(2.6, 2.6, palette::RED);
}

} // namespace

void senate(const Pen& pen, const Style& style) {
    pen.box({106, 106, 6}, style.floor, 2);
    poleUpTo(pen, SENATE_FLAG, 48);

    const Pen hall = pen.at(-5, -7, 6);
    const double half = 32 + style.grade * 0.4;
    const double height = 36 + style.grade * 1.5;
    storey(hall, {2 * half, 2 * half, height}, style);
    const double eaves = 2 * half + 10;
    hall.up(height).box({eaves, eaves, 2.5}, style.trim);
    hall.up(height + 2.5).taper({eaves - 2, eaves - 2}, {26, 26}, 24, style.roof);
    // The roof ends 26.5 above the walls. Starting the cupola at 20 sinks its foot 6.5 into the
    // roof.
    cupola(hall.up(height + 20), style);

    const auto [right, left] = visibleWalls(hall, half);
    // The portico keeps a height of 27 while the hall grows with the grade, because the flagpole
    // above it starts at a fixed height.
    portico(left, 27, style);
    for (const double along : {-17, 0, 17}) {
        if (along == 0 && style.grade >= 1) {
            banner(right.up(height - 9), 22, style);
        } else {
            window(right.at(0, along, 12), style);
        }
    }

    // The towers rise from 38 at grade 2 to 58 at grade 7. Below each threshold a smaller prop
    // fills the place, so no corner stands empty.
    const double towerHeight = 30 + style.grade * 4;
    if (style.grade >= 2) {
        turret(pen.at(39, -39, 6), 11, towerHeight, style);
    } else {
        crate(pen.at(41, -30, 6), 13);
        barrel(pen.at(41, -13, 6), 6, palette::DARK_WOOD);
    }
    if (style.grade >= 3) {
        turret(pen.at(-41, 36, 6), 11, towerHeight, style);
    } else {
        bush(pen.at(-40, 41, 6), 7);
    }
    if (style.grade >= 5) {
        brazier(pen.at(23, 44, 6), style);
        brazier(pen.at(44, 21, 6), style);
    } else {
        bush(pen.at(23, 43, 6), 5.5);
        bush(pen.at(43, 22, 6), 5.5);
    }
    fountain(pen.at(41, 41, 6), style);
}

void senateFlag(const Pen& pen, const Style&, double phase) {
    flag(pen.at(SENATE_FLAG), 19, palette::SKY, phase);
}

void workerHut(const Pen& pen, const Style& style) {
    Style cottage = style;
    cottage.roof = {rgb(0x4F9BD9), Pattern::Shingles};
    // The turn lays the house's x axis along the pen's y, so the door faces y, while the window,
    // placed from `pen`, faces x.
    const Pen house = pen.at(-3, -3, 0).turned(90);
    house.box({40, 38, 3}, BOULDER);
    storey(house.up(3), {34, 31, 20}, cottage);
    gableRoof(house.up(23), {34, 32, 19}, cottage);
    door(house.at(17, 0, 3), 11, 15, cottage);
    // 12.5 is the face of the wall: the house's centre at -3 plus half its depth of 31.
    window(pen.at(12.5, -3, 6).scaled(0.8), cottage);
    house.at(-7, -9, 28).box({8, 8, 19}, {palette::STONE, Pattern::Bricks});
    house.at(-7, -9, 47).box({5, 5, 0.4}, palette::INK);

    const Pen sign = house.at(18.5, 0, 25).rolled(25);
    sign.rod({}, {0, 0, 8}, 1, palette::DARK_WOOD);
    sign.up(6).box({3, 8, 4}, IRON);

    // Two logs lie side by side and the third rests in the groove between them. Their centres are
    // 5.2 apart, just under two radii of 2.7, so they touch.
    for (const Vec2 log : {Vec2(20, 2.6), Vec2(25.2, 2.6), Vec2(22.6, 7)}) {
        const Pen end = pen.at(log.x, 2, log.y).rolled(90);
        end.cylinder(2.7, 17, palette::DARK_WOOD);
        end.cylinder(1.9, 17.3, palette::SAND);
    }
    bush(pen.at(-20, 22, 0), 4.5);
}

void barrack(const Pen& pen, const Style& style) {
    Style hallStyle = style;
    // Only the hall's walls and roof use this copy; the door, floor and turret keep the plain
    // style.
    if (style.grade == 0) {
        hallStyle.roof = {rgb(0xD9553F), Pattern::Planks};
    }
    const Pen hall = pen.at(-10, -4, 0).turned(90);
    const double height = 24 + style.level * 0.8;
    hall.box({70, 58, 4}, style.floor);
    storey(hall.up(4), {60, 48, height}, hallStyle);
    gableRoof(hall.up(4 + height), {60, 49, 27}, hallStyle);
    door(hall.at(30, 0, 4), 19, 20, style);

    // After this second turn, negative y points out of the gable. The swords, the shield and its
    // coloured field sit at -3, -5 and -5.6, so each covers the one before.
    const Pen arms = hall.at(33, 0, height + 11).turned(90).at(0, -3, 0);
    for (const double lean : {-42, 42}) {
        sword(arms.pitched(lean).up(-13), 33);
    }
    arms.at(0, -2, 0).slab(heater(8.5), 2, style.fittings);
    arms.at(0, -2.6, 0).slab(heater(6.3), 2, style.cloth);

    // The wall gains a shield with every other level.
    for (int shield = 0; shield < std::min(4, style.level / 2); ++shield) {
        // x = 14 is the face of the hall's wall: -10 plus half its depth of 48. At level 5 there
        // are two shields, at y = 15 and 3.
        const Pen place = pen.at(14, 15 - shield * 12, 15);
        roundel(place, 4.6, shield % 2 == 0 ? style.cloth : palette::CREAM, style.fittings);
    }
    // From here the extras follow the level, not the grade, so they come at the same levels
    // whatever grade the building started from.
    if (style.level >= 4) {
        turret(pen.at(28, -28, 0), 11, 24 + style.level * 3.2, style);
    } else {
        target(pen.at(32, -22, 0).turned(40));
    }
    if (style.level >= 3) {
        trainingDummy(pen.at(32, 22, 0).turned(45).scaled(1.25));
    } else {
        barrel(pen.at(28, 22, 0), 6, palette::DARK_WOOD);
    }
    if (style.level >= 7) {
        brazier(pen.at(11, 36, 0), style);
    }
    if (style.level >= 8) {
        for (const double along : {-22, 0, 22}) {
            hall.at(along, 0, height + 35).cone(3.2, 11, style.fittings);
        }
    }
    poleUpTo(pen, BARRACK_FLAG);
}

void barrackFlag(const Pen& pen, const Style&, double phase) {
    flag(pen.at(BARRACK_FLAG), 18, palette::RED, phase);
}

void camp(const Pen& pen, const Style& style) {
    // Troops stand on every cell but the middle one, so all else stays low and at the edge.
    const Material canvas(style.cloth, Pattern::Stripes);
    const double radius = 21 + style.grade * 0.5;
    const double height = 22 + style.grade;
    pen.cylinder(radius + 5, 2.5, style.floor);
    pen.lathe({{radius + 1, 0}, {radius - 1, height}}, {palette::CREAM, Pattern::Planks});
    pen.turned(60)
        .at(radius - 0.5, 0, 2)
        .turned(90)
        .slab({{-8, 0}, {8, 0}, {0, 20}}, 3, palette::INK);
    const double brim = radius + 2.5;
    pen.up(height).lathe({{brim, -3}, {brim, 0}, {brim * 0.5, 11}, {2, 27}}, canvas);
    pen.up(height).ring(brim, 1.2, style.grade >= 3 ? style.fittings : style.trim);
    // The pole starts on the ground inside the tent. At grade 7 the canvas ends at 29 + 27 = 56,
    // which still leaves 18 of the pole in view.
    poleUpTo(pen, CAMP_FLAG);

    // The far corner is left open: it would be drawn over the troops in front of it.
    for (const double angle : {-90, 0, 90}) {
        // The turns put the corners at (72, -72), (72, 72) and (-72, 72).
        const Pen corner = pen.turned(angle).at(72, 72, 0);
        corner.box(Vec3(8, 8, 12 + style.grade), style.wall);
        corner.up(12 + style.grade).box({10, 10, 2.5}, style.trim);
        if (style.grade >= 3) {
            brazier(corner.up(14 + style.grade).scaled(0.75), style);
        }
        // Both pens start at the middle of a side, with y running to this corner at 72. The second
        // is mirrored, as its y would otherwise run away from the corner. One body can thus draw
        // either half of a fence.
        for (const Pen& half :
             {corner.at(0, -72, 0), corner.turned(90).at(0, 72, 0).scaled(1, -1, 1)}) {
            // The opening narrows as the grade rises. At grade 4 the gatepost stands at 32, and
            // the wall, centred on 52 and 40 long, reaches exactly from there to the corner.
            const double gate = 42 - style.grade * 2.5;
            half.at(0, gate, 0).box({4.5, 4.5, 11}, style.trim);
            if (style.grade >= 3) {
                half.at(0, (gate + 72) / 2, 0).box({4, 72 - gate, 7}, style.wall);
            } else {
                half.beam({0, gate, 7}, {0, 72, 7}, 2.6, palette::WOOD);
            }
        }
    }
    crate(pen.at(24, -17, 0), 11);
    barrel(pen.at(29, -3, 0), 5, palette::DARK_WOOD);
    target(pen.at(-19, 26, 0).turned(60));
}

void campFlag(const Pen& pen, const Style&, double phase) {
    flag(pen.at(CAMP_FLAG), 16, palette::GOLD, phase);
}

} // namespace tavrenn::content::buildings
