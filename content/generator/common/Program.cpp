/*
 * Wraps a generator in a command line that exits with 2 for a wrong number of arguments, 1 for a
 * standard exception and 0 otherwise.
 */
#include "common/Program.h"

#include <cstdio>
#include <exception>
#include <fmt/core.h>

namespace tavrenn::content {

int runProgram(int argc, char** argv, const Generator& generate) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: {} DATA_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    try {
        generate(argv[1], argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[0], error.what());
        return 1;
    }
    return 0;
}

} // namespace tavrenn::content
