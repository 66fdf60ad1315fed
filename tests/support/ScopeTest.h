#pragma once

#include "platform/core/Scope.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tavrenn::test {

/// Durations in milliseconds.
constexpr double SECOND = 1000;
constexpr double MINUTE = 60 * SECOND;
constexpr double HOUR = 60 * MINUTE;

/// A folder that is deleted with this object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

/// A fresh application on the virtual clock, with seeded chance and an empty data folder.
class ScopeTest : public testing::Test {
public:
    /// The device's date when a test begins.
    static constexpr double START_TIME = 1'700'000'000'000;

    ScopeTest();

    /// Runs the loop for a number of frames.
    void step(int frames = 1);
    /// Runs the loop for a stretch of virtual time.
    void run(double milliseconds);
    /// Runs the loop until the condition holds. Returns false when it did not within the limit.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double limit = MINUTE);
    /// Moves the clock in one jump and runs one frame.
    void skip(double milliseconds);
    /// Runs the loop with the clock standing still until the condition holds: for real sockets.
    [[nodiscard]] bool pumpUntil(const std::function<bool()>& condition);

    /// Destroys every single instance and begins again at that date, keeping the data folder.
    void restartScope(double deviceTimeNow);

    const std::string& dataDir() const { return _dataDir.path(); }

private:
    TempDir _dataDir;
    Scope _scope;
};

} // namespace tavrenn::test
