/*
 * Puts a decoration on the map as an ordinary building that removes its own record.
 */
#pragma once

#include "game/model/PlayerProp.h"
#include "game/view/iso/IsoBuilding.h"

namespace tavrenn {

/// A decoration.
class GameIsoPlayerProp : public IsoBuildingOf<PlayerProp> {
public:
    using IsoBuildingOf::IsoBuildingOf;

protected:
    void removeRecord() override;
};

} // namespace tavrenn
