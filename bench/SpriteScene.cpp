/*
 * Measures drawing with a plain rig and no game client. Sprites cut from one sheet and badges of
 * shape and text are scattered over a ground picture, then carried round small circles frame by
 * frame. Since only positions change, nothing should need rasterising after the first frame, and
 * the scene fails if something does.
 */
#include "bench/Scenes.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/time/Random.h"
#include "services/texture/TextureAtlas.h"

#include <cmath>

namespace tavrenn::bench {
namespace {

constexpr int SPRITE_COUNT = 500;
constexpr int BADGE_COUNT = 20;
constexpr double ZOOM = 0.7;
constexpr double ORBIT = 30;

/// Goes round a point of the world.
struct Mover {
    Ref<DisplayObject> object;
    Point centre;
    // The angle at frame 0, in radians. It is random, so that the objects do not move in step.
    double phase;
};

Ref<DisplayObject> makeSprite(const BitmapData& sheet, int number) {
    constexpr double SIDE = 64;
    constexpr int COLUMNS = 4;
    const int row = number / COLUMNS % COLUMNS;
    // Sixteen cells are used in turn: number 21 takes column 1 and row 21 / 4 % 4 = 1.
    return make<Bitmap>(sheet.region({SIDE * (number % COLUMNS), SIDE * row, SIDE, SIDE}));
}

Ref<DisplayObject> makeBadge(int number) {
    const auto badge = make<Sprite>();
    badge->graphics().lineStyle(2).beginFill(0xFFCC00).drawRoundRect(0, 0, 110, 34, 16).endFill();
    const auto label = badge->addNew<TextField>("Badge " + std::to_string(number),
                                                TextFormat{.size = 20, .color = 0xFFFFFF});
    label->setFilters({Filter::glow(0x000000)});
    return badge;
}

std::vector<Mover> populate(Sprite& world) {
    const auto ground = builtInPicture("ground/ground.png");
    const auto sheet = builtInPicture("avatar/Workman.png");
    require(ground && sheet, "the game's content beside the program");
    world.addNew<Bitmap>(ground);

    // Nothing leaves the screen, where it would cost nothing.
    const Rect area = Matrix::scaling(1 / ZOOM, 1 / ZOOM).mapRect(Stage::instance().area());
    // At a scale of 0.7, a stage 840 wide shows 1200 units of the world.
    const Rect field = area.inflated(-2 * ORBIT, -2 * ORBIT);
    std::vector<Mover> movers;
    for (int number = 0; number < SPRITE_COUNT + BADGE_COUNT; ++number) {
        const Point centre = field.topLeft() +
                             Point{randomFraction() * field.width, randomFraction() * field.height};
        const auto object = number < SPRITE_COUNT ? makeSprite(*sheet, number) : makeBadge(number);
        // The braces fix the order in which x, y and phase are drawn, so the seeded generator
        // gives the same layout on each run.
        movers.push_back({world.add(object), centre, randomFraction() * 2 * PI});
    }
    return movers;
}

} // namespace

Value sprites(const Settings& settings) {
    Rig rig(settings);
    const auto world = Stage::instance().addNew<Sprite>();
    world->setScale(ZOOM);
    const std::vector<Mover> movers = populate(*world);
    const auto move = [&movers](int frame) {
        for (const Mover& mover : movers) {
            // 120 frames make a full turn.
            const double angle = mover.phase + frame * PI / 60;
            mover.object->setPosition(mover.centre +
                                      Point{std::cos(angle), std::sin(angle)} * ORBIT);
        }
    };
    // Unmeasured, so that the first rasterising of the badges stays out of the count checked
    // below.
    rig.frame([&] { move(0); });

    Value line = rig.measure("sprites", move);
    // A badge has a quad for its shape and one for its label, so the least is 500 + 2 * 20 = 540.
    require(line["quads"].toInt() >= SPRITE_COUNT + 2 * BADGE_COUNT, "every sprite to be drawn");
    require(line["rasterised"].toInt() == 0, "no unchanged shape or text to be rasterised again");
    return line;
}

} // namespace tavrenn::bench
