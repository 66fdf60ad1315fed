/*
 * Orders pictures for the catalogued buildings, level by level, and for the gravestone and the
 * ruins. orderBuildings makes a Subject for each level, and orderLevel checks which optional parts
 * the design has to choose among still picture, motion, weapon, contents and wall joins. Each
 * order gives the studio a name and a painter with its own copy of the Subject, so painters share
 * no changing state through it.
 */
#include "world/Orders.h"
#include "world/models/Designs.h"
#include "world/render/Renderer.h"

#include <fmt/core.h>

namespace tavrenn::content {
namespace {

// 24 steps of 15 degrees make a full turn, and the 25th frame repeats the first.
constexpr int AIM_FRAMES = 25;
constexpr double AIM_STEP = 15;
constexpr std::array<double, 4> RECOIL{0.7, 1, 0.6, 0.25};

/// The game centres a building's frame on the top corner of its footprint, and puts the frame's
/// top at 0.7 x (32 x cells - frame height). These heights make that a whole number of pixels.
Camera footprintCamera(int cells) {
    // The frame is 10 x tens higher than 32 x cells, so its top lands at -7 x tens. One cell gives
    // tens = 9, a height of 122 and a top at -63.
    const int tens = 4 * cells + 5;
    const int width = 64 * cells + 96;
    return {.width = width,
            .height = 32 * cells + 10 * tens,
            .origin = {width / 2.0, 7 * tens + HALF_CELL_HEIGHT * cells}};
}

/// The angle on the ground that shows as `degrees` clockwise from the right on the screen.
double headingOnGround(double degrees) {
    const Vec2 onScreen = polar(1, degrees / 360);
    // Undoes the flattening of the ground. The next line turns by the 45 degrees between screen
    // and ground axes, so right on the screen is -45 and straight down is 45.
    const double down = onScreen.y * HALF_CELL_WIDTH / HALF_CELL_HEIGHT;
    return std::atan2(down - onScreen.x, down + onScreen.x) / radians(1);
}

buildings::Aim aimOfFrame(int frame) {
    if (frame < AIM_FRAMES) {
        return {.heading = headingOnGround(frame % (AIM_FRAMES - 1) * AIM_STEP)};
    }
    // Frames 25 to 28 recoil while facing right. A higher frame would read past the table.
    return {headingOnGround(0), RECOIL[static_cast<std::size_t>(frame - AIM_FRAMES)]};
}

/// One building at one level.
struct Subject {
    // Not owned: copies of the Subject in painters still point to the same design, which must
    // outlive them.
    const Design* design;
    Style style;
    Camera camera;

    std::string name(std::string_view direction = "SE") const {
        return fmt::format("{}_{}_{}", design->key, style.level, direction);
    }

    Model body() const { return modelOf(design->body, style); }
    Image overlay(const Model& parts) const { return renderOverlay(parts, body(), camera); }
};

void orderWallJoins(Studio& studio, const Subject& wall) {
    struct Join {
        const char* name;
        std::vector<double> spans;
    };
    // The body alone, with one span at 0 or 90 degrees, or with both.
    for (const Join& join : {Join{"NN", {}}, {"NW", {0}}, {"NE", {90}}, {"UR", {0, 90}}}) {
        studio.orderFrame(BUILDING_ATLAS, wall.name(join.name), [wall, join] {
            Model model = wall.body();
            for (const double angle : join.spans) {
                wall.design->span(Pen(model).turned(angle), wall.style);
            }
            return render(model, wall.camera);
        });
    }
}

void orderMotion(Studio& studio, const Subject& subject) {
    const Motion motion = subject.design->motion;
    const auto paint = [subject, motion](int frame) {
        Model model = motion.wholePicture ? subject.body() : Model();
        // The phase stops short of 1, which would repeat the start of the loop: 8 frames run from
        // 0 to 0.875.
        motion.draw(Pen(model), subject.style, static_cast<double>(frame) / motion.frames);
        return motion.wholePicture ? render(model, subject.camera) : subject.overlay(model);
    };
    // A whole picture takes the name and atlas of the still one, which orderLevel leaves out in
    // that case. Otherwise the frames hold just the moving parts, as an overlay.
    studio.orderAnimation(motion.wholePicture ? BUILDING_ATLAS : ANIMATION_ATLAS, subject.name(),
                          motion.frames, paint, {.hold = motion.hold});
}

void orderWeapon(Studio& studio, const Subject& tower) {
    const auto paint = [tower](int frame) {
        return tower.overlay(modelOf(tower.design->weapon, tower.style, aimOfFrame(frame)));
    };
    // 25 aims and 4 recoil steps make 29 frames, in the order aimOfFrame expects.
    studio.orderAnimation(ANIMATION_ATLAS, tower.name(), AIM_FRAMES + RECOIL.size(), paint, {});
}

void orderContents(Studio& studio, const Subject& storage) {
    // The percentage follows the key directly in the name, as in key25_1_SE, while the model takes
    // it as a fraction.
    for (const int percent : {25, 50, 75, 100}) {
        const std::string name =
            fmt::format("{}{}_{}_SE", storage.design->key, percent, storage.style.level);
        studio.orderFrame(BUILDING_ATLAS, name, [storage, percent] {
            return storage.overlay(modelOf(storage.design->contents, percent / 100.0));
        });
    }
}

void orderLevel(Studio& studio, const Subject& subject) {
    const Design& design = *subject.design;
    const int level = subject.style.level;
    if (!design.motion.wholePicture) {
        studio.orderFrame(BUILDING_ATLAS, subject.name(),
                          [subject] { return render(subject.body(), subject.camera); });
    }
    // A motion without art per level is ordered once, under level 1.
    if (design.motion.draw && (level == 1 || design.motion.perLevel)) {
        orderMotion(studio, subject);
    }
    if (design.weapon) {
        orderWeapon(studio, subject);
    }
    // The game asks for a storage's contents by level 1 or 2 only.
    if (design.contents && level <= 2) {
        orderContents(studio, subject);
    }
    if (design.span) {
        orderWallJoins(studio, subject);
    }
}

} // namespace

void orderBuildings(Studio& studio, const Catalogue& catalogue) {
    for (const Catalogue::Building& building : catalogue.buildings) {
        const Design& design = Design::of(building.key);
        for (int level = 1; level <= building.levels; ++level) {
            orderLevel(studio, {&design, Style::of(level, building.levels, design.firstGrade),
                                footprintCamera(building.cells)});
        }
    }

    studio.orderFrame(BUILDING_ATLAS, "gravestone_1_SE",
                      [] { return render(modelOf(buildings::gravestone), footprintCamera(1)); });
    // A ruin's frame is the box round a footprint of three cells, which the game scales to fit.
    for (const bool oily : {true, false}) {
        studio.orderFrame(BUILDING_ATLAS, oily ? "Destroyed_3_SE" : "Destroyed1_3_SE", [oily] {
            return render(modelOf(buildings::ruin, oily),
                          {.width = 192, .height = 132, .origin = {96, 66}});
        });
    }
}

} // namespace tavrenn::content
