/*
 * Parses the arguments and plays the game; help and version requests exit with 0, exceptions with
 * one line and status 1.
 */
#include "app/Application.h"
#include "app/LaunchOptions.h"

#include <fmt/core.h>

#include <exception>

int main(int argc, char** argv) {
    try {
        if (const auto options = tavrenn::LaunchOptions::parse({argv + 1, argv + argc})) {
            tavrenn::runApplication(*options);
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tavrenn: {}\n", error.what());
        return 1;
    }
}
