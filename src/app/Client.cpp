#include "app/Client.h"

#include "app/KVDForAdShell.h"
#include "engine/iso/map/GameWorldBackGround.h"
#include "game/view/components/Skins.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "services/texture/ViewFactory.h"

namespace tavrenn {

void prefetchContent() {
    GameWorldBackGround::prefetch();
    ViewFactory::prefetch();
    guarded(Skins::prefetch);
}

StandIns startClient(const ClientOptions& options) {
    Device::instance().setApplication("com.norv.tavrenn", TAVRENN_VERSION);
    const StandIns standIns = installStandIns(options.identity);
    Stage::instance().addNew<KVDForAdShell>(options.gatewayUrl, options.secrets);
    return standIns;
}

} // namespace tavrenn
