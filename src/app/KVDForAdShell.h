#pragma once

#include "app/AdGameShell.h"
#include "gateway/Secrets.h"

namespace tavrenn {

/// The entry object of this build. It takes the language and the user id from the device, knows
/// the build's gateway and reports the loading time.
class KVDForAdShell : public AdGameShell {
public:
    KVDForAdShell(std::string gatewayUrl, gateway::Secrets secrets);

    /// The great-circle distance between two places, in kilometres with four decimals.
    static double GetDistance(double latitude1, double longitude1, double latitude2,
                              double longitude2);

private:
    void init() override;
    LaunchVars initConfig() override;
    std::string getUserId() override;
    void hideLoaderAndShowApp() override;

    std::string _gatewayUrl;
    gateway::Secrets _secrets;
};

} // namespace tavrenn
