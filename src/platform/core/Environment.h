#pragma once

#include "platform/core/Scope.h"

#include <string>

namespace tavrenn {

/// Where the application's files are. Set once at launch, or by a test.
struct Environment {
    static Environment& instance() { return single<Environment>(); }

    /// The folder that URLs without a host are read from: it holds "assets/".
    std::string contentDir = programDir();

    /// The folder for saved data.
    std::string dataDir;

    /// The folder of the running executable.
    static std::string programDir();
};

} // namespace tavrenn
