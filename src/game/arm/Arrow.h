#pragma once

#include "engine/iso/map/GridPoint.h"
#include "game/arm/Weapon.h"

namespace tavrenn {

/// Flies in an arc to where its target stood, in steps of 50 ms, and never misses.
class Arrow : public Weapon {
public:
    Arrow();

    void fire(Point from, IsoMapEntity& shooter, IsoMapEntity& target, int damage,
              Callback onOver) override;
    void destroy() override;

protected:
    explicit Arrow(std::string_view type) : Weapon(type) {}
    void init() override;
    virtual void dress();

    /// Takes the shot's values without leaving yet.
    void load(IsoMapEntity& target, int damage, Callback onOver);
    /// Leaves for the target, to come down on it after the given number of steps.
    void launch(Point from, int steps);
    /// How many 50 ms steps a flight of that many milliseconds takes at the replay's speed.
    static int stepsFor(double flightTime);

    /// Runs on every frame of the flight.
    virtual void update();
    /// Goes to the current step's place, and lands or counts on.
    void moveArrow();
    virtual void deliver();

private:
    /// Where the arc is after `step` steps, with the launch speed stretched by `stretch`.
    Point pointAt(int step, int stretch = 1) const;
    void onFrame() { update(); }

    Callback _onOver;
    Point _start;
    Point _velocity;
    int _step = 0;
    int _steps = 0;
    double _lastStepTime = 0;
    /// Half the width at which it last flew, by which a launch is shifted to the left.
    double _halfWidth = 0;
};

/// A missile that leaves its tower when the tower's shooting animation gets to the shot.
class TowerMissile : public Arrow {
public:
    void fire(Point from, IsoMapEntity& shooter, IsoMapEntity& target, int damage,
              Callback onOver) override;
    void destroy() override;

protected:
    using Arrow::Arrow;

    /// The launch, from the point that the tower gave.
    virtual void doSuperFire(Point from) = 0;

private:
    void release();
    bool stopWaiting();

    /// Set only while the missile waits for it.
    Weak<IsoMapEntity> _tower;
    Point _from;
};

/// A tower's shot that crosses any distance in one step.
class AirBullet : public TowerMissile {
public:
    AirBullet();

protected:
    void dress() override;
    void doSuperFire(Point from) override;
};

/// The mortar's shell: it shakes the stage, throws the aimed troop back and hurts the ground troops
/// around the cell where that troop stood.
class MotarBom : public TowerMissile {
public:
    MotarBom();

    void fire(Point from, IsoMapEntity& shooter, IsoMapEntity& target, int damage,
              Callback onOver) override;

protected:
    void dress() override;
    void doSuperFire(Point from) override;
    void update() override { moveArrow(); }
    void deliver() override;

private:
    void doRepell();

    GridPoint _aimedCell;
};

} // namespace tavrenn
