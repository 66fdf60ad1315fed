/*
 * Runs a troop from its arrival on the map to its death. Commands come from its own queue first,
 * and then from the battle or the replay's log. Each one goes through dealCommand and engage to a
 * path, and stop turns into an attack when there is a target. Each finished loop of the attack
 * fires the arm, and the target's DAMAGED event leads back to checkCommands. Listeners on targets
 * and the place in a building's stuck list outlast a single command, so both dispose and reFresh
 * undo them.
 */
#include "game/view/iso/character/IsoHeroCharacter.h"

#include "game/arm/ArmManager.h"
#include "game/control/EffectsController.h"
#include "game/control/area/IsoHeroManager.h"
#include "game/control/battle/BattleAI.h"
#include "game/control/battle/Battlefield.h"
#include "game/control/battle/FightController.h"
#include "game/control/battle/RePlayFightingController.h"
#include "game/model/GameObjectManager.h"
#include "game/model/GameState.h"
#include "game/model/Player.h"
#include "game/model/PlayerPetGroup.h"
#include "game/view/context/IsoMapEntityHealthBar.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/IsoBuilding.h"
#include "platform/time/Random.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace tavrenn {

namespace {

using enum IsoCharacterActions;
using Battlefield::isLiveBattle;
using Battlefield::isReplay;

constexpr double POP_IN_SCALE = 0.5;
constexpr double POP_IN_DELAY = 0.1;
constexpr double POP_IN_SECONDS = 0.2;
constexpr double KNOCK_BACK_SECONDS = 0.1;
/// Milliseconds for one loop of every animation but the attack.
constexpr double LOOP_TIME = 1000;
/// How far, in iso pixels, a troop at home may stop short of its cell.
constexpr double LOITER_RANGE = 16;

int indexOf(GridPoint cell) {
    const GameMap& map = GameMap::instance();
    return map.getTileIndex(map.clamp(cell));
}

} // namespace

void IsoHeroCharacter::init() {
    IsoCharacter::init();
    adoptKind();
}

// Kind and flight are copies of what the record says, so this must run again whenever the item id
// changes, as reFresh does.
void IsoHeroCharacter::adoptKind() {
    _heroType = _playerPet->heroType();
    _flies = _playerPet->pet().flies();
    _playerPet->addEventListener(PlayerAssectEvent::DAMAGED, this, &IsoHeroCharacter::onDamage);
}

void IsoHeroCharacter::reFresh(const PlayerPetGroup& group) {
    // The orders of its last outing would come before its new ones.
    stopWatching();
    // Otherwise the building of the last outing would still count this troop among those stuck at
    // it, and could release it in the middle of the new one.
    leaveStuckList();
    _currentCommand.reset();
    _attackCommands.clear();
    if (group.itemid() != _playerPet->itemid()) {
        _playerPet->setItemid(group.itemid());
        useSpriteSheet(group.base_cache_key());
    }
    // Health comes after the item id, because the maximum is read from the record, and a new kind
    // may have a different one.
    _playerPet->setHealth(maxHealth());
    adoptKind();
    registListeners();
}

void IsoHeroCharacter::onAddedToIsoStage() {
    IsoCharacter::onAddedToIsoStage();
    if (isAtHome() || gameState() == GameState::NEIGHBOR) {
        takeFirstCommand();
        return;
    }
    // The first command waits for the end of this tween, 0.1 of delay and 0.2 of growth from half
    // size, so a troop just deployed neither walks nor strikes for about 0.3 seconds.
    container()->setScale(POP_IN_SCALE);
    tween(container(), POP_IN_SECONDS)
        .scale(1)
        .delay(POP_IN_DELAY)
        .ease(Ease::BounceInOut)
        .onComplete(this, &IsoHeroCharacter::takeFirstCommand);
}

void IsoHeroCharacter::leaveMap(bool dispose) {
    // A map that was cleared first has let go of it, but left it undisposed.
    if (!GameMap::instance().removeMapObject(this, dispose) && dispose) {
        this->dispose();
    }
}

