#include "services/config/ContentUrl.h"

#include "platform/value/Strings.h"
#include "services/config/Config.h"

#include <algorithm>

namespace tavrenn {
namespace {

bool staysInFolder(std::string_view key) {
    // A percent sign or a control character could hide a dot; a colon could begin another URL.
    const bool disguised = std::any_of(key.begin(), key.end(), [](unsigned char c) {
        return c == '%' || c == '\\' || c == ':' || c < ' ';
    });
    return !disguised && !key.starts_with('/') && !contains(key, "..");
}

} // namespace

std::string fillUrl(std::string_view urlTemplate, std::string_view key) {
    // Keys read from a file with Windows line ends carry their carriage return.
    const std::string name = replaceAll(key, "\r", "");
    return staysInFolder(name) ? replaceFirst(urlTemplate, Config::PLACEHOLDER, name) : "";
}

} // namespace tavrenn
