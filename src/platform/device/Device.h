#pragma once

#include "platform/core/Scope.h"
#include "platform/device/Extension.h"

#include <map>

namespace tavrenn {

/// The machine as the application sees it: what is installed on it, and its browser.
/// Launch fills it in; until then it has no extensions and no browser.
class Device {
public:
    /// Shows a page, and answers whether it could.
    using Browser = std::function<bool(const std::string& url)>;

    explicit Device(SingleKey) {}
    static Device& instance() { return single<Device>(); }

    const std::string& applicationId() const { return _applicationId; }
    const std::string& applicationVersion() const { return _applicationVersion; }
    void setApplication(std::string id, std::string version);

    void installExtension(std::string id, Ref<Extension> extension);
    /// Null when the device has no such extension.
    Ref<Extension> openExtension(std::string_view id) const;

    /// The desktop's own browser, started without a shell.
    static Browser systemBrowser();
    void setBrowser(Browser browser) { _browser = std::move(browser); }

    /// Hands an http or https URL to the browser. Anything else is refused.
    bool openUrl(const std::string& url) const;

private:
    std::string _applicationId;
    std::string _applicationVersion;
    std::map<std::string, Ref<Extension>, std::less<>> _extensions;
    Browser _browser;
};

} // namespace tavrenn
