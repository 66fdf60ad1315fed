/*
 * Paints the surfaces of the interface at whatever size the caller asks for. Most proportions
 * derive from the width or height, with upper limits that keep rims and corners from growing
 * clumsy on large pieces. Layers go from back to front, and bigger pieces are put together from
 * smaller ones: the item card from a card, the sockets and the crest from a ribbon and emblems.
 * Pieces that cast a shadow leave a few free rows at the bottom for it.
 */
#include "interface/Panels.h"

#include "interface/Emblems.h"

#include <algorithm>

namespace tavrenn::content::panel {

using namespace palette;

namespace {

constexpr Color FRAME = rgb(0xA9683A);
constexpr Color CLEAR_WHITE = WHITE.withAlpha(0);

void rivet(Pen& pen, double x, double y) {
    pen.disc(x, y + 1, 5.5).fill(INK.withAlpha(0.55F));
    pen.disc(x, y, 4.2).fade(lighten(GOLD, 0.6F), darken(GOLD, 0.2F));
}

/// Long, faint strokes that make a brown surface read as wood.
void grain(Pen& pen, int width, int height) {
    // Remainders of the row number vary the strokes without any random source: rows 0, 1 and 2
    // start at -150, -83 and -16 with lengths of 70, 99 and 128. Strokes stay shorter than 140 and
    // repeat every 190, so those in a row never meet.
    for (int y = 7, row = 0; y < height; y += 9, ++row) {
        for (int x = row * 67 % 190 - 150; x < width; x += 190) {
            pen.segment(x, y, x + 70 + row * 29 % 70, y);
        }
    }
    pen.line(darken(FRAME, 0.6F).withAlpha(0.16F), 1.6);
}

} // namespace

Image button(int width, int height, Color color) {
    const double radius = std::min(height * 0.26, 22.0);
    const double lip = std::min(height * 0.09, 8.0);
    const double face = height - 10 - lip;
    return withShadow(paint(width, height, [&](Pen& pen) {
        // The body is taller than the face by the lip, which shows as a darker edge. At height 80
        // the body is 70 and the face 62.8, so 7.2 remain visible, and 7 rows below stay free for
        // the shadow.
        pen.box(4, 3, width - 8, height - 10, radius).solid(darken(color, 0.3F));
        pen.box(4, 3, width - 8, face, radius).fade(lighten(color, 0.3F), color);
        pen.box(9, 7, width - 18, face * 0.46, radius - 4)
            .fade(WHITE.withAlpha(0.45F), WHITE.withAlpha(0.1F));
        pen.place([](Pen& spot) { spot.oval(0, 0, 6, 3).fill(WHITE.withAlpha(0.85F)); },
                  8 + radius * 0.55, 6 + radius * 0.45, height / 80.0, -30);
    }));
}

Image tile(int size, Color face) {
    const double rim = size * 0.065;
    const double radius = size * 0.2;
    // At size 100 the rim is 6.5 and the face is 79 wide but only 76 high, which widens the rim to
    // 8.5 at the bottom.
    const double side = size - 8 - 2 * rim;
    return withShadow(paint(size, size, [&](Pen& pen) {
        pen.box(4, 3, size - 8, size - 9, radius).solid(WOOD, FRAME);
        pen.box(4 + rim, 3 + rim, side, side - 3, radius - rim).line(darken(FRAME, 0.6F), 3);
        pen.box(4 + rim, 3 + rim, side, side - 3, radius - rim).glow(lighten(face, 0.55F), face);
        pen.box(7 + rim, 6 + rim, side - 6, side * 0.4, radius - rim - 2)
            .fade(WHITE.withAlpha(0.4F), WHITE.withAlpha(0.05F));
    }));
}

Image window(int width, int height) {
    constexpr double RIM = 15;
    constexpr double TITLE_BAND = 62;
    const auto draw = [&](Pen& pen) {
        // This lambda and the two below retrace their shape for each layer, since painting uses
        // the path up.
        const auto outer = [&]() -> Pen& { return pen.box(3, 3, width - 6, height - 6, 24); };
        outer().solid(WOOD, darken(FRAME, 0.1F));
        outer().within([&](Pen& frame) { grain(frame, width, height); });

        const auto sheet = [&]() -> Pen& {
            return pen.box(RIM, TITLE_BAND, width - 2 * RIM, height - TITLE_BAND - RIM - 2, 14);
        };
        sheet().line(darken(FRAME, 0.55F), 4);
        sheet().hollow(PARCHMENT);
        sheet().glow(WHITE.withAlpha(0.45F), CLEAR_WHITE);

        // Titles are red, so their band is pale.
        const auto band = [&]() -> Pen& { return pen.box(9, 9, width - 18, TITLE_BAND - 14, 18); };
        band().line(darken(FRAME, 0.55F), 3);
        band().fade(rgb(0xFFF0BC), rgb(0xF7C96E));
        pen.mirrored(
            [&](Pen& side) {
                rivet(side, 30, 32);
                rivet(side, 14, height - 17);
            },
            width / 2.0);
    };
    return paint(width, height, draw, 3);
}

Image well(int width, int height, Color color) {
    return paint(width, height, [&](Pen& pen) {
        pen.box(1, 1, width - 2, height - 2, 14).hollow(color);
        // The inset of 1 keeps this stroke, which is 2 wide, inside the image.
        pen.box(1, 1, width - 2, height - 2, 14).line(darken(color, 0.3F), 2);
    });
}

Image smokedGlass(int width, int height, double radius) {
    return paint(width, height, [&](Pen& pen) {
        pen.box(1, 1, width - 2, height - 2, radius)
            .fade(INK.withAlpha(0.72F), INK.withAlpha(0.55F));
        pen.box(1, 1, width - 2, height - 2, radius).line(INK, 2);
        // Lies 2 further in than the ink line, so the two strokes touch without overlapping.
        pen.box(3, 3, width - 6, height - 6, radius - 2).line(CREAM.withAlpha(0.7F), 2);
    });
}

Image card(int width, int height, Color color, Color rim) {
    const double edge = std::min(width * 0.04, 7.0);
    const double radius = std::min(width * 0.11, 22.0);
    return paint(width, height, [&](Pen& pen) {
        const auto face = [&]() -> Pen& {
            return pen.box(3 + edge, 3 + edge, width - 6 - 2 * edge, height - 7 - 2 * edge,
                           radius - edge);
        };
        pen.box(3, 3, width - 6, height - 6, radius).solid(rim);
        face().line(darken(rim, 0.55F), 3);
        face().fade(lighten(color, 0.12F), darken(color, 0.12F));
        face().within([&](Pen& halo) {
            // On a card of 200 by 300 the rays reach 186, past the corners at 180, and the clip
            // keeps them off the rim.
            const double reach = 0.62 * std::max(width, height);
            halo.rays(width / 2.0, height / 2.0, reach, 14)
                .glow(WHITE.withAlpha(0.3F), CLEAR_WHITE);
            halo.disc(width / 2.0, height / 2.0, reach * 0.7)
                .glow(WHITE.withAlpha(0.4F), CLEAR_WHITE);
        });
    });
}

Image itemCard(int width, int height) {
    return paint(width, height, [&](Pen& pen) {
        pen.picture(card(width, height, rgb(0x58B4E8), CREAM), 0, 0);
        // Matches the face that card() draws from a width of 200 up, where the edge is 7 and the
        // inner corner 22 - 7 = 15. Below that, the card's own measures shrink but these do not.
        pen.box(10, 10, width - 20, height - 21, 15).within([&](Pen& bands) {
            // These dark strips are 3 and 2 pixels taller than the bands painted over them, which
            // leaves a thin shadow along the inner edge of both bands.
            bands.box(0, 0, width, 53).box(0, height - 70, width, 70).fill(INK.withAlpha(0.25F));
            bands.box(0, 0, width, 50).fade(CREAM, PARCHMENT);
            bands.box(0, height - 68, width, 68).fade(CREAM, SAND);
        });
    });
}

Image ribbon(int width, int height, Color color) {
    const double drop = height * 0.16;
    const double tail = height * 0.8;
    return withShadow(paint(width, height, [&](Pen& pen) {
        const auto end = [&](Pen& side) {
            // The fork is only traced at this scale and is painted after place() returns. At
            // height 48 a tail is about 41 long, and the middle piece later hides some 20 of that.
            side.place([](Pen& fork) { fork.path("M0 0 L130 0 L130 100 L0 100 L34 50 Z"); }, 6,
                       3 + drop, (height - 9 - drop) / 100);
            side.solid(darken(color, 0.3F));
        };
        pen.mirrored(end, width / 2.0);
        pen.box(tail * 0.7, 3, width - 1.4 * tail, height - 9 - drop, 5).solid(color);
    }));
}

Image barFill(int width, int height, Color color) {
    return paint(width, height, [&](Pen& pen) {
        pen.box(0, 0, width, height, height / 3.0).fade(lighten(color, 0.3F), darken(color, 0.1F));
        pen.box(4, 3, width - 8, height * 0.35, height / 4.0).fill(WHITE.withAlpha(0.35F));
    });
}

Image bubble(int side, Color color) {
    return paint(
        side, side + 14,
        [&](Pen& pen) {
            pen.box(2, 2, side - 4, side - 2, 15);
            // The tail starts 2 above the body's lower edge and shares its path, so solid()
            // outlines both as one shape with no line between them.
            pen.place([](Pen& tail) { tail.path("M-11 -2 L11 -2 L0 11 Z"); }, side / 2.0, side);
            pen.solid(lighten(color, 0.4F), color);
        },
        2);
}

Image rule(int width, Color color) {
    // The flat oval narrows to a point at both ends, which gives the fading without a gradient.
    return paint(width, 4,
                 [&](Pen& pen) { pen.oval(width / 2.0, 2, width / 2.0, 1.8).fill(color); });
}

Image beam(int width, int height) {
    return paint(width, height, [&](Pen& pen) {
        const double bottom = height - 8;
        pen.box(0, bottom - 2, width, 10).fade(INK.withAlpha(0.6F), INK.withAlpha(0));
        // Reaches 10 beyond the image at the top and the sides, which keeps the outline and bevel
        // there out of sight.
        pen.box(-10, -10, width + 20, bottom + 8).solid(WOOD, FRAME);
        grain(pen, width, height - 12);
        pen.box(-10, bottom - 6, width + 20, 5).solid(GOLD);
        pen.box(width / 2.0 - 220, 9, 440, 45, 16).line(darken(FRAME, 0.55F), 4);
        pen.box(width / 2.0 - 220, 9, 440, 45, 16).hollow(rgb(0xFFE3A0));
        pen.mirrored([&](Pen& side) { rivet(side, width / 2.0 - 245, 31); }, width / 2.0);
    });
}

Image starSockets() {
    return paint(280, 110, [](Pen& pen) {
        pen.picture(ribbon(260, 48, BLUE), 10, 54);
        // Painted once and placed three times, in steps of its own width of 72, with the middle
        // one centred on 140.
        const Image socket = sticker(emblem::emptyStar, 72);
        pen.picture(socket, 32, 26);
        pen.picture(socket, 176, 26);
        pen.picture(socket, 104, 8);
    });
}

Image resultCrest(bool victory) {
    return paint(
        400, 170,
        [&](Pen& pen) {
            if (victory) {
                // Painted first, so that the glow lies behind the ribbon and the swords.
                pen.oval(200, 85, 200, 85).glow(GOLD.withAlpha(0.9F), GOLD.withAlpha(0));
            }
            pen.picture(ribbon(400, 76, victory ? RED : SLATE), 0, 88);
            const Image arms = sticker(emblem::crossedSwords, 60);
            pen.picture(victory ? arms : arms.greyedOut(), 170, 98);
        },
        3);
}

Image resultBackdrop() {
    return paint(640, 250, [](Pen& pen) {
        const Color dusk = rgb(0x241A45);
        pen.box(0, 0, 640, 50).fade(dusk.withAlpha(0), dusk.withAlpha(0.75F));
        // Starts with the alpha that the box above ends with, so no seam shows at 50.
        pen.box(0, 50, 640, 200).fade(dusk.withAlpha(0.75F), dusk.withAlpha(0.95F));
    });
}

} // namespace tavrenn::content::panel
