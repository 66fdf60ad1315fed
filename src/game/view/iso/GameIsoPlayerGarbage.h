#pragma once

#include "game/model/PlayerGarbage.h"
#include "game/view/iso/IsoBuilding.h"

namespace tavrenn {

/// A tree or a stone. It cannot be moved, and leaves the map when a builder has cleared it.
class GameIsoPlayerGarbage : public IsoBuildingOf<PlayerGarbage> {
public:
    using IsoBuildingOf::IsoBuildingOf;

    void onClick(const MouseEvent* event = nullptr) override;

protected:
    void onStateChanged(BuildingStatus status) override;
    void removeRecord() override;
};

} // namespace tavrenn
