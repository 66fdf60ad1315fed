/*
 * Paints the interface's small pictures as layers from back to front, so that a later shape hides
 * the edges of those beneath it. Tracing calls collect a path, and the painting call that ends the
 * chain uses it up. Pictures with a parameter return a drawing that keeps its own copy of the
 * value and can be run later. Parts that repeat or tilt are local lambdas, which the pen places,
 * stamps or mirrors.
 */
#include "interface/Emblems.h"

namespace tavrenn::content::emblem {

using namespace palette;

namespace {

constexpr Color SHINE = WHITE.withAlpha(0.8F);
constexpr Color PALE_GOLD = rgb(0xFFE873);
constexpr Color DEEP_GOLD = rgb(0xF59E14);
constexpr Color LIME = rgb(0x6FCF36);

} // namespace

void coin(Pen& pen) {
    pen.disc(50, 50, 44).solid(PALE_GOLD, DEEP_GOLD);
    pen.disc(50, 49, 31).hollow(rgb(0xF2A519));
    pen.path("M31 63 L28 36 L41 46 L50 30 L59 46 L72 36 L69 63 Z").fade(rgb(0xFFF6B8), PALE_GOLD);
    pen.path("M16 38 Q21 22 36 16").line(SHINE, 5);
}

void oil(Pen& pen) {
    pen.path("M50 5 C60 25 84 42 84 63 C84 82 69 95 50 95 C31 95 16 82 16 63 C16 42 40 25 50 5 Z")
        .solid(rgb(0x6FC4FF), rgb(0x2268DC));
    pen.path("M29 63 Q28 50 39 39").line(SHINE, 7);
    pen.disc(32, 74, 3.5).fill(SHINE);
    pen.path("M52 84 Q68 82 73 67").line(SKY.withAlpha(0.6F), 5);
}

Drawing gem(Color color) {
    return [color](Pen& pen) {
        pen.path("M27 14 L73 14 L95 41 L50 92 L5 41 Z").solid(color);
        // Light comes from the upper left, so the upper facets are lightened and the lower right
        // one is darkened.
        pen.path("M27 14 L35 41 L5 41 Z M50 14 L65 41 L35 41 Z").fill(lighten(color, 0.6F));
        pen.path("M27 14 L50 14 L35 41 Z M50 14 L73 14 L65 41 Z").fill(lighten(color, 0.3F));
        pen.path("M35 41 L65 41 L50 92 Z").fade(lighten(color, 0.25F), color);
        pen.path("M65 41 L95 41 L50 92 Z").fill(darken(color, 0.3F));
        pen.stamp(sparkle, 31, 29, 34);
    };
}

Drawing banknote(const std::string& sign) {
    return [sign](Pen& pen) {
        // The rear note is centred on the origin, so it turns by 14 degrees about its own middle
        // and its corners show behind the front one.
        pen.place([](Pen& note) { note.box(-42, -25, 84, 50, 6).solid(LEAF); }, 50, 47, 1, -14);
        pen.box(6, 30, 88, 52, 6).solid(LIME);
        pen.disc(50, 55, 22).disc(17, 55, 4).disc(83, 55, 4).fill(CREAM);
        pen.text(sign, 50, 55, 40).fill(darken(LEAF, 0.4F));
    };
}

void experience(Pen& pen) {
    pen.star(50, 50, 50, 38, 10).solid(rgb(0x6FD0FF), rgb(0x2B7BE4));
    pen.disc(50, 50, 31).hollow(rgb(0x2566C9));
}

void cup(Pen& pen) {
    // The handles come first, so that the bowl covers their ends.
    pen.mirrored([](Pen& side) { side.path("M28 21 C2 14 6 50 36 52").rod(DEEP_GOLD, 6); }, 50);
    pen.path("M44 56 L56 56 Q56 72 66 79 L34 79 Q44 72 44 56 Z").solid(DEEP_GOLD);
    pen.box(26, 79, 48, 15, 4).solid(DARK_WOOD);
    pen.path("M24 9 L76 9 C78 44 68 62 50 62 C32 62 22 44 24 9 Z").solid(PALE_GOLD, DEEP_GOLD);
    pen.star(52, 34, 15, 7).fill(rgb(0xDD8410));
    pen.path("M32 18 Q32 34 36 43").line(SHINE, 5);
}

void heart(Pen& pen) {
    pen.path("M50 91 C22 70 6 54 6 35 C6 10 38 4 50 28 C62 4 94 10 94 35 C94 54 78 70 50 91 Z")
        .solid(rgb(0xFF7A6B), rgb(0xDC2F3C));
    pen.path("M18 37 Q18 24 30 23").line(SHINE, 6);
}

void logs(Pen& pen) {
    const auto log = [](Pen& end) {
        end.disc(0, 0, 22).solid(DARK_WOOD);
        end.disc(0, 0, 16).fill(SAND);
        end.disc(0, 0, 9).disc(0, 0, 2).line(WOOD, 3);
    };
    // Centres 46 apart leave 2 units between the lower logs, whose radius is 22. The upper log
    // lies about 44 from both, so it just touches them.
    pen.place(log, 27, 69);
    pen.place(log, 73, 69);
    pen.place(log, 50, 31);
}

void ore(Pen& pen) {
    pen.path("M8 68 L20 30 L50 13 L80 27 L93 62 L74 87 L28 88 Z").solid(SLATE);
    pen.path("M20 30 L50 13 L58 42 L32 54 Z").fill(lighten(SLATE, 0.35F));
    pen.path("M56 56 L70 48 L77 62 L63 71 Z M28 64 L39 61 L42 73 L31 75 Z").solid(COPPER);
}

void chest(Pen& pen) {
    pen.path("M14 52 L9 24 Q10 10 24 10 L76 10 Q90 10 91 24 L86 52 Z").solid(WOOD);
    pen.path("M20 50 L17 26 Q17 18 26 18 L74 18 Q83 18 83 26 L80 50 Z").hollow(DARK_WOOD);
    for (const double x : {25, 75, 40, 61}) {
        // The outer coins, at 25 and 75, sit at a height of 48 and the inner ones at 41, which
        // heaps them up. The x value doubles as the angle, so the four are turned differently.
        pen.stamp(coin, x, x > 30 && x < 70 ? 41 : 48, 24, x);
    }
    pen.stamp(gem(), 50, 43, 30, -10);
    // The front is painted after the treasure and hides what reaches below 54.
    pen.box(11, 54, 78, 37, 5).solid(WOOD);
    pen.segment(13, 67, 87, 67).segment(13, 79, 87, 79).line(DARK_WOOD, 1.2);
    pen.box(9, 52, 12, 40, 3).box(79, 52, 12, 40, 3).solid(GOLD);
    pen.box(41, 52, 18, 20, 5).solid(GOLD);
    pen.disc(50, 60, 3).box(48.7, 60, 2.6, 7, 1).fill(INK);
}

void star(Pen& pen) {
    // The centre lies at 54 because a five-pointed star reaches 53 up but only about 43 down,
    // which puts its corners between 1 and 97.
    pen.star(50, 54, 53, 27).solid(PALE_GOLD, DEEP_GOLD);
    pen.star(50, 54, 32, 16).fade(rgb(0xFFF9CF), GOLD);
}

void emptyStar(Pen& pen) {
    // Has the same outer star as star(), so a filled one of equal size covers it.
    pen.star(50, 54, 53, 27).solid(SLATE, IRON);
    pen.star(50, 54, 38, 19).hollow(darken(IRON, 0.3F));
}

void medal(Pen& pen) {
    pen.mirrored([](Pen& side) { side.path("M32 52 L52 62 L38 95 L30 83 L15 86 Z").solid(RED); },
                 50);
    pen.disc(50, 41, 35).solid(PALE_GOLD, DEEP_GOLD);
    pen.disc(50, 41, 26).hollow(BLUE);
    pen.star(50, 42, 25, 12).fade(WHITE, PALE_GOLD);
}

void sparkle(Pen& pen) {
    pen.path("M50 0 Q55 45 100 50 Q55 55 50 100 Q45 55 0 50 Q45 45 50 0 Z").fill(WHITE);
}

void worker(Pen& pen) {
    // Painted before the head, so that only the outer halves of these discs show.
    pen.disc(19, 60, 8).disc(81, 60, 8).solid(SKIN);
    pen.oval(50, 62, 31, 32).solid(SKIN);
    pen.oval(38, 59, 4, 5.5).oval(62, 59, 4, 5.5).fill(INK);
    pen.disc(29, 70, 6).disc(71, 70, 6).fill(RED.withAlpha(0.3F));
    pen.path("M38 73 Q50 76 62 73 Q60 86 50 86 Q40 86 38 73 Z").fill(darken(RED, 0.5F));
    pen.path("M17 43 C17 2 83 2 83 43 Z").solid(GOLD);
    pen.box(43, 7, 14, 30, 5).solid(PALE_GOLD);
    pen.box(9, 38, 82, 10, 5).solid(DEEP_GOLD);
}

void axe(Pen& pen) {
    const auto upright = [](Pen& tool) {
        tool.box(49, 0, 12, 104, 6).solid(WOOD);
        tool.path("M70 14 L70 34 L46 34 Q34 38 24 52 Q6 26 24 0 Q34 11 46 14 Z").solid(STEEL);
        tool.path("M24 43 Q15 26 24 9").line(WHITE, 5);
        tool.box(47, 78, 16, 16, 4).solid(RED);
    };
    // Tilts the upright tool by 32 degrees clockwise as a whole. The scale of 0.9 makes room for a
    // handle that is 104 units long.
    pen.stamp(upright, 47, 53, 90, 32);
}

void bolt(Pen& pen) {
    pen.path("M42 5 L76 5 L60 37 L84 37 L33 96 L44 56 L19 56 Z").solid(PALE_GOLD, ORANGE);
    pen.path("M47 14 L34 44").line(SHINE, 4);
}

void sword(Pen& pen) {
    pen.path("M37 34 L63 34 L65 76 L50 97 L35 76 Z").solid(WHITE, STEEL);
    pen.path("M50 34 L63 34 L65 76 L50 97 Z").fill(SLATE.withAlpha(0.35F));
    pen.box(44, 10, 12, 22, 3).solid(RED);
    pen.disc(50, 10, 7.5).solid(GOLD);
    pen.path("M24 25 Q50 33 76 25 Q84 32 76 38 Q50 43 24 38 Q16 32 24 25 Z").solid(GOLD);
    pen.disc(50, 34, 4).fill(BLUE);
}

void crossedSwords(Pen& pen) {
    // Drawn around the origin, which is the point that place() turns it about, so the two swords
    // cross at (50, 50).
    const auto raised = [](Pen& blade) {
        blade.path("M0 -60 L8 -47 L7 22 L-7 22 L-8 -47 Z").solid(WHITE, STEEL);
        blade.path("M0 -60 L8 -47 L7 22 L0 22 Z").fill(SLATE.withAlpha(0.35F));
        blade.box(-4, 26, 8, 22, 2).solid(RED);
        blade.disc(0, 50, 6).box(-16, 21, 32, 8, 4).solid(GOLD);
    };
    pen.place(raised, 50, 50, 1, 42);
    pen.place(raised, 50, 50, 1, -42);
}

void shield(Pen& pen) {
    // The shape is traced anew for each use, because painting or clipping empties the path.
    const auto outline = [](Pen& edge) -> Pen& {
        return edge.path("M50 5 Q68 16 90 15 C92 56 80 80 50 96 C20 80 8 56 10 15 Q32 16 50 5 Z");
    };
    outline(pen).solid(PALE_GOLD, DEEP_GOLD);
    const auto field = [&](Pen& inner) {
        outline(inner).solid(BLUE);
        outline(inner).within(
            [](Pen& half) { half.box(50, 0, 50, 100).fill(INK.withAlpha(0.2F)); });
    };
    // At 78 percent, the field leaves a rim of about 9 units on either side.
    pen.stamp(field, 50, 49, 78);
    pen.path("M33 62 L30 34 L42 44 L50 28 L58 44 L70 34 L67 62 Z").solid(PALE_GOLD, DEEP_GOLD);
}

void tent(Pen& pen) {
    pen.segment(50, 28, 50, 7).rod(WOOD, 3);
    pen.path("M52 6 L74 13 L52 20 Z").solid(BLUE);
    pen.path("M50 24 Q68 62 95 88 L5 88 Q32 62 50 24 Z").solid(CREAM);
    pen.mirrored(
        [](Pen& side) { side.path("M50 25 Q40 62 30 88 L15 88 Q37 60 50 25 Z").fill(RED); }, 50);
    pen.path("M50 54 Q54 74 63 88 L37 88 Q46 74 50 54 Z").fill(INK);
}

Drawing clock(Color rim) {
    return [rim](Pen& pen) {
        pen.box(39, 5, 22, 14, 4).solid(rim);
        pen.disc(50, 56, 39).solid(rim);
        pen.disc(50, 56, 28).hollow(WHITE);
        pen.path("M50 37 L50 57 L63 65").line(INK, 7);
    };
}

void mail(Pen& pen) {
    pen.box(6, 20, 88, 62, 8).solid(WHITE, CREAM);
    pen.path("M11 77 L40 50 M89 77 L60 50").line(SAND, 4);
    pen.path("M9 22 L91 22 L50 58 Z").solid(WHITE, CREAM);
    pen.disc(50, 55, 11).solid(RED);
}

void gear(Pen& pen) {
    // Each bar sticks out on both sides, so four of them make eight teeth. They are only traced
    // here: the disc below joins the same path, and solid() then puts one outline around the
    // whole.
    for (const double degrees : {0, 45, 90, 135}) {
        pen.place([](Pen& teeth) { teeth.box(-10, -45, 20, 90, 5); }, 50, 50, 1, degrees);
    }
    pen.disc(50, 50, 33).solid(WHITE, rgb(0x93A5BE));
    pen.disc(50, 50, 13).solid(IRON, SLATE);
}

void stall(Pen& pen) {
    pen.box(16, 34, 68, 34).solid(darken(DARK_WOOD, 0.4F));
    pen.box(13, 34, 7, 36).box(80, 34, 7, 36).solid(WOOD);
    pen.stamp(coin, 38, 59, 24);
    pen.stamp(gem(), 62, 57, 26);
    // The counter and its board come after the goods and hide their lower edges.
    pen.box(12, 70, 76, 22, 3).solid(WOOD);
    pen.box(7, 66, 86, 8, 4).solid(SAND);
    const auto awning = [](Pen& cloth) -> Pen& {
        return cloth.path("M19 9 L81 9 L95 34 C95 47 77 47 77 35 C77 47 59 47 59 35 "
                          "C59 47 41 47 41 35 C41 47 23 47 23 35 C23 47 5 47 5 34 Z");
    };
    awning(pen).solid(RED);
    // The stripes run down to 50, past the hem. The clip trims them to the second and fourth of
    // the five scallops, each of which is 18 units wide.
    awning(pen).within([](Pen& stripes) {
        stripes.path("M31 9 L44 9 L41 35 L41 50 L23 50 L23 35 Z").fade(WHITE, CREAM);
        stripes.path("M69 9 L56 9 L59 35 L59 50 L77 50 L77 35 Z").fade(WHITE, CREAM);
    });
}

void magnifier(Pen& pen) {
    // The handle starts about 30 units from the ring's centre, inside its radius of 34, so no gap
    // shows at the joint.
    pen.segment(62, 62, 86, 86).rod(WOOD, 14);
    pen.disc(41, 41, 34).solid(GOLD);
    pen.disc(41, 41, 24).hollow(SKY);
    pen.path("M26 41 Q27 28 40 26").line(SHINE, 5);
}

void link(Pen& pen) {
    const auto chain = [](Pen& rings) {
        rings.box(0, 35, 44, 30, 15).box(56, 35, 44, 30, 15).rod(STEEL, 9);
        rings.segment(32, 50, 68, 50).rod(GOLD, 10);
    };
    pen.stamp(chain, 50, 50, 92, -45);
}

void padlock(Pen& pen) {
    pen.path("M32 48 L32 32 C32 6 68 6 68 32 L68 48").rod(STEEL, 11);
    // Covers the shackle's ends, which reach down to 48.
    pen.box(16, 44, 68, 50, 10).solid(GOLD);
    pen.disc(50, 63, 8).box(46, 63, 8, 19, 3).fill(INK);
}

void info(Pen& pen) {
    pen.disc(50, 50, 44).solid(rgb(0x62C6FF), rgb(0x2A72DD));
    // Both colours are given because the form with one colour would darken the white towards the
    // bottom.
    pen.disc(50, 27, 8).box(42, 42, 16, 37, 6).solid(WHITE, WHITE);
}

void forbidden(Pen& pen) {
    pen.disc(50, 50, 44).solid(RED);
    pen.path("M34 34 L66 66 M66 34 L34 66").rod(WHITE, 13);
}

Drawing arrow(Color color) {
    return [color](Pen& pen) {
        pen.path("M46 7 Q50 3 54 7 L89 47 Q92 54 85 54 L68 54 L68 87 Q68 93 62 93 L38 93 "
                 "Q32 93 32 87 L32 54 L15 54 Q8 54 11 47 Z")
            .solid(lighten(color, 0.4F), darken(color, 0.08F));
        pen.path("M47 20 L28 43").line(SHINE, 5);
    };
}

Drawing key(Color color, const std::string& strokes) {
    // The strokes are copied, so the drawing can outlive the argument. Malformed path data throws
    // when the key is drawn, not when it is made.
    return [=](Pen& pen) {
        pen.box(6, 6, 88, 88, 26).solid(color);
        pen.box(15, 13, 70, 34, 18).fade(WHITE.withAlpha(0.4F), WHITE.withAlpha(0.08F));
        // A single rod paints the entire path, so crossing strokes merge inside a common outline.
        pen.path(strokes).rod(WHITE, 13);
    };
}

void close(Pen& pen) {
    key(RED, "M34 33 L66 65 M66 33 L34 65")(pen);
}

void back(Pen& pen) {
    key(ORANGE, "M46 29 L26 49 L46 69 M28 49 L73 49")(pen);
}

void tick(Pen& pen) {
    pen.path("M16 54 L40 77 L85 25").rod(WHITE, 18);
}

} // namespace tavrenn::content::emblem
