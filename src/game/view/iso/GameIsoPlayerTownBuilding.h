#pragma once

#include "game/model/PlayerTownBuilding.h"
#include "game/view/iso/IsoBuilding.h"
#include "game/view/iso/Plunder.h"

namespace tavrenn {

/// The town hall. Every blow knocks some of its oil and coin out of it.
class GameIsoPlayerTownBuilding : public IsoBuildingOf<PlayerTownBuilding> {
public:
    using IsoBuildingOf::IsoBuildingOf;

    void onAttacked(const IArm& arm) override;

protected:
    std::string_view clickSound() const override;

private:
    Plunder _oil{Resource::Oil};
    Plunder _coin{Resource::Coin};
};

} // namespace tavrenn
