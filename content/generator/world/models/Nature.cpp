/*
 * Draws trees, rocks, a grave and the rubble of a building, each in one call that depends on no
 * other. Variety comes from seeds and loop counters, and crowns and rubble are scattered by
 * turning 137.5 degrees per piece, which keeps pieces from lining up in rows.
 */
#include "world/models/Buildings.h"
#include "world/models/Props.h"

namespace tavrenn::content::buildings {
namespace {

using namespace materials;

constexpr Material BARK{rgb(0x8C5A35), Pattern::Planks};

void toadstool(const Pen& pen) {
    pen.cylinder(1.4, 4, palette::CREAM);
    pen.up(3.5).dome(3.8, 3.2, glossy(palette::RED));
}

} // namespace

void oak(const Pen& pen, Color leaves, int seed) {
    pen.lathe({{10, 0}, {6.5, 5}, {5, 16}, {6, 40}}, BARK);
    for (const Pen& root : pen.around(4, 0, 15 + 40 * seed)) {
        root.rod({3, 0, 4}, {13, 0, 0}, {3.2, 1.6}, BARK);
    }

    // Tufts spiral down a ball from the top, paler where the sun reaches them.
    constexpr int TUFTS = 30;
    const Pen crown = pen.up(54);
    crown.ball(21, toned(leaves, -0.2));
    for (int tuft = 0; tuft < TUFTS; ++tuft) {
        // Runs from 1 at the top to -0.45, so the underside stays bare. The root below gives the
        // distance from the axis that keeps each tuft on the ball of radius 21.
        const double height = 1 - 1.5 * tuft / TUFTS;
        const Pen place = crown.turned(137.5 * tuft + 50 * seed)
                              .at(21 * std::sqrt(1 - height * height), 0, 21 * height);
        // The share of yellow falls from 0.25 at the top to just above 0 at the lowest tuft, so it
        // never turns negative.
        const Color tint = blend(leaves, rgb(0xF4F08A), 0.08 + 0.17 * height);
        place.ball(between(7.5, 11, tuft, seed), {tint, Pattern::Mottled});
    }
    if (seed == 1) {
        toadstool(pen.at(15, 7, 0));
    }
}

void pine(const Pen& pen, Color needles) {
    pen.lathe({{6, 0}, {4, 5}, {3.5, 20}}, BARK);
    for (int tier = 0; tier < 4; ++tier) {
        // The tiers narrow from 21 to 8.4. Each is 27 high but only 15 above the last, so they
        // overlap and hide the trunk between them.
        const double radius = 21 - tier * 4.2;
        const Material boughs(blend(needles, rgb(0xC8F08A), tier * 0.07), Pattern::Mottled);
        const Pen level = pen.up(19 + tier * 15);
        level.lathe({{radius - 2, 0}, {radius * 0.45, 13}, {0, 27}}, boughs);
        // Upper tiers have fewer boughs, from ten down to seven, and each is turned 17 degrees
        // further so that the gaps don't line up.
        for (const Pen& bough : level.around(10 - tier, 0, tier * 17)) {
            bough.rod({radius * 0.3, 0, 11}, {radius - 1, 0, -1}, {3.6, 2.6}, boughs);
        }
    }
}

// Uses five seeds in a row, so calls whose seeds differ by less than five share some of them.
void boulders(const Pen& pen, int seed) {
    pen.at(-6, -6, 9).scaled(1, 1, 1.35).rock(24, seed, BOULDER);
    pen.at(19, -9, 4).scaled(1, 1, 1.2).rock(14, seed + 1, BOULDER);
    pen.at(-8, 20, 3).rock(13, seed + 2, BOULDER);
    pen.at(22, 19, 1).rock(6.5, seed + 3, BOULDER);
    pen.at(8, 31, 1).rock(4, seed + 4, BOULDER);
    props::bush(pen.at(12, 10, 0), 6);
    props::bush(pen.at(-26, 14, 0), 4.5);
}

void gravestone(const Pen& pen) {
    pen.at(2, 2, 0).dome(9, 3, {rgb(0x8A6440), Pattern::Mottled});
    // Tilted once, so that foot, slab and star lean together.
    const Pen stone = pen.at(-3, -3, 0).turned(-28).rolled(-8);
    stone.box({16, 7, 3}, BOULDER);
    stone.slab(props::arch(13, 21), 4, rgb(0xC9C8D2));
    stone.at(0, 1, 12.5).slab(props::star(4, 4.4, 1.6), 2.6, palette::SLATE);
}

void ruin(const Pen& ground, bool oily) {
    const Pen pen = ground.at(2, 2, 0).scaled(1.15, 1.15, 1);
    const Material brick(rgb(0x948C8A), Pattern::Bricks);
    for (int patch = 0; patch < 7; ++patch) {
        pen.turned(patch * 51)
            .at(between(12, 22, patch), 0, 0)
            .dome(between(12, 18, patch, 1), 1.5,
                  oily ? glossy(toned(palette::OIL, -0.2))
                       : Material(rgb(0x5E4D48), Pattern::Mottled));
    }
    // The two broken walls are highest, at 18, where they meet in the corner near x and y -28, and
    // crumble away from it.
    pen.at(-8, -27, 0).slab({{-20, 0}, {22, 0}, {14, 7}, {2, 7}, {-5, 14}, {-20, 18}}, 6, brick);
    pen.at(-27, -8, 0).turned(90).slab({{-20, 0}, {18, 0}, {12, 7}, {-8, 9}, {-20, 18}}, 6, brick);
    for (int piece = 0; piece < 22; ++piece) {
        // The square root spreads the pieces evenly over the area instead of crowding the middle;
        // the last lies about 34 out. Every fourth piece is a beam, which makes six beams and
        // sixteen stones.
        const Pen place = pen.turned(137.5 * piece).at(7.5 * std::sqrt(piece), 0, 1.5);
        if (piece % 4 == 1) {
            place.turned(piece * 40)
                .beam({-10, 0, 0}, {9, 0, between(1, 10, piece)}, 3.6,
                      toned(palette::DARK_WOOD, -0.15));
        } else {
            place.rock(between(3, 7.5, piece), piece,
                       toned(palette::STONE, -0.35 * chance(piece, 2)));
        }
    }
}

} // namespace tavrenn::content::buildings
