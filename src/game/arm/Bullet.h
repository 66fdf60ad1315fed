#pragma once

#include "game/arm/Weapon.h"

namespace tavrenn {

/// Flies straight to where its target stood, and misses one that has moved well away by then.
class Bullet : public Weapon {
public:
    /// Pixels a frame.
    static constexpr double SPEED = 20;

    Bullet();

    void fire(Point from, IsoMapEntity& shooter, IsoMapEntity& target, int damage,
              Callback onOver) override;
    void destroy() override;

protected:
    void init() override;

private:
    void update();
    void land();

    Point _aim;
    Point _velocity;
};

} // namespace tavrenn
