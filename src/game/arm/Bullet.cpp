/*
 * Flies a bullet in a straight line at a velocity fixed at launch, one move a frame. Once the next
 * move would reach the aim on both axes, the bullet lands: it strikes if the target is still near
 * enough, and is destroyed either way.
 */
#include "game/arm/Bullet.h"

#include "engine/iso/entities/IsoMapEntity.h"
#include "game/arm/ArmManager.h"
#include "game/control/EffectsController.h"
#include "game/control/battle/Battlefield.h"
#include "game/util/sound/GameSoundMap.h"
#include "platform/time/Loop.h"
#include "services/sound/NorvSoundManager.h"

#include <cmath>

namespace tavrenn {

namespace {

constexpr double LEAST_SPEED = 0.1;

/// The middle of the target's origin cell.
Point aimPoint(const IsoMapEntity& target) {
    return target.screenPoint() + Point{0, IsoStageConstants::TILE_SCREEN_HEIGHT / 2};
}

/// A bullet must get there on both axes, so it may stand still on neither.
double keptMoving(double speed) {
    // A speed of -0.05 becomes 0.1, with its sign turned. The arrival test still passes, because
    // the aim then lies behind the bullet on that axis.
    return std::abs(speed) >= LEAST_SPEED ? speed : LEAST_SPEED;
}

bool nextStepReaches(double position, double speed, double aim) {
    return speed < 0 ? position + speed <= aim : position + speed >= aim;
}

} // namespace

Bullet::Bullet() : Weapon(ArmManager::bullet) {}

void Bullet::init() {
    Weapon::init();
    addSkin("Bullet");
}

void Bullet::fire(Point from, IsoMapEntity&, IsoMapEntity& target, int damage, Callback) {
    begin(target, damage);
    _aim = aimPoint(target);
    const Point way = _aim - from;
    const double length = way.length();
    // A way of (30, 40) is 50 long, so at speed 1 the step is (12, 16). A target at the muzzle has
    // length 0, which must not be divided by.
    const Point step = length > 0 ? way * (SPEED * Battlefield::speed() / length) : Point{};
    _velocity = {keptMoving(step.x), keptMoving(step.y)};

    setPosition(from);
    Battlefield::effectLayer().addChild(refOf(this));
    addFrameListener(this, &Bullet::update);
    NorvSoundManager::getInstance().playSoundFX(GameSoundMap::Attack_Turret);
    EffectsController::playOnMap("paokou", from);
}

void Bullet::destroy() {
    removeFrameListener(this, &Bullet::update);
    Weapon::destroy();
}

void Bullet::update() {
    setPosition(position() + _velocity);
    // An axis that is there early keeps moving until the other one arrives too.
    if (nextStepReaches(x(), _velocity.x, _aim.x) && nextStepReaches(y(), _velocity.y, _aim.y)) {
        land();
    }
}

void Bullet::land() {
    // The target's place is read again here, since the stored aim is where it stood at launch.
    const Point miss = aimPoint(target()) - position();
    if (std::abs(miss.x) <= std::abs(_velocity.x) || std::abs(miss.y) <= std::abs(_velocity.y)) {
        strike(target(), damage());
    }
    destroy();
}

} // namespace tavrenn
