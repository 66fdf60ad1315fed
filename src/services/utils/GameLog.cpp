/*
 * Passes log lines to one replaceable console, which the environment variable provides at first
 * use; setting an empty function silences the log.
 */
#include "services/utils/GameLog.h"

#include "platform/core/Log.h"
#include "platform/core/Scope.h"

#include <cstdlib>

namespace tavrenn::GameLog {
namespace {

struct Output {
    Output() {
        // Only the variable's presence counts, so even an empty value turns the log on.
        if (std::getenv("TAVRENN_LOG")) {
            console = [](Level, const std::string& line) { logLine(line); };
        }
    }

    Console console;
};

} // namespace

void setConsole(Console console) {
    single<Output>().console = std::move(console);
}

bool hasConsole() {
    return single<Output>().console != nullptr;
}

void write(Level level, const std::string& line) {
    if (hasConsole()) {
        guarded([&] { single<Output>().console(level, line); });
    }
}

} // namespace tavrenn::GameLog
