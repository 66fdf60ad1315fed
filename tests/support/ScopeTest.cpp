/*
 * Gives each test a temporary data folder and a fresh scope on a virtual clock. All loop driving
 * ends in skip(), which moves the clock and then runs one frame; step(), run() and runUntil()
 * repeat it by frame time, while pumpUntil() passes 0.
 */
#include "support/ScopeTest.h"

#include "platform/core/Environment.h"
#include "platform/time/Clock.h"
#include "platform/time/Loop.h"
#include "platform/time/Random.h"
#include "platform/value/Convert.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace tavrenn::test {

TempDir::TempDir() : _path(std::filesystem::temp_directory_path() / "tavrenn-test-XXXXXX") {
    // Replaces the X's inside _path itself, which then holds the real folder's name.
    if (!mkdtemp(_path.data())) {
        throw std::runtime_error("Cannot make " + _path);
    }
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

ScopeTest::ScopeTest() {
    restartScope(START_TIME);
}

void ScopeTest::restartScope(double deviceTimeNow) {
    // The old instances must go first, as the settings below belong to the new ones. Seeding from
    // the date makes a restart at the same date repeat its random numbers.
    _scope.reset();
    Clock::instance().makeVirtual(deviceTimeNow);
    Random::instance().seed(toInt64(deviceTimeNow));
    Environment::instance().dataDir = dataDir();
    Loop::instance();
}

void ScopeTest::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        skip(Loop::FRAME_TIME);
    }
}

void ScopeTest::run(double milliseconds) {
    // Rounds up to whole frames at 60 a second: 500 ms are 30 frames.
    step(ceilToInt(milliseconds * 60 / SECOND));
}

bool ScopeTest::runUntil(const std::function<bool()>& condition, double limit) {
    for (double waited = 0; !condition(); waited += Loop::FRAME_TIME) {
        if (waited >= limit) {
            return false;
        }
        step();
    }
    return true;
}

void ScopeTest::skip(double milliseconds) {
    Clock::instance().advance(milliseconds);
    Loop::instance().step();
}

bool ScopeTest::pumpUntil(const std::function<bool()>& condition) {
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUpAt) {
            return false;
        }
        skip(0);
        std::this_thread::yield();
    }
    return true;
}

} // namespace tavrenn::test
