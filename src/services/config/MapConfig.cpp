/*
 * Builds asset URLs by filling a path template through `fillUrl` and putting the session's content
 * root before it; settings are read from the populated table.
 */
#include "services/config/MapConfig.h"

#include "platform/value/Strings.h"
#include "services/proxy/GameSession.h"

namespace tavrenn {

std::string MapConfig::getValue(std::string_view key) const {
    const auto entry = _configParams.find(key);
    // Drops the first carriage return, so "abc\r" reads as "abc".
    return entry == _configParams.end() ? "" : replaceFirst(entry->second, "\r", "");
}

std::string MapConfig::assect_url() const {
    return GameSession::activeSession().cdnUrl;
}

std::string MapConfig::getEffectLibraryAssetUrl(std::string_view key) const {
    return url(std::string("effect/$") + LIBRARY_EXTENSION + "?effectv=0920", key);
}

std::string MapConfig::getTechIconAssetUrl(int number, bool enabled) const {
    // Number 7 when disabled gives "tech/tech7_disable.png".
    return url(enabled ? "tech/tech$.png" : "tech/tech$_disable.png", std::to_string(number));
}

std::string MapConfig::url(std::string_view pathTemplate, std::string_view key) const {
    const std::string path = fillUrl(pathTemplate, key);
    // A refused key must stay empty: with the root added, it would no longer read as a failure.
    return path.empty() ? path : assect_url() + path;
}

} // namespace tavrenn
