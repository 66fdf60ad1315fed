#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace tavrenn {

/// Writes one line to the standard error stream.
void logLine(std::string_view message);

/// Reports a fault of the program. The game logs it and goes on; under test it fails the test.
void reportFault(std::string_view message);

/// Replaces what `reportFault` does, and returns the handler that it replaces.
using FaultHandler = std::function<void(std::string_view)>;
FaultHandler setFaultHandler(FaultHandler handler);

/// Runs one callback so that an exception in it does not take the others down.
template <class Function>
void guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        reportFault(error.what());
    }
}

} // namespace tavrenn
