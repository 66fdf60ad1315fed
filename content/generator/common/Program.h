#pragma once

#include <functional>
#include <string>

namespace tavrenn::content {

using Generator = std::function<void(const std::string& dataDir, const std::string& outDir)>;

/// The body of a generator's `main`: reads the arguments DATA_DIR and OUT_DIR, runs the generator
/// and reports its failure in one line. Returns the exit status.
int runProgram(int argc, char** argv, const Generator& generate);

} // namespace tavrenn::content
