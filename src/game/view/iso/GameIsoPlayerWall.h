#pragma once

#include "game/model/PlayerWall.h"
#include "game/view/iso/IsoBuilding.h"

namespace tavrenn {

/// A piece of wall. It stands alone until the `WallController` joins it to its neighbours.
class GameIsoPlayerWall : public IsoBuildingOf<PlayerWall> {
public:
    using IsoBuildingOf::IsoBuildingOf;

    bool isWall() const override { return true; }
    int offsetGrid() const override { return 0; }
    void onClick(const MouseEvent* event = nullptr) override;

    /// The width that it blocks, in cells, and whether a troop is that near.
    int defenceW() const { return typedModel().record().defnece; }
    bool checkInDefenceArea(const IsoMapEntity& troop) const;

protected:
    void init() override;
    std::string_view clickSound() const override;
};

} // namespace tavrenn
