/*
 * Walks a one-cell figure along a searched path, one tile at a time. `_path` has the goal at the
 * front and the next step at the back, so steps are popped off its end; `walkToGrid` fills it and
 * `nextMovement` spends it. A prepared walk runs the same step logic in advance into
 * `realWalkGridPath`, which is ordered the other way round and used up from the front. Either walk
 * ends in `stop`, which also turns the figure idle. A pause keeps the facing aside for the
 * resumption.
 */
#include "engine/iso/entities/IsoCharacter.h"

#include "engine/iso/actions/IsoClipAction.h"
#include "engine/iso/actions/IsoSpriteSheetAction.h"
#include "engine/iso/map/Map.h"
#include "platform/core/SerialNumber.h"
#include "platform/value/Convert.h"
#include "services/utils/GameLog.h"

#include <algorithm>
#include <fmt/core.h>

namespace tavrenn {

IsoCharacter::IsoCharacter() : _objectId(SerialNumber<IsoCharacter>::next() + 1) {
    setGridWidth(1);
    setGridLength(1);
    storeAction(IsoCharacterActions::IDLE);
    storeDirection(Direction::SOUTH);
}

void IsoCharacter::init() {
    IsoMovableEntity::init();
    setSize(IsoStageConstants::TILE_SIZE, IsoStageConstants::TILE_SIZE,
            IsoStageConstants::TILE_SCREEN_HEIGHT);
}

std::string IsoCharacter::toString() const {
    return fmt::format("[IsoCharacter #{}: {}", _objectId, IsoMovableEntity::toString().substr(1));
}

void IsoCharacter::useSpriteSheet(std::string key) {
    useAnimation(make<IsoSpriteSheetAction>(this), std::move(key));
}

void IsoCharacter::useAnimation(const Ref<IIsoAction>& animation, std::string key) {
    // The listeners and the cache key come before `load`: a sprite sheet is found by that key and
    // may be ready within the call, so anything set later could miss it.
    setAnimation(animation);
    animation->addEventListener(IsoActionEvent::START, this, &IsoCharacter::onActionStart);
    animation->addEventListener(IsoActionEvent::STOP, this, &IsoCharacter::onActionStop);
    animation->addEventListener(IsoActionEvent::END, this, &IsoCharacter::onActionEnd);
    animation->addEventListener(IsoActionEvent::UPDATE, this, &IsoCharacter::onActionUpdate);
    setCacheKey(std::move(key));
    animation->load();
}

std::string IsoCharacter::animationLibrary() const {
    return fmt::format("{}_{}", cacheKey(), actionName(action()));
}

std::string IsoCharacter::animationSymbolName() {
    return fmt::format("{}_{}", animationLibrary(), directionName(virtualDirection()));
}

std::string IsoCharacter::animationUrl() const {
    return IsoClipAction::getAnimationUrl(animationLibrary());
}

void IsoCharacter::stop() {
    setAction(IsoCharacterActions::IDLE);
    IsoMovableEntity::stop();
}

void IsoCharacter::dispose() {
    trace(": dispose() called.");
    IsoMovableEntity::dispose();
}

Map* IsoCharacter::walkableMap() const {
    Map* field = map();
    return field != nullptr && field->size() > 0 ? field : nullptr;
}

bool IsoCharacter::stopIfAlreadyAt(GridPoint goal) {
    beginStepHere();
    if (goal != gridPoint()) {
        return false;
    }
    trace(" was asked to walk to current position = (", gridX(), ", ", gridY(), ")");
    stop();
    return true;
}

void IsoCharacter::announceWalk() {
    dispatchEvent(IsoMovableEntityEvent::START);
    setAction(IsoCharacterActions::MOVE);
}

void IsoCharacter::walkToGrid(int x, int y) {
    Map* field = walkableMap();
    // Without a usable map the goal is the figure's own cell, so that the next check stops it
    // before `field` is dereferenced.
    const GridPoint goalCell = field != nullptr ? field->clamp({x, y}) : gridPoint();
    if (stopIfAlreadyAt(goalCell)) {
        return;
    }
    storeGridPoint(field->clamp(gridPoint()));
    const int start = field->getTileIndex(gridPoint());
    const int goal = field->getTileIndex(goalCell);
    _goal = goalCell;
    _path = field->pathFinder().solve(start, goal);
    if (!field->getTile(start).isWalkable() && !leaveBlockedCell(*field, start, goal)) {
        stop();
        return;
    }
    announceWalk();
    nextMovement();
}

bool IsoCharacter::leaveBlockedCell(Map& field, int start, int goal) {
    const Tile* refuge = findNextWalkableTile();
    if (refuge == nullptr) {
        // Walled in: take the nearest cell that can be reached from the goal's side instead.
        _path = field.pathFinder().solve(goal, start);
        // A search from the goal leaves the start's end at the front; reversing brings it to the
        // back, where entries are taken.
        std::ranges::reverse(_path);
        refuge = findNextWalkableTile();
    }
    if (refuge == nullptr) {
        GameLog::print(
            "Completely failed at trying to find a path between tiles where distance apart = ",
            toInt(field.getTile(start).getDistanceToTile(field.getTile(goal))),
            ", area = ", field.id());
        return false;
    }
    const GridPoint cell = refuge->gridPoint();
    // The entries up to the refuge are used up, so the way is searched anew from there. With 5
    // blocked and a path of 9, 8, 7, 6, where 6 is blocked as well, the figure jumps to 7 and
    // walks on to 9.
    _path = field.pathFinder().solve(refuge->index(), goal);
    moveToGrid(cell.gridX, cell.gridY);
    return true;
}

Tile* IsoCharacter::findNextWalkableTile() {
    Map* field = walkableMap();
    // Skipped entries are removed along with the returned one, so a null result on a usable map
    // means that the path is used up.
    while (field != nullptr && !_path.empty()) {
        Tile& tile = field->getTile(_path.back());
        _path.pop_back();
        if (tile.isWalkable()) {
            return &tile;
        }
    }
    return nullptr;
}

Tile* IsoCharacter::takeNextStep(Map& field, int from) {
    // A blocked step gets one detour: another blocked entry, met while repairing, ends the walk
    // instead of starting a further search.
    for (bool isRepairing = false; !_path.empty(); isRepairing = true) {
        Tile& listed = field.getTile(_path.back());
        _path.pop_back();
        const bool isOwnCell = listed.index() == from;
        if (!isOwnCell && listed.isWalkable()) {
            return &listed;
        }
        Tile* replacement = findNextWalkableTile();
        if (replacement == nullptr) {
            GameLog::print("No replacement tile found, so stopping!");
            return nullptr;
        }
        if (isOwnCell) {
            return replacement;
        }
        if (isRepairing) {
            GameLog::print(
                "Potentially dangerous recursion detected, so stopping character (area = ",
                field.id(), ")");
            return nullptr;
        }
        const TilePath& detour = field.pathFinder().solve(from, replacement->index());
        // The detour ends at the replacement, which was already popped, so appending it joins the
        // rest of the path. From 5 with 9, 8, 7, 6 and 6 blocked, the replacement is 7; a detour
        // of 7, 4 makes the path 9, 8, 7, 4, and 4 comes next.
        _path.insert(_path.end(), detour.begin(), detour.end());
    }
    return nullptr;
}

void IsoCharacter::nextMovement() {
    Map* field = walkableMap();
    const Tile* step = field != nullptr
                           ? takeNextStep(*field, field->getTileIndex(field->clamp(gridPoint())))
                           : nullptr;
    const IsoMapEntity* obstacle = step != nullptr ? step->owner() : nullptr;
    // A tile can be walkable and still belong to a wall, which ends the walk here.
    if (step == nullptr || (obstacle != nullptr && obstacle->isWall())) {
        stop();
        return;
    }
    travelToGrid(step->gridX(), step->gridY());
}

bool IsoCharacter::preGetWalkGridPath(int startIndex, int goalIndex) {
    realWalkGridPath.clear();
    Map* field = walkableMap();
    if (field == nullptr || startIndex < 0 || goalIndex < 0) {
        return false;
    }
    _path = field->pathFinder().solve(startIndex, goalIndex, PREPARATION_BUDGET);
    // The marker of a cut search is not a step and has to go before the entries are looked up as
    // tiles.
    const bool wasCut = std::erase(_path, AStar::CUT_SHORT) > 0;
    int previous = startIndex;
    // Each step is judged from the one before it, as if the figure had moved there. The first null
    // ends the list: the path is used up or cannot be repaired.
    while (const Tile* step = takeNextStep(*field, previous)) {
        previous = step->index();
        realWalkGridPath.push_back(previous);
    }
    return wasCut;
}

void IsoCharacter::fnishedRealPath() {
    Map* field = walkableMap();
    const bool hasSteps = field != nullptr && !realWalkGridPath.empty();
    const GridPoint end =
        hasSteps ? field->getTile(realWalkGridPath.back()).gridPoint() : gridPoint();
    if (stopIfAlreadyAt(end)) {
        return;
    }
    storeGridPoint(field->clamp(gridPoint()));
    announceWalk();
    takePreparedStep();
}

void IsoCharacter::takePreparedStep() {
    if (realWalkGridPath.empty()) {
        stop();
        return;
    }
    const int next = realWalkGridPath.front();
    // The step leaves the list before the move begins, so that the callback finds the following
    // one. Of 12 and 13, the first call takes 12, the second 13, and the third finds nothing and
    // stops.
    realWalkGridPath.erase(realWalkGridPath.begin());
    dealRealPath(next, [this] { takePreparedStep(); });
}

void IsoCharacter::startMovingTowardTile(const Tile& goal) {
    walkToGrid(goal.gridX(), goal.gridY());
}

void IsoCharacter::doPause() {
    IsoMovableEntity::doPause();
    // The facing has to be saved before the next line overwrites it with south.
    updateResumeDirection();
    setActionAndDirection(IsoCharacterActions::IDLE, Direction::SOUTH);
}

void IsoCharacter::doResume() {
    const Direction facing = _resumeDirection.value_or(Direction::SOUTH);
    clearResumeDirection();
    setActionAndDirection(IsoCharacterActions::MOVE, facing);
    IsoMovableEntity::doResume();
}

void IsoCharacter::updateResumeDirection() {
    trace(" setting _resumeDirection = ", directionName(direction()),
          " (old value = ", directionName(_resumeDirection.value_or(Direction::NONE)), ")...");
    _resumeDirection = direction();
}

} // namespace tavrenn
