/*
 * Paints the interface's illustrations in code from small reusable props. A prop is a drawing, or
 * a function that captures its colours and sizes by value and returns one, so it can run after its
 * maker has returned. The picture functions near the end hand a drawing to paint together with the
 * canvas size, and use place to move, scale and turn the props. Later shapes cover earlier ones,
 * so the order of calls is the depth order from back to front. Nothing is kept between calls, and
 * scatter supplies the irregular look, so the same arguments give the same layout.
 */
#include "interface/Scenery.h"

#include "interface/Emblems.h"
#include "interface/Pen.h"

#include <array>

namespace tavrenn::content::scenery {

using namespace palette;

namespace {

constexpr Color SEA = rgb(0x2FA7DB);
constexpr Color SHALLOWS = rgb(0x7FE0E6);
constexpr Color MASONRY = rgb(0xE4DCCB);

/// A repeatable number from 0 to 1 that looks unrelated to those of its neighbours.
double scatter(int index, int salt) {
    // The sum is made as int, so index and salt must stay small. After the cast both
    // multiplications wrap at 32 bits, and the shift between them mixes high bits into low ones.
    auto bits = static_cast<std::uint32_t>(index * 7919 + salt * 104729 + 1) * 2654435761U;
    bits = (bits ^ bits >> 15) * 2246822519U;
    // Dropping 8 bits leaves 24, so the largest result is 16777215 / 16777216 and 1 itself is
    // never reached.
    return (bits >> 8) / static_cast<double>(1 << 24);
}

// The props below stand on their origin and are about 100 units tall.

void cloud(Pen& pen) {
    // The box ends at 0 and the discs at least 4 units above it, which gives the cloud a flat
    // base.
    pen.box(-110, -36, 220, 36, 18).disc(-52, -38, 32).disc(0, -52, 46).disc(54, -34, 30);
    pen.fade(WHITE, rgb(0xD9F0FF));
}

Drawing roundTree(Color leaves) {
    return [leaves](Pen& pen) {
        pen.path("M-8 0 L-5 -44 L5 -44 L8 0 Z").solid(DARK_WOOD);
        // Four discs are collected before one solid, so the crown is painted as a single body.
        pen.disc(-20, -50, 21).disc(20, -50, 21).disc(0, -72, 26).disc(0, -46, 20).solid(leaves);
        pen.oval(-9, -80, 9, 6).oval(-25, -56, 6, 4).fill(lighten(leaves, 0.45F));
    };
}

Drawing pine(Color needles) {
    return [needles](Pen& pen) {
        pen.box(-6, -20, 12, 20).solid(DARK_WOOD);
        pen.path("M0 -68 L34 -18 Q0 -8 -34 -18 Z").solid(darken(needles, 0.12F));
        // The upper tier reaches down to -48 and is drawn second, so it covers the lower tier's
        // tip at -68.
        pen.path("M0 -100 L26 -48 Q0 -38 -26 -48 Z").solid(needles);
    };
}

void palm(Pen& pen) {
    pen.path("M4 -3 Q-8 -36 0 -70").rod(WOOD, 9);
    // Both leaves start at x = 0, the mirror line, so the two halves meet at the top of the trunk.
    pen.mirrored(
        [](Pen& side) {
            side.path("M0 -72 Q30 -84 44 -48 Q22 -64 0 -72 Z").solid(LEAF);
            side.path("M0 -72 Q12 -106 44 -88 Q20 -84 0 -72 Z").solid(GRASS);
        },
        0);
}

Drawing crag(Color color) {
    return [color](Pen& pen) {
        pen.path("M-30 0 L-24 -44 L-6 -82 L14 -52 L22 -58 L34 0 Q0 8 -30 0 Z").solid(color);
        // Reuses the corners of the right-hand side, which puts that face in shade to match light
        // from the upper left.
        pen.path("M-6 -82 L14 -52 L22 -58 L34 0 L4 4 Z").fill(INK.withAlpha(0.22F));
    };
}

Drawing pennant(Color color) {
    return [color](Pen& pen) {
        pen.segment(0, 0, 0, -26).rod(SAND, 1.5);
        pen.path("M1 -27 Q10 -30 14 -25 Q18 -22 26 -24 Q18 -14 12 -16 Q6 -18 1 -14 Z").solid(color);
    };
}

void doorway(Pen& pen) {
    pen.path("M-10 0 L-10 -16 C-10 -31 10 -31 10 -16 L10 0 Z").solid(DARK_WOOD);
    pen.path("M-3.5 -1 L-3.5 -25 M3.5 -1 L3.5 -25").line(INK.withAlpha(0.5F), 0.8);
}

/// A few scattered bricks in a wall that stands on the origin.
void bricks(Pen& pen, double width, double height) {
    // A wall 76 by 42 gets rows 0 to 3, since 3 * 9 + 12 = 39 is below 42, and columns 0 to 2,
    // since 2 * 22 + 16 = 60 is below 76.
    for (int row = 0; row * 9 + 12 < height; ++row) {
        for (int column = 0; column * 22 + 16 < width; ++column) {
            // The shift stays below 9, so an 8 wide brick never reaches the next one, whose column
            // starts 22 further on.
            const double x = -width / 2 + 2 + column * 22 + 9 * scatter(row, column);
            pen.box(x, -row * 9 - 9, 8, 4, 1.2);
        }
    }
    pen.fill(SLATE.withAlpha(0.22F));
}

/// A wall with battlements.
Drawing rampart(double width, double height, Color stone) {
    return [=](Pen& pen) {
        // The count is a divisor below, so the width must be at least 15. A width of 76 gives 5,
        // hence six merlons spaced (76 - 9) / 5 = 13.4 apart, the last ending flush with the wall
        // at 38.
        const int merlons = static_cast<int>(width / 15);
        for (int index = 0; index <= merlons; ++index) {
            pen.box(-width / 2 + index * (width - 9) / merlons, -height - 7, 9, 10, 1);
        }
        // The merlons reach 3 units into the wall and share its solid, so they become one body
        // that rises 7 above the given height.
        pen.box(-width / 2, -height, width, height, 1).solid(stone);
        bricks(pen, width, height);
    };
}

Drawing turret(double height, Color stone, Color roof) {
    return [=](Pen& pen) {
        pen.box(-15, -height, 30, height, 2).solid(stone);
        pen.box(6, -height, 9, height).fill(VIOLET.withAlpha(0.14F));
        bricks(pen, 30, height);
        pen.box(-4, -height + 12, 8, 13, 4).solid(GOLD, ORANGE);
        // The pole starts 4 units below the tip of the roof, so it must be drawn before the cone
        // that hides its foot.
        pen.place(pennant(GOLD), 0, -height - 34, 0.75);
        const auto cone = [&](Pen& top) {
            top.path("M0 -38 Q7 -14 22 0 Q0 8 -22 0 Q-7 -14 0 -38 Z").solid(roof);
            top.path("M-13 -9 Q0 -4 13 -9 M-7 -19 Q0 -16 7 -19").line(darken(roof, 0.3F), 1);
        };
        pen.place(cone, 0, -height);
    };
}

Drawing cottage(Color roof) {
    return [roof](Pen& pen) {
        // The chimney ends at -46, below the top of the roof, which is painted later and covers
        // its base.
        pen.box(14, -72, 11, 26, 1).solid(STONE);
        pen.box(-32, -38, 64, 38, 2).solid(CREAM);
        pen.place(doorway, -11, 0, 0.95);
        pen.box(9, -26, 14, 13, 2).solid(SKY);
        pen.path("M-24 -64 L24 -64 Q30 -46 42 -34 Q0 -28 -42 -34 Q-30 -46 -24 -64 Z").solid(roof);
        pen.path("M-28 -52 Q0 -48 28 -52 M-34 -42 Q0 -37 34 -42").line(darken(roof, 0.3F), 1);
    };
}

Drawing fort(Color stone, Color roof) {
    return [=](Pen& pen) {
        pen.place(pennant(roof), 0, -48, 1.3);
        rampart(76, 42, stone)(pen);
        pen.place(doorway, 0, 0, 1.15);
    };
}

Drawing castle(Color stone, Color roof) {
    return [=](Pen& pen) {
        // The tall middle turret stands behind the wall and is drawn first. The two side turrets
        // follow the wall and hide its ends at -42 and 42.
        pen.place(turret(62, stone, roof), 0, -10, 1.15);
        rampart(84, 36, stone)(pen);
        pen.place(turret(50, stone, roof), -48, 2, 0.9);
        pen.place(turret(50, stone, roof), 48, 2, 0.9);
        pen.place(doorway, 0, 0, 1.05);
    };
}

void boat(Pen& pen) {
    pen.oval(0, 0, 56, 7).fill(WHITE.withAlpha(0.55F));
    pen.segment(0, -18, 0, -84).rod(WOOD, 3);
    pen.place(pennant(RED), 0, -74, 0.8);
    pen.path("M4 -80 Q40 -58 38 -28 L4 -28 Q14 -54 4 -80 Z").solid(WHITE, CREAM);
    pen.path("M-4 -70 L-4 -28 L-34 -28 Q-24 -54 -4 -70 Z").solid(RED);
    // The hull comes last because the mast's foot at -18 lies just below its upper edge. The
    // origin is the waterline.
    pen.path("M-46 -24 Q0 -16 50 -26 Q42 -4 28 0 L-30 0 Q-42 -6 -46 -24 Z").solid(WOOD);
}

void wave(Pen& pen) {
    pen.path("M-24 0 Q-16 3 -12 -4 Q0 7 12 -4 Q16 3 24 0").line(WHITE.withAlpha(0.45F), 2.6);
}

/// A plateau, 200 across, whose top is centred on the origin.
Drawing land(Color top, Color cliff) {
    return [=](Pen& pen) {
        pen.oval(0, 20, 108, 33).fill(SHALLOWS.withAlpha(0.55F));
        pen.oval(0, 20, 98, 27).fill(WHITE.withAlpha(0.85F));
        pen.path("M-88 0 L-90 19 Q-80 33 -56 35 Q-32 44 -4 41 Q30 44 54 35 Q82 33 90 18 L87 0 Z")
            .solid(cliff);
        pen.path("M-70 20 L-71 30 M-42 27 L-43 36 M-14 29 L-13 39 M22 28 L23 39 M52 24 L53 33 "
                 "M75 16 L76 27")
            .line(darken(cliff, 0.35F), 1.4);
        // The ground follows the cliff and its cracks so that its ragged rim hangs over them. The
        // shallows, 216 across, are the widest part, which matters when fitting the plateau into a
        // picture.
        pen.path("M-90 2 C-96 -16 -60 -27 -30 -26 C0 -32 46 -28 66 -19 C94 -14 96 6 80 13 "
                 "Q68 24 46 21 Q26 30 2 25 Q-24 30 -44 21 Q-82 22 -90 2 Z")
            .solid(top);
        pen.oval(0, 5, 46, 11).fill(lighten(SAND, 0.2F).withAlpha(0.75F));
    };
}

void sky(Pen& pen) {
    pen.box(0, 0, 1280, 480).fade(rgb(0x3C93EA), rgb(0xC8F1FF));
    // The rays and the glow spread below the horizon, so the water has to be painted after the
    // sky.
    pen.rays(640, 470, 900, 22).glow(WHITE.withAlpha(0.42F), WHITE.withAlpha(0));
    pen.oval(640, 460, 560, 300).glow(rgb(0xFFF3B0), rgb(0xFFF3B0).withAlpha(0));
    pen.place(cloud, 130, 190, 1.05);
    pen.place(cloud, 1150, 150, 0.9);
    pen.place(cloud, 1060, 360, 0.6);
    pen.place(cloud, 250, 385, 0.5);
    for (const auto& [x, y] : {std::array{300, 280}, {340, 305}, {985, 255}}) {
        pen.place([](Pen& gull) { gull.path("M-14 -2 Q-6 -9 0 0 Q6 -9 14 -2").line(WHITE, 3); }, x,
                  y);
    }
    // The hills end at 481, one pixel below the top of the water, so no gap can show between them.
    pen.path("M-20 481 L60 418 L105 440 L170 398 L300 481 Z M990 481 L1090 420 L1135 442 L1210 392 "
             "L1320 481 Z")
        .fade(rgb(0x7FB4E4), rgb(0xA9DDF3));
}

void homeIsland(Pen& pen) {
    pen.place(land(GRASS, WOOD), 0, 0, 3.9);
    pen.place(pine(LEAF), -200, -52, 1.15);
    pen.place(roundTree(LEAF), 195, -48, 1.1);
    pen.place(pine(darken(LEAF, 0.1F)), 262, -22, 1.0);
    pen.place(roundTree(GRASS), -275, -14, 1.0);
    pen.oval(0, 8, 165, 20).fill(INK.withAlpha(0.15F));
    pen.place(castle(MASONRY, RED), 0, 5, 1.85);
    pen.place(cottage(BLUE), -195, 42, 1.15);
    pen.place(cottage(ORANGE), 185, 38, 1.05);
    // An emblem is placed by its centre, unlike the props, which stand on their origin: 78 across
    // at 14 puts its lower edge at 53.
    pen.stamp(emblem::tent, 278, 14, 78);
    pen.place(crag(STONE), -292, 42, 0.42);
    pen.stamp(emblem::chest, 88, 52, 64);
    for (int flower = 0; flower < 9; ++flower) {
        // The flowers fall between x = -150 and 40 and y = 64 and 84, in front of the castle. Each
        // is painted before the next because the colours alternate.
        pen.disc(-150 + 190 * scatter(flower, 1), 64 + 20 * scatter(flower, 2), 3.2);
        pen.fill(flower % 2 == 0 ? WHITE : GOLD);
    }
}

} // namespace

Image cover() {
    const auto draw = [](Pen& pen) {
        sky(pen);
        pen.box(0, 480, 1280, 240).fade(rgb(0x6FD8EA), rgb(0x1C78C8));
        for (int index = 0; index < 40; ++index) {
            // Depth runs from 0 to 0.975, so waves grow from 0.5 to 1.475 in scale as they come
            // down the picture. Steps of 491 modulo 1280 give x = 0, 491, 982, 193 and so on,
            // without repeats here.
            const double depth = index / 40.0;
            pen.place(wave, index * 491 % 1280, 495 + 180 * depth, 0.5 + depth);
        }
        pen.place(boat, 1150, 590, 1.15, -3);
        pen.place(boat, 120, 530, 0.6, 2);
        pen.place(homeIsland, 640, 478);
    };
    return paint(1280, 720, draw, 3);
}

Image logo(const std::string& name) {
    constexpr int WIDTH = 760;
    constexpr int HEIGHT = 230;
    // The fallback face has thin strokes, which a line around them makes up for.
    const bool latin = static_cast<unsigned char>(name.front()) < 0x80;
    const double size = latin ? 168 : 150;
    const double weight = latin ? 0 : 9;
    const auto letters = [&](Pen& pen, double drop) -> Pen& {
        return pen.text(name, WIDTH / 2.0, 108 + drop, size);
    };
    const auto draw = [&](Pen& pen) {
        // Three copies, each 6 pixels lower, give the letters depth. All cream copies precede the
        // ink ones, or a lower cream copy would cover ink already drawn. The widths differ by 12,
        // which leaves a 6 pixel cream rim.
        for (const double drop : {0, 6, 12}) {
            letters(pen, drop).line(CREAM, weight + 32);
        }
        for (const double drop : {0, 6, 12}) {
            letters(pen, drop).line(INK, weight + 20);
        }
        for (const double drop : {11, 7, 3}) {
            letters(pen, drop).line(rgb(0xB8481C), weight + 5);
        }
        letters(pen, 0).line(rgb(0xFFB52A), weight + 4);
        letters(pen, 0).fade(rgb(0xFFF7A8), rgb(0xFF9D1C));
        // The oval reaches down to y = 108, the middle of the letters, so only their upper half
        // shines.
        letters(pen, 0).within(
            [](Pen& gloss) { gloss.oval(WIDTH / 2.0, 20, 480, 88).fill(WHITE.withAlpha(0.3F)); });
        // The sparkles have fixed places for each kind of lettering and don't follow the length of
        // the name.
        pen.stamp(emblem::sparkle, latin ? 92 : 178, 58, 48);
        pen.stamp(emblem::sparkle, latin ? 660 : 570, 92, 32);
    };
    return withShadow(paint(WIDTH, HEIGHT, draw), 6);
}

Image shopWall() {
    constexpr int WIDTH = 1280;
    constexpr int HEIGHT = 720;
    constexpr int BOARD = 80;
    return paint(WIDTH, HEIGHT, [](Pen& pen) {
        const Color wood = rgb(0x6E4631);
        pen.box(0, 0, WIDTH, HEIGHT).fill(darken(wood, 0.55F));
        for (int board = 0; board * BOARD < WIDTH; ++board) {
            const double x = board * BOARD;
            // Each board is 77 wide in a step of 80, so the dark ground shows as a 3 pixel gap.
            // Scatter darkens it by less than 14%.
            pen.box(x + 1.5, 0, BOARD - 3, HEIGHT)
                .fill(darken(wood, static_cast<float>(0.14 * scatter(board, 5))));
            pen.box(x + 1.5, 0, 3, HEIGHT).fill(WHITE.withAlpha(0.06F));
            for (int streak = 0; streak < 9; ++streak) {
                // Streaks start between -60 and 660 and are 150 long, so some run off the top or
                // bottom edge.
                pen.box(x + 10 + 58 * scatter(board, streak),
                        HEIGHT * scatter(streak, board + 9) - 60, 2, 150, 1);
            }
            pen.fill(INK.withAlpha(0.12F));
        }
        pen.box(0, HEIGHT - 66, WIDTH, 66).fill(INK.withAlpha(0.4F));
    });
}

Image sea(int width, int height) {
    return paint(width, height, [&](Pen& pen) {
        pen.box(0, 0, width, height).fill(SEA);
        for (int index = 0; index < 14; ++index) {
            // Copies one height above and below make the picture tile vertically: at height 720 a
            // patch centred on y = 10 returns at 730 and fills in the bottom edge. The sides don't
            // wrap.
            for (const int wrap : {-height, 0, height}) {
                const Color patch = index % 2 == 0 ? SHALLOWS : BLUE;
                pen.oval(width * scatter(index, 6), height * scatter(index, 7) + wrap, 190, 80)
                    .glow(patch.withAlpha(0.25F), patch.withAlpha(0));
            }
        }
        for (int index = 0; index < 22; ++index) {
            // Rows run from 10 to height - 10, which keeps the small waves clear of the seam, so
            // they need no copies.
            pen.place(wave, (index * 337 + 40) % width, 10 + index * (height - 20) / 21.0,
                      0.6 + 0.4 * scatter(index, 9));
        }
    });
}

Image island(int kind) {
    struct Region {
        Color ground;
        Color cliff;
        Color stone;
        Color roof;
        Drawing growth;
    };
    const std::array<Region, 5> regions = {{
        {GRASS, WOOD, MASONRY, RED, roundTree(LEAF)},
        {rgb(0xF5DC94), COPPER, CREAM, TEAL, palm},
        {rgb(0xC5C24E), DARK_WOOD, STONE, BLUE, roundTree(ORANGE)},
        {rgb(0xEAF6FF), rgb(0x7FA6CF), STEEL, VIOLET, pine(TEAL)},
        {rgb(0x7A6680), rgb(0x54405A), SLATE, RED, crag(rgb(0xE8603A))},
    }};
    // Four kinds share a region and the remainder picks the building: kind 14 gives region 3 and
    // case 2, a fort. Kinds from 20 up make at() throw.
    const Region& region = regions.at(static_cast<std::size_t>(kind / 4));
    const auto draw = [&](Pen& pen) {
        pen.place(land(region.ground, region.cliff), 0, 0, 0.9);
        // Odd kinds swap the growth from side to side. Only the positions are mirrored, not the
        // drawings.
        const double side = kind % 2 == 0 ? 1 : -1;
        pen.place(region.growth, -58 * side, -2, 0.5);
        pen.place(region.growth, 52 * side, -8, 0.4);
        pen.place(region.growth, 66 * side, 6, 0.3);
        switch (kind % 4) {
        case 0:
            pen.stamp(emblem::tent, 0, -17, 60);
            break;
        case 1:
            pen.place(cottage(region.roof), 0, 7, 0.72);
            break;
        case 2:
            pen.place(fort(region.stone, region.roof), 0, 7, 0.7);
            break;
        default:
            pen.place(castle(region.stone, region.roof), 0, 8, 0.56);
        }
    };
    // The scaled shallows are about 194 wide and end near y = 136, so they just fit 200 by 140.
    // Enlarging the land would cut them off.
    return paint(
        ISLAND_WIDTH, ISLAND_HEIGHT, [&](Pen& pen) { pen.place(draw, ISLAND_WIDTH / 2.0, 88); },
        1.8);
}

Image sailingBoat() {
    // The foam spans about 5 to 85 across and ends at y = 81, so the boat fits with a small
    // margin.
    return paint(
        90, 84, [](Pen& pen) { pen.place(boat, 45, 76, 0.72); }, 1.8);
}

} // namespace tavrenn::content::scenery