void IsoHeroCharacter::dispose() {
    if (isDisposed()) {
        return;
    }
    // The pop-in tween would otherwise still call takeFirstCommand on a disposed troop.
    killTweensOf(container());
    _playerPet->removeEventListeners(this);
    stopWatching();
    leaveStuckList();
    _currentCommand.reset();
    _attackCommands.clear();
    if (const auto bar = std::exchange(_healthBar, nullptr)) {
        bar->dispose();
    }
    IsoCharacter::dispose();
}

// Commands.

Ref<IsoMapEntity> IsoHeroCharacter::target() const {
    // The command does not keep its target alive, so the lock may come back empty. A target that
    // is still held elsewhere but already disposed counts as gone too.
    auto entity = _currentCommand ? _currentCommand->attackedObj.lock() : nullptr;
    return entity && !entity->isDisposed() ? entity : nullptr;
}

void IsoHeroCharacter::setTarget(const Ref<IsoMapEntity>& target) {
    if (_currentCommand) {
        _currentCommand->attackedObj = target;
    }
}

void IsoHeroCharacter::takeFirstCommand() {
    // A command given through setCurrentCommand before the troop arrived goes ahead of the queue.
    if (!_currentCommand) {
        _currentCommand = takeQueuedCommand();
    }
    const auto first = target();
    if (!first) {
        setAction(IDLE);
    } else if (Battlefield::isStanding(first.get())) {
        dealCommand();
    } else {
        // It fell while the troop was popping in, unwatched.
        onAttackedTargetDamaged();
    }
}

std::optional<HeroCommand> IsoHeroCharacter::takeQueuedCommand() {
    // If the first two of three logged targets have fallen, a replay drops both commands for good
    // and returns the third.
    while (!_attackCommands.empty()) {
        HeroCommand next = std::move(_attackCommands.front());
        _attackCommands.pop_front();
        // A replay is fought anew, so a logged target may have fallen before its turn.
        if (!isReplay() || Battlefield::isStanding(next.attackedObj.lock().get())) {
            return next;
        }
    }
    return std::nullopt;
}

std::optional<HeroCommand> IsoHeroCharacter::askForCommand(int lastTargetDataid) const {
    // The healer takes this branch in a replay too, so the log is not asked for its next command.
    if (isLiveBattle() || isHealer()) {
        return FightController::makeComandForHero(*this, lastTargetDataid);
    }
    if (isReplay()) {
        auto& replay = RePlayFightingController::instance();
        if (const auto logged = replay.getCommandData(_playerPet->itemid())) {
            return RePlayFightingController::makeComandForHero(*logged);
        }
    }
    return std::nullopt;
}

void IsoHeroCharacter::dealCommand() {
    if (const auto victim = target()) {
        // A replay goes to the logged cell and does not log the command again. Otherwise the cell
        // is worked out here and the command is logged.
        engage(isReplay() ? _currentCommand->attackGrid : getAttackPoint(*victim), !isReplay());
    }
}

// The way is found first because that may change the target: when it is blocked, breakThrough puts
// an obstacle in the command. The target is therefore read afresh for the log and for the watch.
void IsoHeroCharacter::engage(GridPoint attackCell, bool isLogged) {
    preFindWay(attackCell);
    if (isLogged) {
        FightController::instance().logAttackingBattle(*this, target().get(), attackCell);
    }
    watchTarget();
    dispatchEvent(IsoMapEntityEvent::TARGET_CHANGED);
}

void IsoHeroCharacter::checkCommands(int lastTargetDataid) {
    if (auto next = takeQueuedCommand()) {
        _currentCommand = std::move(next);
    } else {
        stop();
        setAction(IDLE);
        _currentCommand = askForCommand(lastTargetDataid);
    }
    // A troop without health may still get here, and must not set off again, so its new command is
    // dropped.
    if (health() > 0) {
        dealCommand();
    } else {
        _currentCommand.reset();
    }
}

void IsoHeroCharacter::onAttackedTargetDamaged() {
    // This reference keeps the target usable after the command that names it has been reset, as
    // its data id is still needed below.
    const auto lost = target();
    if (lost) {
        lost->removeEventListeners(this);
    }
    const auto building = as<IsoBuilding>(lost);
    // Reset before checkCommands, whose call to stop would otherwise find the old target and might
    // begin an attack on it.
    _currentCommand.reset();
    checkCommands(building ? building->model()->dataid() : 0);
}

