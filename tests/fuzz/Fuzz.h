#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A fuzz target is one file here that defines `seeds` and `run`. scripts/fuzz.sh links it to
/// libFuzzer; in the test build it plays its seeds, and any files named on its command line.
namespace tavrenn::test::fuzz {

/// Sound inputs to start from, and those that once found a fault. JSON is mutated value by value.
std::vector<std::string> seeds();

/// Feeds one input to the code under test. A crash, a leak, an exception that gets out, a reported
/// fault and a failed `check` are all findings.
void run(std::string_view input);

/// Ends the program unless the promise holds.
void check(bool holds, std::string_view promise);

/// A test fixture for use outside a test.
template <class Fixture>
struct Standalone : Fixture {
    void TestBody() override {}
};

} // namespace tavrenn::test::fuzz
