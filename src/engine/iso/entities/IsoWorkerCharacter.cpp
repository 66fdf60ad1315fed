/*
 * Runs a builder's job as a loop of walking and working. Taking a job keeps the building weakly,
 * makes the status busy and starts a walk; the stop that ends the walk then chooses by status, so
 * a busy builder works and a free one leaves the stage. While it works, the ends of animation
 * cycles count down to a walk to another cell. The status must therefore be set before a walk
 * starts.
 */
#include "engine/iso/entities/IsoWorkerCharacter.h"

#include "engine/iso/IsoStage.h"
#include "engine/iso/actions/IsoClipAction.h"
#include "platform/time/Random.h"

#include <algorithm>

namespace tavrenn {

namespace {

constexpr double CYCLE_MILLISECONDS = 1000;
constexpr int MAX_EXTRA_ROUNDS = 4;
constexpr double CLIP_BUILDER_SPEED = 60;

} // namespace

void IsoWorkerCharacter::useClips(std::string key) {
    setSpeed(CLIP_BUILDER_SPEED);
    useAnimation(make<IsoClipAction>(this), std::move(key));
}

void IsoWorkerCharacter::setPlayerWorkerbuilding(const Ref<IWorkerHut>& hut) {
    _hut = hut;
    if (hut) {
        hut->setBusy(true);
    }
}

// Also null when the building has gone while the builder is busy; `stop` then neither works nor
// leaves the stage.
Ref<IsoMapEntity> IsoWorkerCharacter::jobSite() const {
    return _status == ST_BUSY ? _target.lock() : nullptr;
}

void IsoWorkerCharacter::addIAttackCommand(const Ref<IsoMapEntity>& building) {
    _target = building;
    dealCommand();
}

void IsoWorkerCharacter::dealCommand() {
    const Ref<IsoMapEntity> site = _target.lock();
    if (!site) {
        return;
    }
    _status = ST_BUSY;
    // One that is taken from the pool may still be on its way home.
    abandonWalk();
    walkToWork(*site);
}

void IsoWorkerCharacter::walkToWork(const IsoMapEntity& site) {
    const GridPoint cell = getWorkPoint(site);
    walkToGrid(cell.gridX, cell.gridY);
}

// A 3 × 3 building at (10, 20) gives column 12 and a row from 20 to 22. One that is 1 wide and 3
// long starts at row 21, which keeps the builder off the origin; at 1 × 1 the origin is all there
// is.
GridPoint IsoWorkerCharacter::getWorkPoint(const IsoMapEntity& building) {
    const int lastColumn = std::max(building.gridWidth() - 1, 0);
    const int lastRow = std::max(building.gridLength() - 1, 0);
    const int firstRow = lastColumn == 0 ? std::min(1, lastRow) : 0;
    return {building.gridX() + lastColumn,
            building.gridY() + Random::instance().between(firstRow, lastRow)};
}

void IsoWorkerCharacter::stop() {
    if (const Ref<IsoMapEntity> site = jobSite()) {
        doWork(site);
    } else if (_status == ST_FREE) {
        leaveStage();
    }
}

void IsoWorkerCharacter::doWork(const Ref<IsoMapEntity>& building) {
    _target = building;
    setAction(IsoCharacterActions::ATTACK);
    // Half the width serves for both axes: a building 3 wide at (10, 20) is faced at (11, 21).
    const int half = building->gridWidth() / 2;
    updateDirection({building->gridX() + half, building->gridY() + half});
}

void IsoWorkerCharacter::onActionEnd() {
    const bool isStanding =
        action() == IsoCharacterActions::IDLE || action() == IsoCharacterActions::ATTACK;
    const Ref<IsoMapEntity> site = isStanding ? jobSite() : nullptr;
    // Only cycles spent standing at a job are counted. From 1, the first end leaves 0 and the
    // second gives -1, which draws a new count and sets out.
    if (site && --_workround < 0) {
        _workround = Random::instance().between(0, MAX_EXTRA_ROUNDS);
        walkToWork(*site);
    }
}

void IsoWorkerCharacter::goHomeLab() {
    // Free first: a walk that ends at once, because the way is shut, must not restart the work.
    _status = ST_FREE;
    if (const Ref<IWorkerHut> hut = _hut.lock()) {
        const GridPoint door = doorOf(hut->hutCell());
        walkToGrid(door.gridX, door.gridY);
    } else {
        leaveStage();
    }
}

void IsoWorkerCharacter::leaveStage() {
    if (IsoStage* stage = isoStage()) {
        // False leaves it undisposed, because the pool hands it out again.
        stage->removeObject(this, false);
    }
    if (animation()) {
        animation()->stop();
    }
    abandonWalk();
}

void IsoWorkerCharacter::setAction(IsoCharacterActions action) {
    IsoCharacter::setAction(action);
    if (animation()) {
        animation()->setDuration(CYCLE_MILLISECONDS);
    }
}

void IsoWorkerCharacter::setIsoStage(IsoStage* stage) {
    IsoCharacter::setIsoStage(stage);
    // While it was in the pool, its animation was stopped or dropped from the render list.
    if (stage != nullptr && animation()) {
        animation()->update();
    }
}

void IsoSpriteSheetWorkerCharacter::init() {
    IsoWorkerCharacter::init();
    storeAction(IsoCharacterActions::ATTACK);
    useSpriteSheet("Worker");
}

} // namespace tavrenn
