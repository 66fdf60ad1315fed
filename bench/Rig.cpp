/*
 * Runs the frame loop by hand and turns it into figures. A frame takes input, moves the virtual
 * clock on, updates the game and draws; time spent in offTheClock is summed up and subtracted.
 * Measuring repeats this 30 or 900 times, drawing again after each frame to learn what drawing
 * alone costs. At the end the window's picture is compared with one drawn by Cairo.
 */
#include "bench/Rig.h"

#include "platform/display/Stage.h"
#include "platform/render/Raster.h"
#include "platform/time/Clock.h"
#include "platform/time/Loop.h"
#include "platform/time/Random.h"

#include <fmt/core.h>

#include <algorithm>

namespace tavrenn::bench {
namespace {

constexpr int FRAMES_A_MINUTE = 3600;
constexpr double START_DATE = 1'800'000'000'000;

/// The average difference of two pictures' green, from 0 to 255.
double differenceOf(const BitmapData& first, const BitmapData& second) {
    // For 0xFF336699 this gives 0x66. The int lets the difference of two greens go below zero.
    const auto green = [](Argb color) { return static_cast<int>(color >> 8 & 0xFF); };
    double sum = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            sum += std::abs(green(first.pixel(x, y)) - green(second.pixel(x, y)));
        }
    }
    return sum / (first.rect().width * first.height());
}

} // namespace

void require(bool holds, std::string_view claim) {
    if (!holds) {
        throw std::runtime_error(fmt::format("expected {}", claim));
    }
}

// Without vsync a frame does not wait for the display, which would hide what it really costs.
Rig::Rig(Settings settings)
    : _settings(std::move(settings)), _window({.title = "Tavrenn benchmark", .vsync = false}) {
    Clock::instance().makeVirtual(START_DATE);
    Random::instance().seed(1);
}

void Rig::frame(const Callback& input) {
    _excluded = 0;
    const double startedAt = now();
    _window.pollInput();
    if (input) {
        input();
    }
    // The clock moves by the same amount however long the frame really took, so a slow machine
    // shows the same movements.
    Clock::instance().advance(Loop::FRAME_TIME);
    Loop::instance().step();
    _updateTime = now() - startedAt - _excluded;
    _window.draw();
    // A frame of 12 ms that spent 3 of them in the gateway counts as 9.
    _frameTime = now() - startedAt - _excluded;
    _slowest = std::max(_slowest, _frameTime);
}

void Rig::runUntil(std::string_view goal, const std::function<bool()>& isReached) {
    for (int frames = 0; !isReached(); ++frames) {
        // The goal is tested once before each frame, so a scene may also act in it, as the battle
        // does to land its troops.
        require(frames < FRAMES_A_MINUTE, goal);
        frame();
    }
}

double Rig::slowestFrameOf(const Callback& run) {
    // The maximum is shared by all frames, so calls of this function must not be nested.
    _slowest = 0;
    run();
    return _slowest;
}

void Rig::offTheClock(const Callback& work) {
    const double startedAt = now();
    work();
    // Added up, as one frame may do such work several times. Calls must not be nested, or the
    // inner time would be subtracted twice.
    _excluded += now() - startedAt;
}

Value Rig::measure(const std::string& scene, const Script& script) {
    Samples frames;
    Samples updates;
    Samples floors;
    Samples processor;
    Samples quads;
    Samples batches;
    const std::size_t rastersBefore = Raster::count();
    const int count = countOf(30, 900);
    for (int number = 0; number < count; ++number) {
        const double usedBefore = processorTime();
        frame(script ? Callback([&] { script(number); }) : Callback());
        processor.add(processorTime() - usedBefore);
        frames.add(_frameTime);
        updates.add(_updateTime);
        quads.add(static_cast<double>(_window.quadCount()));
        batches.add(static_cast<double>(_window.batchCount()));

        // Each frame's floor is taken right after it, so both meet the same load on the machine.
        const double floorStartedAt = now();
        _window.redraw();
        floors.add(now() - floorStartedAt);
    }
    Value line = Value::object({{"scene", scene},
                                {"frame_ms", frames.median()},
                                {"frame_p99_ms", frames.percentile(0.99)},
                                {"update_ms", updates.median()},
                                {"floor_ms", floors.median()},
                                {"cpu_ms", processor.median()},
                                {"frames", count},
                                {"quads", quads.median()},
                                {"batches", batches.median()},
                                {"rasterised", Raster::count() - rastersBefore},
                                {"peak_mb", peakMemory()}});
    // Comes after the figures are read, so that its own bitmaps do not raise the peak memory among
    // them.
    checkPicture(scene);
    return line;
}

void Rig::checkPicture(const std::string& scene) {
    constexpr double ROUNDING = 1;
    const Ref<BitmapData> shown = _window.capture();
    if (!_settings.pictureDir.empty()) {
        const std::string path = _settings.pictureDir + "/" + scene + ".png";
        // Written before the comparison, so that a scene that fails it still leaves its picture.
        require(shown->savePng(path), "to be able to write " + path);
    }
    Stage& stage = Stage::instance();
    const auto expected = make<BitmapData>(shown->width(), shown->height(), 0xFF000000);
    expected->draw(stage, Matrix::scaling(stage.pixelRatio(), stage.pixelRatio()));
    // A window manager may have given the window another shape, and the picture bars.
    const bool fillsWindow =
        shown->width() * stage.stageHeight() == shown->height() * stage.stageWidth();
    // Shapes are compared by cross-multiplying, without a division: 1600 x 900 and 800 x 450 both
    // give 720000.
    require(!fillsWindow || differenceOf(*shown, *expected) < ROUNDING,
            "the window to show what Cairo draws");
}

} // namespace tavrenn::bench
