/*
 * Finds the program's folder through Linux's /proc/self/exe link, giving an empty string on
 * failure.
 */
#include "platform/core/Environment.h"

#include <filesystem>

namespace tavrenn {

std::string Environment::programDir() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

} // namespace tavrenn
