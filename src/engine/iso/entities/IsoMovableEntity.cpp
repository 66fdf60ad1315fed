/*
 * Walks an entity over the map one step at a time and keeps its animation in line with what it
 * does. A step turns the entity, joins the stage's moving list and tweens its position; when the
 * tween ends, `nextMovement` picks the next step or stops. Pausing kills the tween but keeps path
 * and goal, so that resuming can pick the walk up from the recorded cell. Readiness and load
 * errors of the animation are passed on as the entity's own events.
 */
#include "engine/iso/entities/IsoMovableEntity.h"

#include "engine/iso/IsoStage.h"
#include "engine/iso/map/Map.h"
#include "platform/core/SerialNumber.h"
#include "platform/tween/Tween.h"
#include "services/events/NorvReadyEvent.h"
#include "services/net/NorvLoadEvents.h"

#include <cmath>

namespace tavrenn {

namespace {

// Steps shorter than this count as already finished, which spares a tween of practically no
// duration.
constexpr double NO_DISTANCE = 0.000001;

} // namespace

IsoMovableEntity::IsoMovableEntity()
    : _isoMovableObjectId(SerialNumber<IsoMovableEntity>::next() + 1) {
    setAnimated(true);
}

// Owns the animation it is given and disposes the one before. Listeners come off first, so nothing
// that the old one sends while it is disposed reaches the entity. Null only lets go.
void IsoMovableEntity::setAnimation(Ref<IIsoAction> animation) {
    if (_animation) {
        _animation->removeEventListeners(this);
        _animation->dispose();
    }
    _animation = std::move(animation);
    if (_animation) {
        _animation->addEventListener(NorvReadyEvent::READY, this, &IsoMovableEntity::onActionReady);
        _animation->addEventListener(NorvLoadErrorEvent::LOAD_ERROR, this,
                                     &IsoMovableEntity::onActionError);
    }
}

// Whoever starts listening after the art is ready would otherwise wait for an event that has
// already passed. The answer goes out as an ordinary dispatch, so earlier READY listeners hear it
// again.
void IsoMovableEntity::onListenerAdded(EventName type) {
    IsoMapEntity::onListenerAdded(type);
    if (type != NorvReadyEvent::READY || !_animation) {
        return;
    }
    if (_animation->isReady()) {
        dispatchEvent(NorvReadyEvent());
    } else {
        _animation->addEventListener(NorvReadyEvent::READY, this, &IsoMovableEntity::onActionReady);
    }
}

// Needs a held animation; both callers run as its listeners.
void IsoMovableEntity::stopAwaitingAnimation() {
    _animation->removeEventListener(NorvReadyEvent::READY, this, &IsoMovableEntity::onActionReady);
    _animation->removeEventListener(NorvLoadErrorEvent::LOAD_ERROR, this,
                                    &IsoMovableEntity::onActionError);
}

void IsoMovableEntity::onActionReady() {
    const std::string_view ready = NorvReadyEvent::READY.text();
    GameLog::print("onActionReady called via event = ", ready,
                   ", now removing listener and dispatching ", ready);
    // Unsubscribes before dispatching: a listener may set another animation, and that one's fresh
    // subscription must not be the one removed.
    stopAwaitingAnimation();
    dispatchEvent(NorvReadyEvent());
}

void IsoMovableEntity::onActionError(const NorvLoadErrorEvent& event) {
    stopAwaitingAnimation();
    forwardEvent(event);
}

void IsoMovableEntity::refreshAnimation() {
    // Held, because a listener of the animation may dispose the entity.
    if (const Ref<IIsoAction> held = _animation) {
        held->update();
    }
}

void IsoMovableEntity::setAction(IsoCharacterActions action) {
    if (std::exchange(_action, action) != action) {
        refreshAnimation();
    }
}

void IsoMovableEntity::setDirection(Direction direction) {
    if (direction != this->direction()) {
        IsoMapEntity::setDirection(direction);
        refreshAnimation();
    }
}

void IsoMovableEntity::setActionAndDirection(IsoCharacterActions action, Direction direction,
                                             bool force) {
    trace(": Setting action and direction = (", actionName(action), ", ", directionName(direction),
          ")...");
    // Compared before storing, since afterwards both values would always match. Storing both and
    // then updating once spares the animation a round with the new action and the old facing.
    const bool renews = force || action != _action || direction != this->direction();
    storeAction(action);
    storeDirection(direction);
    trace(": Calling ", renews ? "animation.update()" : "animation.play()",
          " with action = ", actionName(action), ", direction = ", directionName(direction),
          ", force = ", force);
    if (renews) {
        refreshAnimation();
    } else if (const Ref<IIsoAction> held = _animation) {
        held->play();
    }
}

Direction IsoMovableEntity::virtualDirection() {
    if (_action == IsoCharacterActions::IDLE || _action == IsoCharacterActions::HELLO) {
        // Stored without a refresh, so that asking for the direction does not itself update the
        // animation. The switch then falls through to its default and returns the south-west.
        storeDirection(Direction::SOUTH_WEST);
    }
    switch (direction()) {
    case Direction::NORTH_EAST:
        return Direction::NORTH_WEST;
    case Direction::EAST:
        return Direction::WEST;
    case Direction::SOUTH_EAST:
        return Direction::SOUTH_WEST;
    default:
        return direction();
    }
}

void IsoMovableEntity::updateDirection(GridPoint toward) {
    // With a step begun at (4, 4), a target of (5, 4) gives the step (1, 0), even if the position
    // has already moved on. A step without a direction leaves the facing as it was.
    const GridPoint from = _previousCell.value_or(gridPoint());
    const Direction facing = directionOfStep(toward.gridX - from.gridX, toward.gridY - from.gridY);
    if (facing != Direction::NONE) {
        setDirection(facing);
    }
}

void IsoMovableEntity::turnToward(GridPoint cell) {
    // Must come before `updateDirection`, which would otherwise measure from where the previous
    // step began. Jumps of more than one cell are only logged, not refused.
    beginStepHere();
    if (std::abs(cell.gridX - gridX()) > 1) {
        trace(" moving more than 1 tile in X from ", gridX(), " to ", cell.gridX);
    }
    if (std::abs(cell.gridY - gridY()) > 1) {
        trace(" moving more than 1 tile in Y from ", gridY(), " to ", cell.gridY);
    }
    updateDirection(cell);
}

void IsoMovableEntity::travelToGrid(int x, int y) {
    turnToward({x, y});
    tweenToGrid(x, y, [this] { nextMovement(); });
}

void IsoMovableEntity::dealRealPath(int tileIndex, Callback onComplete) {
    Map* field = map();
    // Valid indices run from 0 to size - 1. Otherwise, or without a map, the walk ends and
    // `onComplete` is dropped.
    if (field == nullptr || tileIndex < 0 || tileIndex >= field->size()) {
        stop();
        return;
    }
    const GridPoint cell = field->getTile(tileIndex).gridPoint();
    turnToward(cell);
    tweenToGrid(cell.gridX, cell.gridY, std::move(onComplete));
}

void IsoMovableEntity::tweenToGrid(int x, int y, Callback onComplete) {
    tweenToPoint(Map::gridToIso(x, y), std::move(onComplete));
}

void IsoMovableEntity::tweenToPoint(const Pt& target, Callback onComplete) {
    if (isDisposed()) {
        return;
    }
    joinMovingList();
    const double length = groundDistanceTo(target);
    // This call nests inside the caller's, so `nextMovement` has to choose another cell or stop;
    // asking for the same point again would recurse without end.
    if (length < NO_DISTANCE) {
        nextMovement();
        return;
    }
    // Interpolates from the fixed starting point instead of adding to the last position, so errors
    // do not build up. The cell is derived after the move, and therefore changes during the step,
    // not at its end.
    const auto advance = [this, from = isoPosition(), target](double share) {
        const Pt here = Pt::interpolate(from, target, share);
        moveTo(here.x, here.y, here.z);
        storeGridPoint(Map::isoToGrid(isoPosition()));
    };
    killTweensOf(this);
    // The duration follows from the length: 100 iso pixels at a speed of 50 take 2 seconds. A
    // change of speed shows from the next step on.
    tween(this, length / speed())
        .value("step", 0, 1, advance)
        .ease(Ease::Linear)
        .onComplete(std::move(onComplete));
}

// Kills no tween and does not record a new cell on the way, unlike `tweenToPoint`. The facing is
// still judged from where the last step began.
void IsoMovableEntity::walkToPoint(Point screen, Callback onUpdate, Callback onComplete) {
    joinMovingList();
    const Pt target = Map::screenToIso(screen);
    updateDirection(Map::isoToGrid(target));
    tween(this, groundDistanceTo(target) / speed())
        .x(target.x)
        .y(target.y)
        .z(0)
        .ease(Ease::Linear)
        .onUpdate(std::move(onUpdate))
        .onComplete(std::move(onComplete));
}

void IsoMovableEntity::joinMovingList() {
    if (IsoStage* stage = isoStage()) {
        stage->addMovingEntity(this);
    }
}

// Leaves height out, so a difference in z alone counts as no distance.
double IsoMovableEntity::groundDistanceTo(const Pt& target) const {
    return Pt::distance({x(), y()}, {target.x, target.y});
}

void IsoMovableEntity::abandonWalk() {
    killTweensOf(this);
    _path.clear();
    _goal.reset();
}

void IsoMovableEntity::onMoveStop() {
    if (IsoStage* stage = isoStage()) {
        stage->removeMovingEntity(this);
    }
    abandonWalk();
    // Sent last, so that a walk which a listener starts in answer is not wiped out by the clean-up
    // above.
    dispatchEvent(IsoMovableEntityEvent::STOP);
}

void IsoMovableEntity::setPaused(PauseReason reason, bool holds) {
    // Each reason is one bit, and only a change of the whole verdict acts. Standing in place is 32
    // and MouseOver is 4: adding the latter gives 36, lifting it gives 32, and in both cases the
    // entity simply stays paused.
    _pauseReasons = holds ? _pauseReasons | bitOf(reason) : _pauseReasons & ~bitOf(reason);
    const bool paused = shouldBePaused();
    if (std::exchange(_isAlreadyPaused, paused) == paused) {
        return;
    }
    if (paused) {
        doPause();
    } else {
        doResume();
    }
}

bool IsoMovableEntity::startMovingAround(const Tile& goal) {
    constexpr unsigned STANDING = bitOf(PauseReason::StandingInPlace);
    const bool wasStanding = (_pauseReasons & STANDING) != 0;
    // Cleared even when the method then returns false. If another reason still holds, lifting that
    // one later resumes through `setPaused`.
    _pauseReasons &= ~STANDING;
    if (!wasStanding || !_isAlreadyPaused || shouldBePaused()) {
        return false;
    }
    // Set directly instead of through `setPaused`, because `doResume` would step to the present
    // cell rather than set off for the goal.
    _isAlreadyPaused = false;
    startMovingTowardTile(goal);
    return true;
}

void IsoMovableEntity::onMovingAroundStopped() {
    _pauseReasons |= bitOf(PauseReason::StandingInPlace);
    _isAlreadyPaused = true;
}

void IsoMovableEntity::doPause() {
    killTweensOf(this);
}

void IsoMovableEntity::doResume() {
    // The pause may have caught the entity between cells, so it first steps to the origin of its
    // recorded cell; `nextMovement` then goes on with the kept path.
    travelToGrid(gridX(), gridY());
}

std::vector<Ref<IsoMapEntity>> IsoMovableEntity::getObjectsAboveInScene() {
    // The cached answer holds for one cell only, so it is dropped when the entity has changed
    // cells since the last request.
    if (std::exchange(_objectsAboveCell, gridPoint()) != gridPoint()) {
        clearCacheForObjectsAboveInScene();
    }
    return IsoMapEntity::getObjectsAboveInScene();
}

void IsoMovableEntity::dispose() {
    // The tween that is killed here may have been the last owner.
    const Ref<Object> held = shared_from_this();
    GameLog::print("Disposing animation...");
    setAnimation(nullptr);
    GameLog::print("Killing tweens...");
    // The step's callbacks hold a bare pointer to the entity, so its tweens have to go before it
    // does.
    abandonWalk();
    IsoMapEntity::dispose();
    GameLog::print("Dispose complete.");
}

} // namespace tavrenn
