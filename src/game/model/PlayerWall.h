#pragma once

#include "game/model/PlayerBuilding.h"
#include "game/model/catalogue/Building.h"

namespace tavrenn {

/// A piece of wall. It needs no builder and no repair, and gains a level at once.
class PlayerWall : public PlayerBuilding {
public:
    explicit PlayerWall(bool isNew = false);

    const Wall& record() const override;
    void setStatus(BuildingStatus status) override;
    void startUpgrade() override;
    int getUpgradetime() const override { return 0; }
};

} // namespace tavrenn
