#pragma once

#include "platform/core/Scope.h"
#include "services/so/SharedObjectManager.h"

namespace tavrenn {

/// What the game remembers on this device between runs: the sound volumes and a few markers.
class GameShareObjectStorage : public SharedObjectManager {
public:
    static constexpr char KVD_LSO_STRING[] = "zul_pro";

    explicit GameShareObjectStorage(SingleKey) : SharedObjectManager(KVD_LSO_STRING) {}
    static GameShareObjectStorage& getInstance() { return single<GameShareObjectStorage>(); }
};

} // namespace tavrenn
