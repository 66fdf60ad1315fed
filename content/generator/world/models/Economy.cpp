/*
 * Draws the buildings that yield and hold gold and oil, each split into a standing body and a part
 * that moves or fills. The parts are drawn by separate calls that share no state, so they meet
 * only because both sides place themselves from the same constants, the same turn of the pen or
 * chestPlace. A moving part takes a phase and ends its loop where it began; contents take a fill
 * from 0 to 1. The grade in the style adds and enlarges details but leaves those shared places
 * alone.
 */
#include "world/models/Buildings.h"
#include "world/models/Props.h"

namespace tavrenn::content::buildings {
namespace {

using namespace materials;
using namespace props;

// The rails, the portal and the cart all take their x from here, so moving it moves the three
// together.
constexpr double RAIL_X = -4;
constexpr double PORTAL_Y = 14;
// The height of the yard's slab. Chest, vat, coins and oil all stand on it, so contents drawn on
// their own still line up.
constexpr double STORAGE_FLOOR = 5;
// The inner radius of the vat. The shell starts 3 further out, and the oil is sized from this so
// that it reaches the lining.
constexpr double VAT_RADIUS = 26;
// The height at which the legs of the well meet and about which the beam of the pump tips.
constexpr double PUMP_PIVOT = 44;

void minePortal(const Pen& pen, const Style& style) {
    // Boxes are centred on their pen, so a depth of 24 at y -12 puts the front face at y 0, where
    // the dark mouth is laid.
    pen.at(0, -12, 0).box({30, 24, 27}, style.wall);
    pen.slab(arch(20, 24), 1, glowing(rgb(0x1B1220)));
    for (const double x : {-13, 13}) {
        pen.at(x, 1, 0).box({6, 6, 27}, style.trim);
    }
    pen.at(0, 1, 25).box({37, 7, 5}, style.trim);
    if (style.grade >= 1) {
        // A gable's ridge runs along x. The quarter turn points it into the hill, and the span of
        // 30 then matches the width of the portal.
        gableRoof(pen.at(0, -9, 30).turned(90), {22, 30, 12}, style);
    }
    coin(pen.at(0, 5, 32).rolled(80), 6);
}

// The legs lean in to x 0 but stay 3.5 off the middle in y, which leaves a gap for the wheel to
// stand in.
void headframe(const Pen& pen, double height, const Style& style) {
    for (const Pen& side : pen.bothSides()) {
        for (const double x : {-11, 11}) {
            side.beam({x, 7, 0}, {0, 3.5, height}, 3.4, style.trim);
        }
    }
    wheel(pen.up(height), 8 + style.grade * 0.7, style.fittings);
}

/// Posts at the back and the sides of a storage, where they hide none of its contents.
void storageYard(const Pen& pen, const Style& style) {
    pen.box({80, 80, STORAGE_FLOOR}, style.floor, 1.5);
    if (style.grade < 2) {
        return;
    }
    for (const Vec2 corner : {Vec2(35, -35), Vec2(-35, 35), Vec2(35, 35)}) {
        const bool inFront = corner.x > 0 && corner.y > 0;
        // The corner with both x and y positive is the nearest to the viewer. Its post stays at
        // 10, while the other two grow with the grade, from 14 at grade 2 to 20 at grade 4.
        const double height = inFront ? 10 : 8 + style.grade * 3;
        const Pen post = pen.at(corner.x, corner.y, 0);
        post.box({10, 10, height}, style.wall);
        post.up(height).box({12.5, 12.5, 3}, style.trim);
        if (style.grade >= 4 && !inFront) {
            post.up(height + 3).taper({12, 12}, {0, 0}, 13, style.roof);
        } else {
            post.up(height + 3).dome(3.8, 4, style.fittings);
        }
    }
}

// The body and the gold must both start here, or the coins would lie beside the chest.
Pen chestPlace(const Pen& pen) {
    return pen.at(-1, 6, STORAGE_FLOOR);
}

} // namespace

void goldMine(const Pen& pen, const Style& style) {
    const Material crag(rgb(0xB39478), Pattern::Mottled);
    pen.at(-8, -15, 10).scaled(1, 0.95, 1.35).rock(29, 3, crag);
    pen.at(21, -14, 5).scaled(1, 1.1, 1.3).rock(19, 8, crag);
    pen.at(-28, 4, 4).scaled(1, 1, 1.4).rock(14, 5, crag);
    pen.at(21, 9, 2).rock(11, 11, crag);
    minePortal(pen.at(RAIL_X, PORTAL_Y, 0), style);

    static constexpr std::array<Vec3, 9> VEINS{{{27, -9, 22},
                                                {-29, 9, 19},
                                                {8, -7, 38},
                                                {36, -12, 8},
                                                {23, 11, 10},
                                                {22, -24, 26},
                                                {-22, -8, 36},
                                                {33, -25, 12},
                                                {-35, 14, 5}}};
    // Grade 0 shows the first five places of the table and grade 4 all nine; the cap keeps higher
    // grades from reading past its end. The index is also the seed, so a lump keeps its shape
    // while new ones join it.
    for (int vein = 0; vein < std::min(9, 5 + style.grade); ++vein) {
        pen.at(VEINS[static_cast<std::size_t>(vein)]).rock(5.6 + style.grade * 0.2, vein, GOLD);
    }
    if (style.grade >= 2) {
        headframe(pen.at(-10, -20, 36).turned(-45), 18 + style.grade * 1.6, style);
    }

    // Gives sleepers at y 18, 25.5, 33 and 40.5, all short of the rails' end at 44.
    for (double y = PORTAL_Y + 4; y < 44; y += 7.5) {
        pen.at(RAIL_X, y, 0).box({20, 4, 1.4}, palette::DARK_WOOD, 0.4);
    }
    for (const double x : {RAIL_X - 6, RAIL_X + 6}) {
        pen.beam({x, PORTAL_Y, 2}, {x, 44, 2}, 1.8, STEEL);
    }
    coinHeap(pen.at(27, 30, 0), 8 + style.grade * 0.8, 5 + style.grade);
    if (style.grade >= 4) {
        brazier(pen.at(-28, 31, 0), style);
    } else {
        crate(pen.at(-29, 31, 0), 10);
    }
}

void mineCart(const Pen& pen, const Style&, double phase) {
    // One ramp rises until phase 0.35 and the other falls from 0.65, so the product is a trip out,
    // a stop and a trip back. The cubic below eases it: y runs from 5, inside the portal, to 35,
    // and half of the trip gives 20.
    const double out = ramp(0, 0.35, phase) * ramp(1, 0.65, phase);
    const Pen cart = pen.at(RAIL_X, PORTAL_Y - 9 + 30 * out * out * (3 - 2 * out), 4);
    cart.taper({11, 13}, {15, 17}, 9, metal(palette::SLATE));
    cart.up(8).box({16.5, 18.5, 2}, STEEL);
    for (const Pen& corner : cart.corners(4.5)) {
        corner.at(2, 0, 1).pitched(90).cylinder(2.8, 1.6, IRON);
    }
    // It comes out full, is emptied at the end of the rails and goes back.
    const double load = ramp(0.62, 0.45, phase);
    // The load is gone by phase 0.62, before the cart leaves at 0.65. From then on a dark sheet on
    // the rim stands for the empty inside.
    if (load == 0) {
        cart.up(10).box({12, 14, 0.3}, palette::INK);
        return;
    }
    // The seeds start afresh in each frame, so the lumps sink with the load without changing
    // shape.
    int seed = 0;
    for (const Pen& lump : cart.up(7 + 4 * load).corners(3.2)) {
        lump.rock(4.6, ++seed, GOLD);
    }
}

void oilWell(const Pen& pen, const Style& style) {
    // The pump turns its pen by the same angle. Its offsets along the rig, such as -22 for the
    // well pipe and 27 for the engine, must agree with those used here.
    const Pen rig = pen.turned(-45);
    pen.at(2, -2, 0).box({74, 74, 4}, style.floor, 1.5);

    const Pen basin = rig.at(-22, 8, 0);
    // The profile climbs the outside, crosses the rim at 12 and drops down the inside. The oil is
    // slightly wider than the opening, so no gap shows at its edge.
    basin.lathe({{20, 0}, {19, 12}, {15, 12}, {15, 6}}, style.wall);
    basin.up(12).ring(17.3, 2.6, style.trim);
    basin.up(10).cylinder(15.5, 1, OIL);
    basin.at(0, -8, 0).cylinder(3.4, 19, style.fittings);

    for (const Pen& side : rig.bothSides()) {
        for (const double x : {-7, 13}) {
            side.beam({x, 10, 3}, {3, 4.5, PUMP_PIVOT}, 3.6 + style.grade * 0.15, style.trim);
        }
        side.beam({-3, 8, 20}, {9, 8, 20}, 2.6, style.trim);
    }

    const Pen engine = rig.at(27, 0, 4);
    engine.box({17, 15, 13}, style.wall);
    engine.up(13).box({19, 17, 2.5}, style.trim);
    barrel(pen.at(28, 24, 4), 6.5, OIL);
    if (style.grade >= 1) {
        barrel(pen.at(31, 9, 4), 5.5, OIL);
    }
    if (style.grade >= 3) {
        const Pen tank = pen.at(-20, -24, 4);
        const double height = 12 + style.grade * 4;
        tank.cylinder(12, height, style.wall);
        tank.up(height).ring(11.5, 1.8, style.trim);
        tank.up(height).dome(11.5, 11, style.roof);
        if (style.grade >= 5) {
            // The drop reaches 4.5 below its pen, to 10.5 above the tank, and so rests on the tip
            // of a dome 11 high.
            oilDrop(tank.up(height + 15), 4.5);
        }
    }
}

void oilPump(const Pen& pen, const Style& style, double phase) {
    const Pen rig = pen.turned(-45);
    const double nod = 15 * wave(phase);
    const Pen beam = rig.at(3, 0, PUMP_PIVOT).pitched(nod);
    beam.at(1, 0, -2).box({48, 5, 6}, style.grade == 0 ? palette::WOOD : style.cloth);
    beam.rod({0, -6, 0}, {0, 6, 0}, 2.6, style.fittings);
    beam.at(-22, 0, 1).slab({{3, 8}, {-3, 10}, {-6, 4}, {-6.5, -3}, {-4, -12}, {3, -4}}, 7,
                            glossy(palette::OIL));
    beam.at(24, 0, 1).ball(5.2, style.fittings);

    // The rods aren't attached to the beam, so the height of its ends is worked out again. At a
    // nod of 15 degrees the lift is 6.2: the well end rises by that much and the crank end sinks
    // by it.
    const double lift = 24 * std::sin(radians(nod));
    rig.rod({-22, 0, 19}, {-22.5, 0, PUMP_PIVOT + lift - 4}, 1.1, STEEL);
    wheel(rig.at(27, 10, 15).pitched(phase * 360), 8, style.fittings);
    // The phase is negated so that the pin goes round the same way as the pitched wheel; its y
    // serves as height.
    const Vec2 crank = polar(6, -phase);
    rig.rod({27 + crank.x, 12, 15 + crank.y}, {25, 4, PUMP_PIVOT - lift}, 1.1, STEEL);
    // A ripple on the oil at height 11, which widens from 1.5 to 8.5 and thins as it goes, so its
    // restart hardly shows.
    rig.at(-22, 11, 11).ring(1.5 + 7 * phase, 0.9 - 0.6 * phase, glowing(palette::SKY));
}

void goldStorage(const Pen& pen, const Style& style) {
    storageYard(pen, style);
    const Material body = style.grade < 3 ? style.grade == 1 ? DARK_PLANKS : PLANKS
                                          : Material(style.cloth, Pattern::Plates);
    chest(chestPlace(pen), body, style.fittings, rgb(0xA82C40));
    for (int stack = 0; stack < 3; ++stack) {
        // The bound is inclusive, so a stack has two to four coins. Grade 0 gives 2, 3 and 4, and
        // grade 1 gives 3, 4 and 2.
        for (int layer = 0; layer <= (stack + style.grade) % 3 + 1; ++layer) {
            coin(pen.at(34 + chance(layer, stack), 18 - 11 * stack, STORAGE_FLOOR + 1 + 2 * layer),
                 4.4);
        }
    }
}

void storedGold(const Pen& pen, double fill) {
    const Pen inside = chestPlace(pen).up(1 + 20 * fill);
    // The sheet fills the 48 by 34 space between the chest's walls exactly and hides what lies
    // below the coins. At full it is 21 up, under the wall tops at 22.
    inside.up(-1).box({48, 34, 1}, rgb(0xE8A01E));
    for (const double x : {-9.5, 9.5}) {
        coinHeap(inside.at(x, 0, 0), 15.5, 3 + 7 * fill);
    }
    if (fill > 0.9) {
        coinHeap(inside.up(4), 17, 15);
    }
}

void oilStorage(const Pen& pen, const Style& style) {
    storageYard(pen, style);
    const Pen vat = pen.up(STORAGE_FLOOR);
    const double outer = VAT_RADIUS + 3;
    const Material shell = style.grade < 2    ? PLANKS
                           : style.grade == 2 ? metal(palette::COPPER, Pattern::Plates)
                                              : style.wall;
    vat.lathe({{outer, 0}, {outer + 2.5, 10}, {outer + 2.5, 21}, {outer, 32}}, shell);
    // The lining runs from the rim down to a floor at 2 and is what shows when the oil is low. The
    // ring above covers the gap between it and the shell.
    vat.lathe({{VAT_RADIUS, 32}, {VAT_RADIUS, 2}, {0, 2}}, {rgb(0x46527A), Pattern::Planks});
    vat.up(32).ring(VAT_RADIUS + 2, 2.8, style.fittings);
    vat.up(4).ring(outer + 1, 1.7, style.fittings);
    if (style.grade >= 1) {
        vat.up(24).ring(outer + 1.6, 1.5, style.fittings);
    }

    const Pen badge = vat.turned(62).at(outer + 2.5, 0, 15);
    roundel(badge, 9, palette::CREAM, style.fittings);
    oilDrop(badge.at(2, 0, -2).scaled(0.4, 1, 1), 4.4);

    // A feed pipe reaches over the rim from behind.
    const Pen pipe = vat.turned(250);
    // The pipe stands just clear of the shell's bulge at 31.5, and its spout at 19 is well inside
    // the lining, above the highest oil.
    pipe.rod({35, 0, 0}, {35, 0, 46}, 3.4, style.fittings);
    pipe.rod({35, 0, 46}, {19, 0, 46}, 3.4, style.fittings);
    pipe.at(19, 0, 39).cylinder(4.4, 6, style.fittings);
    wheel(pipe.at(28, 0, 52).rolled(90), 5, palette::RED);
    oilDrop(pipe.at(19, 0, 33), 2.6);
}

void storedOil(const Pen& pen, double fill) {
    // The level runs from 5 to 30 above the vat's foot, so full oil stays 2 below the rim. Only
    // the surface is drawn, since the vat hides the rest.
    const Pen surface = pen.up(STORAGE_FLOOR + 5 + 25 * fill);
    surface.cylinder(VAT_RADIUS + 0.3, 0.5, OIL);
    for (const double radius : {5, 12}) {
        surface.at(-6, -13, 0.3).ring(radius, 0.8, glossy(toned(palette::OIL, 0.45)));
    }
    for (int bubble = 0; bubble < 4; ++bubble) {
        surface.turned(bubble * 75 - 70)
            .at(between(9, 20, bubble), 0, 0)
            .ball(between(1.8, 3.4, bubble, 1), glossy(toned(palette::OIL, 0.3)));
    }
}

} // namespace tavrenn::content::buildings