GridPoint IsoHeroCharacter::getAttackPoint(const IsoMapEntity& target) {
    return BattleAI::getAttackPoint(*this, target);
}

// Targets are added here one after another, and the list is emptied only by stopWatching. It holds
// them weakly, so those that are gone by then are skipped.
void IsoHeroCharacter::watchTarget() {
    if (const auto victim = target()) {
        victim->addEventListener(IsoMapEntityEvent::DAMAGED, this,
                                 &IsoHeroCharacter::onAttackedTargetDamaged);
        _watched.push_back(victim);
    }
}

void IsoHeroCharacter::stopWatching() {
    for (const auto& watched : std::exchange(_watched, {})) {
        if (const auto entity = watched.lock()) {
            entity->removeEventListeners(this);
        }
    }
}

// Finding the way.

void IsoHeroCharacter::preFindWay(GridPoint attackCell) {
    // A flier needs neither the path search nor the cache, and is never held up by a wall.
    if (_flies) {
        flyTo(attackCell);
        return;
    }
    const bool isFree = planWalk(attackCell);
    const auto building = as<IsoBuilding>(target());
    const auto stuckAt = stuckedBuilding();
    // A troop breaking through has the obstacle as its target while it still counts as stuck at
    // the building behind. An open way to a wall is therefore not an open way in, and must not
    // release the others. Where neither branch applies, the planned path is walked as it stands,
    // even if it is long or stops short of a target that is no building.
    if (!isFree && building) {
        breakThrough(attackCell);
    } else if (stuckAt && !stuckAt->isCleaning() && !(building && building->isWall())) {
        // The way in is open. This troop is among those released, and so sets off anew.
        stuckAt->cleanStuckCharcter();
    } else {
        fnishedRealPath();
    }
}

bool IsoHeroCharacter::planWalk(GridPoint attackCell) {
    const int start = indexOf(gridPoint());
    const int goal = indexOf(attackCell);
    bool wasCut = false;
    abandonWalk();
    // The one call both looks up the pair of start and goal and reserves its entry, so a miss
    // costs a single search and the next troop going the same way reuses the result.
    if (const auto [known, isNew] = AStar::pathCache().try_emplace({start, goal}); isNew) {
        wasCut = preGetWalkGridPath(start, goal);
        known->second = realWalkGridPath;
    } else {
        realWalkGridPath = known->second;
    }
    // An empty path has no last cell to compare, and passes as an arrival.
    const bool arrives = realWalkGridPath.empty() || realWalkGridPath.back() == goal;
    // A path of 19 steps passes, while one of 20 counts as blocked even if it reaches the goal.
    return arrives && !wasCut && realWalkGridPath.size() < BLOCKED_WALK;
}

void IsoHeroCharacter::breakThrough(GridPoint attackCell) {
    // The first building found blocked is kept, so a troop that has to get past several obstacles
    // stays on the list of the one it set out for.
    if (!stuckedBuilding()) {
        _stuckedBuilding = as<IsoBuilding>(target());
    }
    stuckedBuilding()->addStuck(*this);

    const Ref<IsoMapEntity> obstacle = BattleAI::dealWall(*this, *target());
    // The target is changed before the walk, so that stopping begins the attack on the obstacle
    // and not on the building behind it.
    setTarget(obstacle);
    FightController::instance().logAttackingBattle(*this, obstacle.get(), attackCell);
    realWalkGridPath.clear();
    walkToGrid(obstacle->gridX(), obstacle->gridY());
}

void IsoHeroCharacter::onReleased() {
    _stuckedBuilding.reset();
    stop();
    // With the old target still standing, stop has just begun an attack on it, and this puts the
    // troop back to idle.
    setAction(IDLE);
    if (isReplay()) {
        onAttackedTargetDamaged();
    } else {
        // The new command is asked for directly, and whatever is left in the queue stays there for
        // later.
        _currentCommand = FightController::makeComandForHero(*this);
        dealCommand();
    }
}

