#include "bench/Rig.h"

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

} // namespace

void require(bool holds, std::string_view claim) {
    if (!holds) {
        throw std::runtime_error(fmt::format("expected {}", claim));
    }
}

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
    Clock::instance().advance(Loop::FRAME_TIME);
    Loop::instance().step();
    _updateTime = now() - startedAt - _excluded;
    _window.draw();
    _frameTime = now() - startedAt - _excluded;
    _slowest = std::max(_slowest, _frameTime);
}

void Rig::runUntil(std::string_view goal, const std::function<bool()>& isReached) {
    for (int frames = 0; !isReached(); ++frames) {
        require(frames < FRAMES_A_MINUTE, goal);
        frame();
    }
}

double Rig::slowestFrameOf(const Callback& run) {
    _slowest = 0;
    run();
    return _slowest;
}

void Rig::offTheClock(const Callback& work) {
    const double startedAt = now();
    work();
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
    if (!_settings.pictureDir.empty()) {
        const std::string path = _settings.pictureDir + "/" + scene + ".png";
        require(_window.capture()->savePng(path), "to be able to write " + path);
    }
    return line;
}

} // namespace tavrenn::bench
