// Stands in for libFuzzer in the test build.

#include "fuzz/Fuzz.h"
#include "fuzz/driver/Setup.h"
#include "platform/core/Files.h"

// Runs the fuzz target on each file named on the command line, or on the built-in seeds when there
// are none; a broken promise aborts, so a normal exit means that every input passed.
int main(int argc, char** argv) {
    using namespace tavrenn::test;
    fuzz::setUp();
    std::vector<std::string> inputs = argc > 1 ? std::vector<std::string>() : fuzz::seeds();
    for (int index = 1; index < argc; ++index) {
        inputs.push_back(tavrenn::readFile(argv[index]).value());
    }
    for (const std::string& input : inputs) {
        fuzz::run(input);
    }
}
