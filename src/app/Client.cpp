#include "app/Client.h"

#include "app/KVDForAdShell.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"

namespace tavrenn {

StandIns startClient(const ClientOptions& options) {
    Device::instance().setApplication("com.norv.tavrenn", TAVRENN_VERSION);
    const StandIns standIns = installStandIns(options.identity);
    Stage::instance().addNew<KVDForAdShell>(options.gatewayUrl, options.secrets);
    return standIns;
}

} // namespace tavrenn
