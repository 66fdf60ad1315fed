/*
 * Orders the frames of effects and of small flying solids. An Effect paints its own frames, while
 * a Missile draws into a model that is then rendered from a low view; the two overloads of order
 * hide that difference from orderEffects, which picks the atlas for each group.
 */
#include "world/Orders.h"
#include "world/flat/Effects.h"
#include "world/models/Props.h"
#include "world/render/Renderer.h"

namespace tavrenn::content {
namespace {

using namespace materials;

void order(Studio& studio, const char* atlas, const Effect& effect) {
    studio.orderAnimation(atlas, effect.name, effect.frames,
                          [effect](int frame) { return effect.paint(frame); },
                          {.hold = effect.hold});
}

/// A small solid in flight, seen from the side. Its pen's x axis points to the right.
struct Missile {
    const char* name;
    int width;
    int height;
    int frames;
    // Plain function pointers let the tables below be constexpr. The phase runs from 0 up to, but
    // not including, 1.
    void (*draw)(const Pen&, double phase);
};

void spinningCoin(const Pen& pen, double phase) {
    // Half a turn closes the loop, as a coin looks alike from both sides: 8 frames step by 22.5
    // degrees, and a ninth would match the first.
    const Pen face = pen.turned(phase * 180);
    props::coin(face.rolled(90), 16);
    face.slab(props::star(5, 8.5, 4), 5.6, metal(rgb(0xFFE27A)));
}

void wobblingDrop(const Pen& pen, double phase) {
    // The height shrinks as the width grows: 1.08 across goes with about 0.93 in height.
    const double squash = 1 + 0.08 * wave(phase);
    props::oilDrop(pen.scaled(squash, squash, 1 / squash).up(-5), 11);
}

void arrow(const Pen& pen, double) {
    pen.rod({-6, 0, 0}, {9, 0, 0}, 0.6, palette::CREAM);
    // The head sits at the negative end of the shaft and the vanes at the other, so the arrow
    // points left.
    pen.at(-6, 0, 0).pitched(-90).cone(1.9, 4.5, STEEL);
    pen.slab({{5, 0}, {7.5, -2}, {10.5, -2}, {9, 0}, {10.5, 2}, {7.5, 2}}, 1.4, palette::RED);
}

void lavaBall(const Pen& pen, double) {
    pen.ball(7, FIRE);
    // Six lumps in steps of 60 degrees. Every second one is turned by a further 50, so they do not
    // all lie in one ring.
    for (int crust = 0; crust < 6; ++crust) {
        pen.pitched(crust * 60)
            .turned(crust % 2 * 50)
            .at(4.6, 0, 0)
            .rock(3.6, crust, rgb(0x5C3A36));
    }
}

constexpr Missile PARTICLES[] = {{"coin", 52, 52, 8, spinningCoin},
                                 {"oil", 52, 60, 8, wobblingDrop}};

constexpr Missile PROJECTILES[] = {
    {"arrow_left", 36, 10, 1, arrow},
    {"Bullet", 16, 16, 1, [](const Pen& pen, double) { pen.ball(4.4, glossy(palette::IRON)); }},
    {"AirBullet", 20, 20, 1, [](const Pen& pen, double) { pen.ball(5.6, SPARK); }},
    {"MortarBomb", 28, 28, 1, lavaBall},
};

void order(Studio& studio, const char* atlas, const Missile& missile) {
    const auto paint = [missile](int frame) {
        Model model;
        // Turning by -45 degrees brings the pen's x axis from the ground's diagonal round to the
        // right of the screen.
        missile.draw(Pen(model).turned(-45), static_cast<double>(frame) / missile.frames);
        return render(model, {.width = missile.width,
                              .height = missile.height,
                              .origin = {missile.width / 2.0, missile.height / 2.0},
                              .tilt = 0.25,
                              .grounded = false});
    };
    // The coin and the drop get a hold of 3; single pictures have nothing to slow down.
    studio.orderAnimation(atlas, missile.name, missile.frames, paint,
                          {.hold = missile.frames > 1 ? 3 : 1});
}

} // namespace

void orderEffects(Studio& studio) {
    for (const Effect& effect : oneShotEffects()) {
        order(studio, EFFECT_ATLAS, effect);
    }
    for (const Missile& particle : PARTICLES) {
        order(studio, EFFECT_ATLAS, particle);
    }
    for (const Effect& ray : rayEffects()) {
        order(studio, ARM_ATLAS, ray);
    }
    for (const Missile& projectile : PROJECTILES) {
        order(studio, ARM_ATLAS, projectile);
    }
    // Snoring shares its atlas with the motions and weapons of buildings, not with the other
    // effects.
    order(studio, ANIMATION_ATLAS, snoringEffect());
}

} // namespace tavrenn::content
