/*
 * Writes log lines to standard error, and hands faults to a replaceable handler or, when none is
 * set, to the log.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace tavrenn {
namespace {

FaultHandler faultHandler;

} // namespace

void logLine(std::string_view message) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

void reportFault(std::string_view message) {
    if (faultHandler) {
        faultHandler(message);
    } else {
        logLine("fault: " + std::string(message));
    }
}

FaultHandler setFaultHandler(FaultHandler handler) {
    // Passing an empty handler brings the logging back.
    return std::exchange(faultHandler, std::move(handler));
}

} // namespace tavrenn