void IsoHeroCharacter::leaveStuckList() {
    if (const auto building = std::exchange(_stuckedBuilding, {}).lock()) {
        building->removeStuck(*this);
    }
}

// Moving.

void IsoHeroCharacter::moveToGrid(int x, int y) {
    _tarGrid = {x, y};
    IsoCharacter::moveToGrid(x, y);
}

void IsoHeroCharacter::walkToGrid(int x, int y) {
    // Clamped before it is stored, so tarGridX and tarGridY name a cell on the map even if the
    // caller's point lies outside it.
    _tarGrid = GameMap::instance().clamp({x, y});
    if (_flies) {
        flyTo(_tarGrid);
    } else {
        IsoCharacter::walkToGrid(_tarGrid.gridX, _tarGrid.gridY);
    }
}

void IsoHeroCharacter::flyTo(GridPoint cell) {
    // The whole path is the goal itself, with no cells in between.
    realWalkGridPath = {indexOf(cell)};
    fnishedRealPath();
}

void IsoHeroCharacter::tweenToGrid(int x, int y, Callback onComplete) {
    Pt goal = Map::gridToIso(x, y);
    // Only the last step strays, when no path is left. Random fractions of 0.5 and 0.25 take 8 and
    // 4 pixels off x and y.
    if (isAtHome() && _path.empty()) {
        goal.x -= randomFraction() * LOITER_RANGE;
        goal.y -= randomFraction() * LOITER_RANGE;
    }
    tweenToPoint(goal, std::move(onComplete));
}

void IsoHeroCharacter::stop() {
    if (const auto victim = target()) {
        beginAttack(*victim);
    } else {
        IsoCharacter::stop();
    }
}

void IsoHeroCharacter::beginAttack(const IsoMapEntity& target) {
    onMoveStop();
    setAction(ATTACK);
    // Faces the middle of the target and not its corner: one that is 4 cells wide at column 10 is
    // looked at in column 12.
    const int half = target.gridWidth() / 2;
    updateDirection({target.gridX() + half, target.gridY() + half});
    // A knock-back that was cut short has left the animation stopped.
    animation()->play();
}

void IsoHeroCharacter::toBeRepelled(int cells) {
    if (isDisposed()) {
        return;
    }
    // The step under way has to end first, or two tweens would pull at the same x and y.
    killTweensOf(this);
    // The push goes against the way the troop faces: with an x direction of 1, two cells take it
    // from column 10 to 8. The clamp holds it at the map's edge.
    const GridPoint landing = GameMap::instance().clamp(
        {gridX() - getXDir(direction()) * cells, gridY() - getYDir(direction()) * cells});
    animation()->stop();
    tween(this, KNOCK_BACK_SECONDS)
        .x(landing.pt().x)
        .y(landing.pt().y)
        .onComplete(this, [this, landing] { resumeAfterKnockBack(landing); });
}

void IsoHeroCharacter::resumeAfterKnockBack(GridPoint landing) {
    animation()->play();
    // Read before the grid point moves to the landing, because a troop with no path left is sent
    // back to this cell.
    const int before = indexOf(gridPoint());
    setGridPoint(landing);
    if (const auto goal = pathGoal()) {
        walkToGrid(goal->gridX, goal->gridY);
        return;
    }
    if (realWalkGridPath.empty()) {
        realWalkGridPath.push_back(before);
    }
    fnishedRealPath();
}

void IsoHeroCharacter::updateViewIndex() {
    const Tile* tile = GameMap::instance().getTileAt(gridPoint());
    const IsoMapEntity* owner = tile ? tile->owner() : nullptr;
    Container* layer = container()->parent();
    // Child indices can be compared only within one layer, so a troop whose container has another
    // parent than the owner's is left where it is.
    if (!owner || !layer || owner->container()->parent() != layer) {
        return;
    }
    const Pt farCorner = Map::gridToIso(owner->gridX() + owner->gridWidth() - 1,
                                        owner->gridY() + owner->gridLength() - 1);
    const bool isInFront = x() >= farCorner.x || y() >= farCorner.y;
    // To the top first, so that the owner's index does not count the troop.
    layer->setChildIndex(container().get(), layer->numChildren() - 1);
    // Take a troop at index 3 and its owner at 7. The move to the top leaves the owner at 6, and
    // the troop then goes to 7 to be in front, or to 6, which pushes the owner up to 7.
    layer->setChildIndex(container().get(),
                         layer->getChildIndex(owner->container().get()) + (isInFront ? 1 : 0));
}

