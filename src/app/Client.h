#pragma once

#include "gateway/Secrets.h"
#include "services/extensions/StandIns.h"

namespace tavrenn {

struct ClientOptions {
    DeviceIdentity identity;
    std::string gatewayUrl;
    gateway::Secrets secrets;
};

/// Starts decoding the large pictures on other threads, and has large blocks of memory come from
/// the system and go back to it. Call it first, before the window is opened, which takes about as
/// long as the decoding.
void prefetchContent();

/// Puts the game on the stage, whose size must be final; the loop does the rest. It needs no
/// window and no sound device: the program, the benchmark and the whole-game tests all start here.
/// Returns what stands in for the device's services.
StandIns startClient(const ClientOptions& options);

} // namespace tavrenn
