#pragma once

#include "platform/core/Environment.h"

#include <string_view>

namespace tavrenn {

/// Where a file that ships with the application is, given its place under the content root:
/// `builtInFile("atlas/gui.xml")`.
inline std::string builtInFile(std::string_view path) {
    return (Environment::instance().contentDir + "/assets/").append(path);
}

} // namespace tavrenn
