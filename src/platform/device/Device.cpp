/*
 * Keeps the application's identity, its extensions by id and the function that opens web pages.
 * That function is called only for a URL that isWebUrl accepts.
 */
#include "platform/device/Device.h"

#include "platform/value/Strings.h"

#include <SDL_misc.h>

#include <algorithm>

namespace tavrenn {
namespace {

bool isWebUrl(const std::string& url) {
    const std::string lowered = toLower(url);
    // Spaces, tabs, line breaks and other control characters are refused anywhere in the URL. The
    // unsigned type matters: as negative chars, the bytes of UTF-8 letters would be refused too.
    return (lowered.starts_with("http://") || lowered.starts_with("https://")) &&
           std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' '; });
}

} // namespace

void Device::setApplication(std::string id, std::string version) {
    _applicationId = std::move(id);
    _applicationVersion = std::move(version);
}

void Device::installExtension(std::string id, Ref<Extension> extension) {
    // Installing under an id already in use replaces the earlier extension.
    _extensions[std::move(id)] = std::move(extension);
}

Ref<Extension> Device::openExtension(std::string_view id) const {
    const auto found = _extensions.find(id);
    return found == _extensions.end() ? nullptr : found->second;
}

Device::Browser Device::systemBrowser() {
    return [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
}

bool Device::openUrl(const std::string& url) const {
    return isWebUrl(url) && _browser && _browser(url);
}

} // namespace tavrenn
