/*
 * Draws the flat effects as functions of a moment and a canvas whose origin is the middle of the
 * picture. Small building blocks such as puffs, flying bits, rings and stars are combined into
 * blasts, taps and hits by running them at different speeds. The tables pair these drawings with a
 * name, a picture size and a frame count, and painting a frame turns its number into a moment.
 * Variation comes from numbered seeds, so that a bit or puff keeps its character from frame to
 * frame.
 */
#include "world/flat/Effects.h"

#include "world/models/Props.h"

namespace tavrenn::content {
namespace {

constexpr Color DUST = rgb(0xEBDDC4);
constexpr Color SOOT = rgb(0x6F6672);
constexpr Color FLASH = rgb(0xFFF3B0);

/// Fast at first, then settling: how anything thrown by a blast moves.
double easeOut(double t) {
    // Halfway through the time, 0.875 of the way is done. The clamp holds the end value when
    // callers pass a time beyond 1, as the sped-up parts do.
    return 1 - std::pow(1 - std::clamp(t, 0.0, 1.0), 3);
}

// Adds the shape to the current path without painting it, so that callers can gather several
// shapes into one fill. Restoring the canvas undoes the shift and turn but keeps the path, as
// cairo does not save paths with its state. Shapes have y pointing up, hence the minus sign.
void trace(Canvas& canvas, const Outline& shape, Vec2 at, double turns) {
    cairo_save(canvas);
    cairo_translate(canvas, at.x, at.y);
    cairo_rotate(canvas, turns * TAU);
    cairo_new_sub_path(canvas);
    for (const Vec2 point : shape) {
        cairo_line_to(canvas, point.x, -point.y);
    }
    cairo_close_path(canvas);
    cairo_restore(canvas);
}

void fillOutlined(Canvas& canvas, Color color) {
    canvas.setColor(color);
    // The path has to survive the fill, because the outline is stroked along it.
    cairo_fill_preserve(canvas);
    canvas.stroke(toned(color, -0.55), 1.1);
}

/// Round puffs that billow out to `reach`, rise and shrink away.
void cloud(Canvas& canvas, double t, double reach, double rise, Color color, int puffs = 11) {
    // Callers speed a cloud up by scaling its time, so it may end early: at a factor of 1.9
    // nothing is drawn from about 0.53 of the effect onwards.
    if (t <= 0 || t >= 1) {
        return;
    }
    // Each layer is drawn for all puffs in turn, so that they merge into one shape.
    const auto layer = [&](double grow, double scale, double shift, Color tint) {
        for (int puff = 0; puff < puffs; ++puff) {
            // The square root spreads the puffs evenly over the area instead of crowding the
            // middle: with 11 puffs it runs from about 0.13 to 0.96. A step of 0.382 turns is the
            // golden angle, which keeps neighbours from lining up in spokes.
            const double out = std::sqrt((puff + 0.2) / puffs);
            const Vec2 at = polar(reach * 0.68 * out * (0.25 + 0.75 * easeOut(t)), puff * 0.382);
            const double life = ramp(between(0.75, 1, puff, 1), 0.3, t);
            const double radius =
                reach * between(0.24, 0.36, puff) * easeOut(0.15 + 3 * t) * std::sqrt(life);
            // A puff that has shrunk away must get size 0, or the added margin of the outline
            // layer would leave a dark dot behind.
            const double size = life > 0 ? radius * scale + grow : 0;
            canvas.ellipse(at.x - shift * radius,
                           at.y * 0.72 - rise * t * (1.4 - out) - shift * radius * 1.2, size, size);
        }
        canvas.fill(tint);
    };
    // From back to front: a dark rim 1.2 pixels wider than the puffs, the shaded body, the main
    // colour, and a small highlight. The last two are shifted up and to the left, as if lit from
    // there.
    layer(1.2, 1, 0, toned(color, -0.45));
    layer(0, 1, 0, toned(color, -0.16));
    layer(0, 0.8, 0.12, color);
    layer(0, 0.36, 0.34, toned(color, 0.4));
}

/// Bits that are thrown up and out, tumble and fall.
void debris(Canvas& canvas, double t, double reach, double size, Color color, int count) {
    for (int bit = 0; bit < count; ++bit) {
        // Mixing in the count gives two showers in one effect different bits: 9 pieces use seeds
        // 279 to 287, 7 pieces use 217 to 223.
        const int seed = bit + count * 31;
        const Vec2 at = polar(reach * between(0.45, 1, seed) * t, (bit + chance(seed, 1)) / count);
        // The factor 4t(1 - t) is a parabola that is 0 at both ends and 1 at half time, so each
        // bit lands at the height it started from.
        const double lift = reach * between(0.3, 0.7, seed, 2) * 4 * t * (1 - t);
        const double s = size * between(0.6, 1.2, seed, 3) * ramp(1.02, 0.75, t);
        trace(canvas, {{-s, 0}, {-s * 0.3, s * 0.65}, {s, s * 0.25}, {s * 0.5, -s * 0.6}},
              {at.x, at.y * 0.6 - lift}, chance(seed, 4) + t * between(-1, 1, seed, 5));
        fillOutlined(canvas, toned(color, between(-0.15, 0.2, seed, 6)));
    }
}

void twinkles(Canvas& canvas, double t, double reach, Color color, int count) {
    for (int index = 0; index < count; ++index) {
        const Vec2 at = polar(reach * between(0.6, 1, index) * easeOut(t), (index + 0.3) / count);
        const double size = between(5, 8, index, 1) * wave(t / 2);
        trace(canvas, props::star(4, size, size * 0.36), {at.x, at.y * 0.7 - reach * 0.3 * t},
              t / 4);
    }
    canvas.fill(color);
}

/// A ring that spreads over the ground and thins out.
void shockwave(Canvas& canvas, double t, double reach, Color color) {
    if (t < 1) {
        // The ring starts at 0.15 of its reach and slows towards the full radius, while its line
        // thins to nothing at time 1.
        const double radius = reach * (0.15 + 0.85 * easeOut(t));
        canvas.ellipse(0, 0, radius, radius * 0.7);
        canvas.stroke(faded(color, 1.3 - t), 6 * (1 - t));
    }
}

void burst(Canvas& canvas, double t, double reach, Color color) {
    if (t < 1) {
        // The star starts at half its size and stops growing at half time, because the eased time
        // is doubled; the last factor then shrinks it.
        const double size = reach * (0.5 + 0.5 * easeOut(2 * t)) * ramp(1.05, 0.55, t);
        trace(canvas, props::star(8, size, size * 0.45), {}, 0.03);
        canvas.fill(color);
        trace(canvas, props::star(8, size * 0.62, size * 0.3), {}, 0.03);
        canvas.fill(palette::WHITE);
    }
}

void explosion(Canvas& canvas, double t, double reach) {
    // Later parts cover earlier ones, and the factors on the time decide when each one ends: the
    // flash at 0.25, the yellow fire at about 0.53, the ring at about 0.59 and the orange fire at
    // about 0.74. The soot starts late and outlasts them, so the blast ends in smoke.
    shockwave(canvas, t * 1.7, reach * 1.15, FLASH);
    cloud(canvas, ramp(0.12, 1, t), reach, reach * 0.55, SOOT);
    cloud(canvas, t * 1.35, reach * 0.92, reach * 0.3, rgb(0xFF7A22));
    cloud(canvas, t * 1.9, reach * 0.62, reach * 0.2, rgb(0xFFD23E), 7);
    debris(canvas, t, reach * 1.15, 3.5, palette::ORANGE, 9);
    burst(canvas, t * 4, reach, FLASH);
}

void collapse(Canvas& canvas, double t) {
    // The ring is gone at 0.625 and the fire at about 0.45, which leaves the dust and the falling
    // stone and wood to finish the effect.
    shockwave(canvas, t * 1.6, 105, DUST);
    cloud(canvas, t, 92, 42, DUST, 17);
    cloud(canvas, t * 2.2, 50, 24, rgb(0xFFA332), 7);
    debris(canvas, t, 104, 8, palette::STONE, 9);
    debris(canvas, t, 96, 8, palette::WOOD, 7);
}

/// A little ghost floats up from a fallen troop.
void ghost(Canvas& canvas, double t) {
    const double opacity = ramp(0, 0.15, t) * ramp(1, 0.6, t);
    // The shift is not undone, which is fine here because each frame is painted on a canvas of its
    // own.
    cairo_translate(canvas, 4 * wave(t * 1.5), -14 - 38 * t);
    cairo_arc(canvas, 0, 0, 9, TAU / 2, TAU);
    // The hem runs from right to left in steps of 3, from 9 to -9. Even points hang down to 13 and
    // odd ones stop at 9.5, which makes four tips with three notches between them.
    for (int point = 0; point <= 6; ++point) {
        cairo_line_to(canvas, 9 - 3 * point, point % 2 == 0 ? 13 : 9.5);
    }
    cairo_close_path(canvas);
    fillOutlined(canvas, faded(rgb(0xF2FAFF), opacity * 0.9));
    canvas.ellipse(-3.4, 0, 1.6, 2.3);
    canvas.ellipse(3.4, 0, 1.6, 2.3);
    canvas.fill(faded(palette::INK, opacity));
}

void healing(Canvas& canvas, double t) {
    cairo_translate(canvas, 0, 18);
    canvas.ellipse(0, 0, 60 * easeOut(t), 42 * easeOut(t));
    canvas.fill(faded(palette::GEM, 0.35 * (1 - t)));
    shockwave(canvas, t, 62, rgb(0xC9FFE0));
    for (int index = 0; index < 7; ++index) {
        const Vec2 at = polar(between(12, 44, index), index / 7.0);
        const double arm = 6 * wave(t / 2);
        const double y = at.y * 0.6 - 8 - between(25, 48, index, 1) * t;
        // Each cross is stroked twice, first wide in dark green and then at 0.55 of the arm's
        // length in a pale tone, so the dark one shows as a rim.
        for (const auto& [color, width] : {std::pair(rgb(0x129A62), 1.0), {rgb(0xD9FFE8), 0.55}}) {
            cairo_move_to(canvas, at.x - arm, y);
            cairo_line_to(canvas, at.x + arm, y);
            cairo_move_to(canvas, at.x, y - arm);
            cairo_line_to(canvas, at.x, y + arm);
            canvas.stroke(color, arm * width);
        }
    }
}

/// One link of a chain: it enters and leaves in the middle, so links join in any order. Its glow
/// fills the same box in every frame, because the game centres each link by its trimmed picture.
void lightning(Canvas& canvas, double t) {
    for (const double side : {-1, 1}) {
        cairo_rectangle(canvas, 0, -16, side * 16, 32);
        // The glow fades outwards but stops at an opacity of 0.01 rather than 0, so that its edge
        // still counts as part of the picture when it is trimmed.
        canvas.setGradient(0, 0, faded(rgb(0x4FB4FF), 0.4), side * 16, 0,
                           faded(rgb(0x4FB4FF), 0.01));
        cairo_fill(canvas);
    }
    // The seed changes with the moment, so each frame has its own zigzag: six frames give 8, 25,
    // 41, 58, 75 and 91. Both strokes share the seed, which keeps the white core inside the blue
    // bolt. The two bends always lie on opposite sides, and an odd seed swaps them.
    const int seed = floorToInt(t * 100);
    for (const auto& [color, width] : {std::pair(rgb(0x3FA9FF), 6.0), {palette::WHITE, 2.6}}) {
        cairo_move_to(canvas, 0, -16);
        cairo_line_to(canvas, between(3, 10, seed) * (seed % 2 == 0 ? 1 : -1),
                      between(-9, -3, seed, 1));
        cairo_line_to(canvas, between(3, 10, seed, 2) * (seed % 2 == 0 ? -1 : 1),
                      between(2, 9, seed, 3));
        cairo_line_to(canvas, 0, 16);
        canvas.stroke(color, width);
    }
}

void snoring(Canvas& canvas, double t) {
    for (int letter = 0; letter < 3; ++letter) {
        // The letters are a third of the journey apart. At the end of the run each has reached the
        // place where the next one began, so the animation loops without a jump; at half time the
        // ages are 1/6, 1/2 and 5/6.
        const double age = (letter + t) / 3;
        const double size = (2.5 + 5 * age) * ramp(0, 0.1, age) * ramp(1, 0.85, age);
        const Vec2 at(24 * age - 4 + 3 * wave(age), 28 - 52 * age);
        for (const auto& [color, width] : {std::pair(palette::INK, 0.95), {palette::WHITE, 0.5}}) {
            // Top left, top right, bottom left, bottom right: joined in this order the corners
            // draw a Z. The first one starts the path, since cairo treats a line without a current
            // point as a move.
            for (const Vec2 corner : {Vec2(-0.8, -1), {0.8, -1}, {-0.8, 1}, {0.8, 1}}) {
                cairo_line_to(canvas, at.x + corner.x * size, at.y + corner.y * size);
            }
            canvas.stroke(color, width * size);
        }
    }
}

void treeTap(Canvas& canvas, double t) {
    cairo_translate(canvas, 0, -26);
    debris(canvas, t, 56, 5.5, palette::LEAF, 10);
}

void stoneTap(Canvas& canvas, double t) {
    cloud(canvas, t, 26, 10, DUST, 6);
    debris(canvas, t, 52, 4.5, palette::STONE, 8);
}

void buildingTap(Canvas& canvas, double t) {
    shockwave(canvas, t, 66, faded(palette::WHITE, 0.7));
    twinkles(canvas, t, 62, FLASH, 7);
}

void landing(Canvas& canvas, double t) {
    shockwave(canvas, t, 36, palette::WHITE);
    twinkles(canvas, t, 30, palette::WHITE, 5);
}

void hit(Canvas& canvas, double t) {
    burst(canvas, t * 1.3, 16, palette::GOLD);
    debris(canvas, t, 24, 2.4, FLASH, 5);
}

void muzzleFlash(Canvas& canvas, double t) {
    cloud(canvas, t, 19, 14, rgb(0xF2EEF0), 6);
    burst(canvas, t * 2.2, 22, palette::ORANGE);
}

void eruption(Canvas& canvas, double t) {
    cloud(canvas, t, 32, 26, SOOT, 8);
    cloud(canvas, t * 1.8, 25, 14, palette::ORANGE, 6);
    debris(canvas, t, 40, 3, palette::GOLD, 6);
}

void firebomb(Canvas& canvas, double t) {
    // The game plays it at the top corner of the cell.
    cairo_translate(canvas, 0, 20);
    explosion(canvas, t, 46);
}

// The size must leave room for the reach given to the drawing: a blast with a reach of 66 sends
// its ring to about 76 pixels, within the 90 on each side of the centre.
constexpr Effect ONE_SHOTS[] = {
    {"building_crash", 240, 16, 3, collapse},
    {"treeClickEffect", 180, 12, 2, treeTap},
    {"stoneClickEffect", 120, 12, 2, stoneTap},
    {"buildingClickEffect", 150, 10, 2, buildingTap},
    {"smoke", 110, 12, 2, [](Canvas& canvas, double t) { cloud(canvas, t, 34, 22, DUST); }},
    {"bom", 180, 10, 1, [](Canvas& canvas, double t) { explosion(canvas, t, 66); }},
    {"dropdown", 84, 10, 2, landing},
    {"die", 130, 16, 3, ghost},
    {"blowup", 90, 10, 2,
     [](Canvas& canvas, double t) { cloud(canvas, t, 26, 18, palette::WHITE, 8); }},
    {"curewavebomb", 150, 12, 3, healing},
    {"selfExplosion", 170, 13, 2, [](Canvas& canvas, double t) { explosion(canvas, t, 58); }},
    {"attacked", 56, 7, 2, hit},
    {"paokou", 64, 8, 2, muzzleFlash},
    {"MotarShoot", 110, 10, 2, eruption},
    {"MotarBomb", 170, 13, 2, [](Canvas& canvas, double t) { explosion(canvas, t, 58); }},
    {"airbomb", 140, 13, 2, firebomb},
};

constexpr Effect RAYS[] = {{"Thunder", 32, 6, 2, lightning}, {"CureWave", 150, 12, 3, healing}};

} // namespace

Image Effect::paint(int frame) const {
    Image image(size, size);
    Canvas canvas(image);
    cairo_translate(canvas, size / 2.0, size / 2.0);
    // Frames are taken at the middle of their share of time, so 0 and 1 themselves are never
    // drawn: 16 frames run from 0.03125 to 0.96875.
    draw(canvas, (frame + 0.5) / frames);
    return image;
}

std::span<const Effect> oneShotEffects() {
    return ONE_SHOTS;
}

std::span<const Effect> rayEffects() {
    return RAYS;
}

const Effect& snoringEffect() {
    // Static storage keeps the returned reference valid after the call.
    static constexpr Effect SNORING{"z", 72, 16, 1, snoring};
    return SNORING;
}

} // namespace tavrenn::content
