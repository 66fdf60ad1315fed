#pragma once

#include "game/arm/Weapon.h"
#include "platform/time/Loop.h"

namespace tavrenn {

class TextureSprite;

/// A chain of lightning that shows after one delay and delivers its blow after another.
class Thunder : public Weapon {
public:
    /// Milliseconds, whatever the replay speed.
    static constexpr double DELAY = 300;

    Thunder();

    void fire(Point from, IsoMapEntity& shooter, IsoMapEntity& target, int damage,
              Callback onOver) override;
    void destroy() override;

private:
    void doThunder();
    /// Lays segments down the strike's own y axis, as many as fit in `reach`.
    void addThunders(double reach);
    void onThunderOver();

    std::vector<Ref<TextureSprite>> _segments;
    TimeoutId _timeout = 0;
};

} // namespace tavrenn
