#pragma once

#include "game/arm/Weapon.h"

/// The weapons whose damage lands within `fire`. They are never busy: one of each serves all.
namespace tavrenn {

/// A blow at arm's length. A thief's counts double on a storage.
class Sword : public Weapon {
public:
    Sword();

    void fire(Point from, IsoMapEntity& shooter, IsoMapEntity& target, int damage,
              Callback onOver) override;
    /// Also drops the sparks that are still to show.
    void destroy() override;

private:
    int _recalls = 0;
};

/// The blast with which a troop blows up itself and the walls around it.
class GroundBomb : public Weapon {
public:
    static constexpr int WALL_FACTOR = 40;

    GroundBomb();

    void fire(Point from, IsoMapEntity& shooter, IsoMapEntity& target, int damage,
              Callback onOver) override;
};

/// Dropped on the target and on everything around the cell below the shooter.
class AirBomb : public Weapon {
public:
    AirBomb();

    void fire(Point from, IsoMapEntity& shooter, IsoMapEntity& target, int damage,
              Callback onOver) override;
};

/// Heals the target and the troops around it, by a negative blow.
class CureWave : public Weapon {
public:
    CureWave();

    void fire(Point from, IsoMapEntity& shooter, IsoMapEntity& target, int damage,
              Callback onOver) override;
};

} // namespace tavrenn
