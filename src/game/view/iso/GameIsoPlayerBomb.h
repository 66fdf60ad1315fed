#pragma once

#include "game/arm/IArm.h"
#include "game/model/PlayerBomb.h"
#include "game/view/iso/IsoBuilding.h"

namespace tavrenn {

/// A trap, which is its own weapon. Troops walk over it, and in battle it is hidden until the
/// towers' manager sets it off.
class GameIsoPlayerBomb : public IsoBuildingOf<PlayerBomb>, public IArm {
public:
    using IsoBuildingOf::IsoBuildingOf;

    bool isWalkable() const override { return true; }
    void onClick(const MouseEvent* event = nullptr) override;

    /// Whether the troop is on the trap's first cell or next to it.
    bool checkInDefenceArea(const IsoMapEntity& troop) const;
    bool onFire() const { return _onFire; }
    /// A triggered trap shows itself.
    void setOnFire(bool triggered);
    void attack(IBattleEntity& troop) const;
    /// Blows up and leaves the map. Does nothing once the map has gone.
    void destory();

    void fire(Point, IsoMapEntity&, IsoMapEntity&, int, Callback) override {}
    std::string_view type() const override;
    bool isActive() const override { return false; }
    int hurtValue() const override { return typedModel().hurtValue(); }
    void destroy() override {}

protected:
    void init() override;
    void onAddedToIsoStage() override;

private:
    bool _onFire = false;
};

} // namespace tavrenn