// Blows.

void IsoHeroCharacter::onActionUpdate() {
    // The replay's speed is left out: the animation's own clock applies it.
    animation()->setDuration(
        action() == ATTACK ? Battlefield::firingInterval(_playerPet->pet().firePs) : LOOP_TIME);
}

void IsoHeroCharacter::onActionEnd() {
    if (!_currentCommand || action() != ATTACK) {
        return;
    }
    const auto victim = target();
    // The target may have fallen during the loop. No shot is fired then, and the command stays but
    // names nothing.
    if (!Battlefield::isStanding(victim.get())) {
        setTarget(nullptr);
        setAction(IDLE);
        return;
    }
    FightController::playAttackSound(*this);
    ArmManager::getArm(_playerPet->pet().firetype)
        .fire(screenPoint(), *this, *victim, _playerPet->hurtValue());
}

void IsoHeroCharacter::onActionStop() {
    if (action() == FADEOUT) {
        disappearFromFightingWord();
    }
}

void IsoHeroCharacter::onAttacked(const IArm& arm) {
    if (!Battlefield::isStanding(this)) {
        return;
    }
    // The new health may kill the troop and so take it out of the battle. This reference keeps the
    // object alive until the method is done.
    const Ref<IsoHeroCharacter> self = refOf(this);
    const int full = maxHealth();
    const bool wasFull = health() >= full;
    // The upper limit matters for a negative hurt value, which heals: 90 of 100 with a hurt of -30
    // would give 120 and is held to 100.
    _playerPet->setHealth(std::min(health() - arm.hurtValue(), full));
    if (health() <= 0) {
        return;
    }
    _healthBar = FightController::instance().showHurtedHealthBar(*this, _healthBar);
    _healthBar->setProgress(static_cast<double>(health()) / full);
    // A troop joins the list of the hurt with the blow that takes it below full health, and leaves
    // it on reaching full again. Blows in between do not touch the list.
    if (health() == full) {
        dispatchEvent(IsoMapEntityEvent::CURED_FULL);
        IsoHeroManager::instance().removeHurtedHero(*this);
    } else if (wasFull) {
        IsoHeroManager::instance().addHurtedHero(*this);
    }
}

void IsoHeroCharacter::emptyHealth() {
    _playerPet->setHealth(0);
}

void IsoHeroCharacter::onDamage() {
    const Point ground = Battlefield::groundPoint(*this);
    EffectsController::playOnMap("die", ground);
    EffectsController::playOnMap("blowup", ground);
    disappearFromFightingWord();
    // Checked after the troop has left, so that it no longer counts itself. The battle goes on
    // while another troop is on the map or the player still has some to deploy.
    if (isLiveBattle() && IsoHeroManager::instance().heros().empty() &&
        !GameObjectManager::getInstance().activePlayer()->hasTroops()) {
        FightController::instance().whenBattleEnd();
    }
}

void IsoHeroCharacter::disappearFromFightingWord(bool reportTile) {
    const Ref<IsoHeroCharacter> self = refOf(this);
    // A disposed troop has nothing left to stop or to report, but is still removed from the
    // manager below.
    if (!isDisposed()) {
        FightController& battle = FightController::instance();
        if (reportTile && isLiveBattle() && !battle.isBattleEnd()) {
            battle.updateDiedHeroTiles(gridPoint());
        }
        FightController::playDieSound(*this);
        stopWatching();
        _attackCommands.clear();
        // The base class is named on purpose: this class's own stop would begin an attack if the
        // target were still there.
        IsoCharacter::stop();
        animation()->stop();
    }
    IsoHeroManager::instance().remove(*this);
}

} // namespace tavrenn
