#include "world/Orders.h"
#include "world/models/Characters.h"
#include "world/render/Renderer.h"

#include <fmt/core.h>

namespace tavrenn::content {
namespace {

/// The game puts the middle of a frame's bottom edge on the bottom corner of the character's
/// cell, so the feet go half a cell higher. Characters are seen from lower down than buildings,
/// which shows more face and less hat.
constexpr Camera SHEET_CAMERA{.width = 160,
                              .height = 168,
                              .origin = {80, 146},
                              .tilt = 0.5,
                              .outline = 1.1,
                              .grounded = false};

struct Facing {
    const char* name;
    double heading;
};

/// The game mirrors these for the three facings to the right.
constexpr Facing SOUTH_WEST{"SW", 90};
constexpr Facing FACINGS[] = {{"N", 225}, {"NW", 180}, {"W", 135}, SOUTH_WEST, {"S", 45}};

struct Cycle {
    const char* name;
    Action action;
    int frames;
    /// The game plays a list in one second, and a brisk walk takes two strides in that time.
    int loops;
    bool everyFacing;
};

constexpr Cycle CYCLES[] = {{"Move", Action::Move, 6, 2, true},
                            {"Attack", Action::Attack, 8, 1, true},
                            {"Idle", Action::Idle, 6, 1, false},
                            {"Hello", Action::Hello, 8, 1, false}};

void orderCycle(Studio& studio, const std::string& key, Cycle cycle, Facing facing) {
    const auto paint = [character = characterOf(key), cycle, facing](int frame) {
        const Pose pose{cycle.action, static_cast<double>(frame) / cycle.frames};
        Model model;
        character(Pen(model).turned(facing.heading), pose);
        return render(model, SHEET_CAMERA);
    };
    studio.orderAnimation("avatar/" + key, fmt::format("{}_{}_{}", key, cycle.name, facing.name),
                          cycle.frames, paint, {.loops = cycle.loops});
}

void orderSheet(Studio& studio, const std::string& key) {
    for (const Cycle& cycle : CYCLES) {
        for (const Facing& facing : FACINGS) {
            if (cycle.everyFacing || facing.heading == SOUTH_WEST.heading) {
                orderCycle(studio, key, cycle, facing);
            }
        }
    }
}

Studio::Painter portrait(const std::string& key, int width, int height, double outline) {
    return [character = characterOf(key), width, height, outline] {
        Model model{.closeUp = true};
        character(Pen(model).turned(72), {});
        const Camera camera{
            .width = width, .height = height, .tilt = 0.24, .outline = outline, .grounded = false};
        return render(model, camera.fittedTo(model, width * 0.07));
    };
}

} // namespace

void orderCharacters(Studio& studio, const Catalogue& catalogue) {
    orderSheet(studio, "Worker");
    for (const std::string& key : catalogue.troopKeys) {
        orderSheet(studio, key);
        studio.orderLockable("pets/" + key, portrait(key, 180, 180, 2));
        studio.orderLockable("pets/" + key + "_small", portrait(key, 88, 118, 1.5));
        studio.orderFile("pets/" + key + "_info.png", portrait(key, 320, 360, 3));
    }
}

} // namespace tavrenn::content
