/*
 * Fits the game's shell to this build. Most overrides run the inherited step first and then add to
 * it: the device's language, the gateway's address with its secrets, and the report of the loading
 * time. The user id comes from the device alone.
 */
#include "app/KVDForAdShell.h"

#include "platform/value/Convert.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/extensions/AndroidExt.h"
#include "services/extensions/Platform.h"

#include <cmath>

namespace tavrenn {

KVDForAdShell::KVDForAdShell(std::string gatewayUrl, gateway::Secrets secrets)
    : _gatewayUrl(std::move(gatewayUrl)), _secrets(std::move(secrets)) {}

void KVDForAdShell::init() {
    AdGameShell::init();
    Platform::initPlatform();
    setDeviceLanguage(AndroidExt::instance().getLanguage());
}

LaunchVars KVDForAdShell::initConfig() {
    LaunchVars vars = AdGameShell::initConfig();
    vars.updateUrl = "https://download.example.com/tavrenn";
    vars.gateway = _gatewayUrl;
    vars.signingKey = _secrets.signingKey;
    vars.logSalt = _secrets.logSalt;
    return vars;
}

std::string KVDForAdShell::getUserId() {
    return AndroidExt::instance().getUid();
}

void KVDForAdShell::hideLoaderAndShowApp() {
    AdGameShell::hideLoaderAndShowApp();
    AnalyticsManager::instance().reportLoadingTime(loadingTime() / 1000);
}

// The haversine formula, with angles in degrees. Two places on the equator one degree apart give 2
// * asin(sin(0.5°)) * 6378.137, which is 111.3195.
double KVDForAdShell::GetDistance(double latitude1, double longitude1, double latitude2,
                                  double longitude2) {
    constexpr double EARTH_RADIUS = 6378.137;
    constexpr double PRECISION = 10'000;
    const auto radians = [](double degrees) { return degrees * PI / 180; };
    const auto haversine = [&](double degrees) {
        return std::pow(std::sin(radians(degrees) / 2), 2);
    };
    // Meridians draw together towards the poles. At latitude 60 for both places the factor is
    // 0.25, which about halves a short east-west distance.
    const double narrowing = std::cos(radians(latitude1)) * std::cos(radians(latitude2));
    const double sum =
        haversine(latitude1 - latitude2) + narrowing * haversine(longitude1 - longitude2);
    return roundHalfUp(2 * std::asin(std::sqrt(sum)) * EARTH_RADIUS * PRECISION) / PRECISION;
}

} // namespace tavrenn
