#pragma once

#include "game/model/PlayerBuilding.h"
#include "game/model/catalogue/Building.h"

namespace tavrenn {

/// A trap. It has no health, so nothing attacks it.
class PlayerBomb : public PlayerBuilding {
public:
    explicit PlayerBomb(bool isNew = false) : PlayerBuilding(BuildingType::Bomb, 0, isNew) {}

    const Bomb& record() const override;

    /// Traps are not upgraded: the damage is that of level 1.
    int hurtValue() const { return record().levelhurt.at(1); }
    int getLevelHurt(int /*level*/) const { return hurtValue(); }

protected:
    bool hasHealth() const override { return false; }
};

} // namespace tavrenn
