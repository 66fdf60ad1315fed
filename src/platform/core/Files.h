#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrenn {

/// Raw bytes: a file, a request body, a reply.
using Bytes = std::string;

/// The whole of a regular file, or nothing when it cannot be read.
std::optional<Bytes> readFile(const std::string& path);

/// Replaces a file so that a crash leaves the old or the new content and never a mix.
/// Makes missing folders. Returns false, with the old file untouched, when it cannot.
[[nodiscard]] bool writeFileAtomically(const std::string& path, std::string_view content);

} // namespace tavrenn
