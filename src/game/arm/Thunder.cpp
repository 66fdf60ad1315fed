/*
 * Runs a strike in two timed steps: `fire` stores the target and waits, `doThunder` shows the
 * chain, and after a second wait the blow lands, 600 ms in all. One timeout id serves both waits,
 * so `destroy` can stop the strike at either stage.
 */
#include "game/arm/Thunder.h"

#include "game/arm/ArmManager.h"
#include "game/control/battle/Battlefield.h"
#include "platform/time/Random.h"
#include "platform/value/Convert.h"
#include "services/texture/TextureSprite.h"
#include "services/texture/ViewFactory.h"

#include <cmath>

namespace tavrenn {

Thunder::Thunder() : Weapon(ArmManager::thunder) {}

void Thunder::fire(Point from, IsoMapEntity&, IsoMapEntity& target, int damage, Callback) {
    begin(target, damage);
    setPosition(from);
    _timeout = setTimeout(DELAY, this, &Thunder::doThunder);
}

void Thunder::destroy() {
    clearTimeout(_timeout);
    for (const auto& segment : std::exchange(_segments, {})) {
        segment->dispose();
    }
    Weapon::destroy();
}

void Thunder::doThunder() {
    const Point way = Battlefield::centrePoint(target()) - position();
    addThunders(way.length());
    // The segments run along the local y axis, hence the 90 degrees: a target straight below gives
    // 90 - 90 = 0, no turn.
    setRotation(std::atan2(way.y, way.x) * 180 / PI - 90);
    Battlefield::missileLayer().addChild(refOf(this));
    _timeout = setTimeout(DELAY, this, &Thunder::onThunderOver);
}

void Thunder::addThunders(double reach) {
    const Frames frames = ViewFactory::getArmsVector("Thunder");
    for (double length = 0; length < reach;) {
        const auto segment = make<TextureSprite>(frames, FrameOptions{.trim = true});
        segment->goToAndPlay(toInt(randomFraction() * segment->totalFrames()));
        segment->setPosition(-segment->width() / 2, length);
        length += segment->height();
        // With a reach of 100 and segments 40 high, two are kept and the third, ending at 120, is
        // disposed. A height of zero would keep the loop going for ever.
        if (segment->height() <= 0 || length > reach) {
            segment->dispose();
            return;
        }
        _segments.push_back(add(segment));
    }
}

void Thunder::onThunderOver() {
    // Struck first, because `destroy` lets go of the target.
    strike(target(), damage());
    destroy();
}

} // namespace tavrenn
