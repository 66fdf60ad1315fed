#pragma once

#include "platform/core/Scope.h"

#include <string>

namespace tavrenn {

/// What the outside services issued to this application. Start-up fills it in before the first
/// use of `Platform` or `AnalyticsManager`. Never log these.
struct ExtensionSettings {
    static ExtensionSettings& instance() { return single<ExtensionSettings>(); }

    std::string payAppId;
    std::string analyticsKey;
};

} // namespace tavrenn
