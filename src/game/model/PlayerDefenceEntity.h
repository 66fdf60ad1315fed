#pragma once

#include "game/model/PlayerBuilding.h"
#include "game/model/catalogue/Building.h"

namespace tavrenn {

class PlayerPet;

/// A tower.
class PlayerDefenceEntity : public PlayerBuilding {
public:
    static constexpr std::string_view MORTAR = "Mortar";
    static constexpr std::string_view ARROW_TOWER = "ArrowTower";
    static constexpr std::string_view MASTER_WATCH_TOWER = "MasterWatchtower";
    static constexpr std::string_view GOD_GUN = "GodGun";
    static constexpr std::string_view LAVA_MORTAR = "LavaMortar";
    static constexpr std::string_view LIGHTING_COIL = "LightningCoil";
    static constexpr std::string_view DEFENCE_6 = "Defence6";

    explicit PlayerDefenceEntity(bool isNew = false);

    const DefenceEntity& record() const override;

    /// One of the names above; an unknown item id is a mortar.
    static std::string_view itemid2DefenceName(std::string_view itemid);
    std::string_view defenceName() const { return itemid2DefenceName(itemid()); }

    /// The damage of one shot.
    int hurtValue() const { return getLevelHurt(level()); }
    int getLevelHurt(int atLevel) const { return record().levelhurt.at(atLevel); }

    /// Whether it shoots at troops that move as this one does, on the ground or in the air.
    bool canAttackTarget(const PlayerPet& troop) const;
};

} // namespace tavrenn
