/*
 * Makes failures end the process, so that libFuzzer or the replay notices them: faults go through
 * check, which logs the promise and aborts, and gtest breaks on a failed expectation.
 */
#include "fuzz/driver/Setup.h"

#include "fuzz/Fuzz.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tavrenn::test::fuzz {

void setUp() {
    // SDL reads the variable when its audio starts, so this has to come earlier.
    setenv("SDL_AUDIODRIVER", "none", 1);
    GTEST_FLAG_SET(break_on_failure, true);
    setFaultHandler([](std::string_view fault) { check(false, fault); });
}

void check(bool holds, std::string_view promise) {
    if (!holds) {
        // Logged first, since abort does not return.
        logLine(std::string("Failed: ").append(promise));
        std::abort();
    }
}

} // namespace tavrenn::test::fuzz
