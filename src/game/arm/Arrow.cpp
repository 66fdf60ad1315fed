/*
 * Moves arrows, air bullets and mortar shells along an arc fixed at launch. A shot is loaded with
 * its target and damage, then launched with a start, a velocity and a number of steps; a frame
 * listener places it step by step until it lands. Tower missiles wait between loading and
 * launching, until the shooting animation or the tower's DAMAGED event releases them. On landing
 * the callback runs first, then the damage, then destroy, which frees the weapon.
 */
#include "game/arm/Arrow.h"

#include "engine/iso/map/Map.h"
#include "game/arm/ArmManager.h"
#include "game/control/EffectsController.h"
#include "game/control/battle/Battlefield.h"
#include "game/util/sound/GameSoundMap.h"
#include "game/view/iso/GameIsoPlayerDefenceBuilding.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/character/IsoHeroCharacter.h"
#include "platform/time/Clock.h"
#include "platform/time/Loop.h"
#include "platform/value/Convert.h"
#include "services/sound/NorvSoundManager.h"

#include <cmath>

namespace tavrenn {

namespace {

constexpr double STEP_TIME = 50;
constexpr double ARROW_FLIGHT_TIME = 1000;
constexpr double AIR_BULLET_FLIGHT_TIME = 30;
constexpr double SHELL_FLIGHT_FRAMES = 30;
/// Pixels a step, gained in a step.
constexpr double GRAVITY = 1;
/// How far along its way a missile first shows.
constexpr double HEAD_START = 10;

constexpr int SHOT_FRAME = 3;
constexpr Point AIR_BULLET_MUZZLE{20, -30};
constexpr Point SHELL_MUZZLE{0, -80};
constexpr Point SHELL_BLAST_OFFSET{0, -20};

Point aimPoint(const IsoMapEntity& target) {
    // Whole cells only: a target 3 cells wide is aimed at 1 cell in from its origin, and one that
    // is 1 wide at the origin itself.
    const int half = target.gridWidth() / 2;
    return Map::isoToScreen({target.x() + half * IsoStageConstants::TILE_SCREEN_WIDTH,
                             target.y() + half * IsoStageConstants::TILE_SCREEN_HEIGHT});
}

double fallAfter(int steps) {
    return GRAVITY * steps * steps / 2;
}

} // namespace

Arrow::Arrow() : Weapon(ArmManager::arrow) {}

void Arrow::init() {
    Weapon::init();
    dress();
}

void Arrow::dress() {
    DisplayObject& skin = addSkin("arrow_left");
    skin.setPosition(-skin.width() / 2, -skin.height());
}

void Arrow::fire(Point from, IsoMapEntity&, IsoMapEntity& target, int damage, Callback onOver) {
    load(target, damage, std::move(onOver));
    launch(from, stepsFor(ARROW_FLIGHT_TIME));
}

void Arrow::destroy() {
    removeFrameListener(this, &Arrow::onFrame);
    // A shot that is cut short must not report a landing, and a pooled weapon should not hold on
    // to its last caller's callback.
    _onOver = nullptr;
    Weapon::destroy();
}

void Arrow::load(IsoMapEntity& target, int damage, Callback onOver) {
    begin(target, damage);
    _onOver = std::move(onOver);
}

int Arrow::stepsFor(double flightTime) {
    // At speed 1 a flight of 1000 ms takes 20 steps, and at speed 2 it takes 10. Rounding up makes
    // a 30 ms flight 1 step and not 0, by which the launch would divide.
    return ceilToInt(std::ceil(flightTime / Battlefield::speed()) / STEP_TIME);
}

void Arrow::launch(Point from, int steps) {
    const Point aim = aimPoint(target());
    const Point way = aim - from;
    const double length = way.length();
    _start = from + way * (length > 0 ? HEAD_START / length : 0) - Point{_halfWidth, 0};
    // The fall is taken off beforehand, so that the arc ends on the aim. With 20 steps the fall is
    // 200 pixels; for an aim 100 below the start the vertical speed is (100 - 200) / 20 = -5, so
    // the missile climbs first and ends at -100 + 200 = 100.
    _velocity = {(aim.x - _start.x) / steps, (aim.y - _start.y - fallAfter(steps)) / steps};
    _step = 0;
    _steps = steps;

    setPosition(_start);
    Battlefield::missileLayer().addChild(refOf(this));
    addFrameListener(this, &Arrow::onFrame);
    NorvSoundManager::getInstance().playSoundFX(GameSoundMap::Attack_ArrowTower);
}

Point Arrow::pointAt(int step, int stretch) const {
    return _start + _velocity * (step * stretch) + Point{0, fallAfter(step)};
}

void Arrow::update() {
    const double now = getTimer();
    // One call makes one step at most, so a late frame delays the flight but skips none of the
    // arc.
    if (now - _lastStepTime < STEP_TIME) {
        return;
    }
    _lastStepTime = now;
    // The skin points left.
    const Point heading = pointAt(_step + 1, Battlefield::speed()) - pointAt(_step);
    // A heading straight to the right has angle 0, and the half turn makes the left-pointing skin
    // face that way.
    setRotation(std::atan2(heading.y, heading.x) * 180 / PI + 180);
    moveArrow();
}

void Arrow::moveArrow() {
    setPosition(pointAt(_step));
    // The last step is drawn and lands in the same call. A flight of 20 steps thus takes 21 calls,
    // for steps 0 to 20.
    if (_step < _steps) {
        ++_step;
        return;
    }
    _halfWidth = width() / 2;
    if (_onOver) {
        // Comes before the damage because the shell's callback still uses the target, which a
        // lethal blow may dispose of.
        _onOver();
    }
    deliver();
    destroy();
}

void Arrow::deliver() {
    strike(target(), damage());
    EffectsController::playOnMap("attacked", position());
}

void TowerMissile::fire(Point from, IsoMapEntity& shooter, IsoMapEntity& target, int damage,
                        Callback onOver) {
    load(target, damage, std::move(onOver));
    _from = from;
    // Has to be set before the listener and the animation, since a release finds nothing to launch
    // while this is empty.
    _tower = weakOf(&shooter);
    // A tower that falls first takes its animation with it, but the shot is on its way.
    shooter.addEventListener(IsoMapEntityEvent::DAMAGED, this, &TowerMissile::release);

    auto* tower = dynamic_cast<GameIsoPlayerDefenceBuilding*>(&shooter);
    // Without a shooting animation the shot is given up; destroy also takes the listener off the
    // tower.
    if (!tower || !tower->playShootAnimation(weakCall(this, &TowerMissile::release), SHOT_FRAME)) {
        destroy();
    }
}

void TowerMissile::destroy() {
    stopWaiting();
    Arrow::destroy();
}

void TowerMissile::release() {
    // Both the animation and the tower's fall can call this. The first launches the missile and
    // the second does nothing.
    if (stopWaiting()) {
        doSuperFire(_from);
    }
}

bool TowerMissile::stopWaiting() {
    // Emptying the field while reading it makes the answer true once per shot at most. A shot that
    // is destroyed while waiting is likewise no longer launched by a late animation call.
    const auto tower = std::exchange(_tower, {}).lock();
    if (tower) {
        tower->removeEventListeners(this);
    }
    return tower != nullptr;
}

AirBullet::AirBullet() : TowerMissile(ArmManager::airbullet) {}

void AirBullet::dress() {
    addSkin("AirBullet");
}

void AirBullet::doSuperFire(Point from) {
    const Point muzzle = from + AIR_BULLET_MUZZLE;
    EffectsController::playOnMap("paokou", muzzle);
    launch(muzzle, stepsFor(AIR_BULLET_FLIGHT_TIME));
}

MotarBom::MotarBom() : TowerMissile(ArmManager::bomb) {}

void MotarBom::dress() {
    addSkin("MortarBomb");
}

void MotarBom::fire(Point from, IsoMapEntity& shooter, IsoMapEntity& target, int damage, Callback) {
    // Taken before the wait for the animation, so the blast stays on this cell even if the troop
    // walks on.
    _aimedCell = target.gridPoint();
    GameIsoStage::instance().startShake();
    // The throw-back takes the place of the caller's callback, which is not used.
    TowerMissile::fire(from, shooter, target, damage, weakCall(this, &MotarBom::doRepell));
}

void MotarBom::doSuperFire(Point from) {
    const Point muzzle = from + SHELL_MUZZLE;
    EffectsController::playOnMap("MotarShoot", muzzle);
    // A count of steps and not a time: 30 at speed 1, 15 at speed 2. The shell's update has no 50
    // ms gate, so it makes a step on every frame.
    launch(muzzle, ceilToInt(SHELL_FLIGHT_FRAMES / Battlefield::speed()));
}

void MotarBom::doRepell() {
    if (auto* troop = dynamic_cast<IsoHeroCharacter*>(&target())) {
        troop->toBeRepelled();
    }
}

void MotarBom::deliver() {
    // The default radius of 1 gives a square of 3 by 3 cells. The aimed troop is hurt only if it
    // is found there, like the others.
    for (const auto& troop : ArmManager::getSplashTargetHeros(_aimedCell)) {
        if (!troop->flies()) {
            strike(*troop, damage());
        }
    }
    EffectsController::playOnMap("MotarBomb", position() + SHELL_BLAST_OFFSET);
}

} // namespace tavrenn
