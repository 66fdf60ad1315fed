#include "app/Client.h"

#include "app/KVDForAdShell.h"
#include "engine/iso/map/GameWorldBackGround.h"
#include "game/view/components/Skins.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/time/Loop.h"
#include "services/texture/ViewFactory.h"

#include <malloc.h>

namespace tavrenn {
namespace {

/// Left to itself, the heap raises the size from which a block comes straight from the system each
/// time such a block is freed. Then the pictures and the driver's textures of a window that has
/// closed leave holes in the heap, which it cannot give back, and the next window takes more.
void returnLargeBlocksToTheSystem() {
    constexpr int LARGE_BLOCK = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
}

} // namespace

void prefetchContent() {
    returnLargeBlocksToTheSystem();
    GameWorldBackGround::prefetch();
    ViewFactory::prefetch();
    // By then the base stands, and the cover hides the frame that this takes.
    constexpr double WINDOWS_DELAY = 2000;
    Loop::instance().schedule(WINDOWS_DELAY, [] {
        ViewFactory::shopBgBitmap();
        Skins::prefetch();
    });
}

StandIns startClient(const ClientOptions& options) {
    Device::instance().setApplication("com.norv.tavrenn", TAVRENN_VERSION);
    StandIns standIns = installStandIns(options.identity);
    Stage::instance().addNew<KVDForAdShell>(options.gatewayUrl, options.secrets);
    return standIns;
}

} // namespace tavrenn
