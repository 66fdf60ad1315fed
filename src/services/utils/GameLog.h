#pragma once

#include "platform/value/Value.h"

#include <functional>

/// The game's log. It is silent unless the environment variable TAVRENN_LOG is set, which sends it
/// to the standard error stream, or somebody attaches a console.
namespace tavrenn::GameLog {

enum class Level { Trace, Error };

using Console = std::function<void(Level, const std::string& line)>;
void setConsole(Console console);

bool hasConsole();
void write(Level level, const std::string& line);

/// A trace line: the values (texts, numbers, booleans), joined without separators.
template <class... Values>
void print(const Values&... values) {
    if (hasConsole()) {
        write(Level::Trace, (std::string() + ... + Value(values).toText()));
    }
}

/// An error line: "Error::" and the values.
template <class... Values>
void printError(const Values&... values) {
    if (hasConsole()) {
        write(Level::Error, (std::string("Error::") + ... + Value(values).toText()));
    }
}

} // namespace tavrenn::GameLog
