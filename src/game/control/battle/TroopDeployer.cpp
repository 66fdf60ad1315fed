/*
 * Carries a press on the battle map through to a fighting troop. `onPress` checks the cell and
 * stores a `Press`; a release, or each tick once the hold timer has run out, then calls `deploy`,
 * which checks the camera and the selected slot before `drop` counts, places and logs the troop.
 * The stored press, its timer and its listeners live and end together in `endPress`. The outline
 * flash has its own timer and flag, and so outlasts the press that caused it.
 */
#include "game/control/battle/TroopDeployer.h"

#include "game/GameLayers.h"
#include "game/control/CameraController.h"
#include "game/control/EffectsController.h"
#include "game/control/GameLoop.h"
#include "game/control/area/DefenceBuildingManager.h"
#include "game/control/area/IsoHeroManager.h"
#include "game/control/battle/FightController.h"
#include "game/model/GameObjectManager.h"
#include "game/model/Player.h"
#include "game/model/PlayerPet.h"
#include "game/util/CCColors.h"
#include "game/view/gui/battle/BattlePetsUI.h"
#include "game/view/iso/GameIsoGrid.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/character/TroopKinds.h"
#include "game/view/tooltip/BaseScrollingTextSprite.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/time/Random.h"
#include "platform/tween/Tween.h"
#include "services/config/AppConfig.h"

#include <limits>

namespace tavrenn {
namespace {

// The highest priority there is, so that the press is handled ahead of the stage's other listeners
// of lower priority.
constexpr ListenerOptions FIRST{.priority = std::numeric_limits<int>::max()};
/// Ahead of the buttons, which keep their events to themselves.
constexpr ListenerOptions CAPTURE{.capture = true};

constexpr double REFUSAL_SIZE = 32;
constexpr double REFUSAL_SECONDS = 2;
/// After a refused press the outline stays for some milliseconds, and then fades.
constexpr double FLASH_TIME = 2000;
// In seconds for the tween, while `FLASH_TIME` is in milliseconds for `setTimeout`.
constexpr double FADE_SECONDS = 3;

Ref<DisplayObject> outline() {
    return GameIsoStage::instance().gameIsoGrid().container();
}

void refuse(GridPoint cell, std::string_view textKey) {
    const auto message = GameLayers::instance().topContainer().addNew<BaseScrollingTextSprite>();
    message->setPosition(Map::screenToStage(Map::gridToScreen(cell)));
    message->addLine(AppConfig::text().getValue(textKey), REFUSAL_SIZE, CCColors::RED);
    message->showAndDestroy(REFUSAL_SECONDS);
}

Ref<IsoHeroCharacter> muster(const PlayerPetGroup& group) {
    // An idle hero is refreshed with the group's data and used again; a new troop is made only
    // when there is none.
    if (auto veteran = IsoHeroManager::instance().getIdleHero()) {
        veteran->reFresh(group);
        return veteran;
    }
    const auto record = make<PlayerPet>(group.itemid(), group.level());
    record->setDataid(toInt(group.id()));
    return makeTroop(record);
}

double scatter() {
    // Maps a fraction from 0 to 1 onto -20 to 20 pixels: 0.75 gives (1.5 - 1) * 20 = 10.
    return (2 * randomFraction() - 1) * TroopDeployer::SCATTER;
}

} // namespace

void TroopDeployer::start() {
    GameIsoStage& isoStage = GameIsoStage::instance();
    isoStage.addEventListener(MouseEvent::MOUSE_DOWN, this, &TroopDeployer::onPress, FIRST);
    isoStage.gameIsoGrid().drawBattleInvalidAreaWithTiles(GameMap::instance().getInvalidtiles());
}

void TroopDeployer::stop() {
    GameIsoStage::instance().removeEventListeners(this);
    endPress();
    if (_isOutlineFlashing) {
        endFlash();
    }
}

void TroopDeployer::onPress(MouseEvent& event) {
    // Ends whatever an earlier press left running, so that two hold timers or two sets of
    // listeners never run side by side.
    endPress();
    GameMap& map = GameMap::instance();
    const Point point = Map::stageToScreen(event.stagePoint);
    const GridPoint touched = Map::screenToGrid(point);
    const Press press{.point = point, .touched = touched, .cell = map.clamp(touched)};

    const Tile* tile = map.getTileAt(press.cell);
    if (!tile) {
        return;
    }
    // A press off the map is let through even if the nearest cell is closed, so troops can still
    // come in from the edge there.
    if (tile->invalid() == 1 && !press.isOutside()) {
        refuse(press.cell, "invading_area");
        flashOutline();
        return;
    }
    _press = press;
    _holdTimer = setTimeout(HOLD_TIME, this, &TroopDeployer::onHeld);
    // Over empty space the stage is the target itself, and has no capture phase.
    for (const ListenerOptions options : {CAPTURE, ListenerOptions{}}) {
        Stage::instance().addEventListener(MouseEvent::MOUSE_UP, this, &TroopDeployer::onRelease,
                                           options);
    }
}

void TroopDeployer::onHeld() {
    GameLoop::instance().addEventListener(GameTickEvent::TICK, this, &TroopDeployer::deploy);
}

void TroopDeployer::onRelease(MouseEvent& event) {
    // A finger that has slid to another cell drops nothing on release. The comparison uses
    // `touched` and not the clamped cell, so a tap off the map counts too.
    if (_press && GameMap::instance().cellAt(event.stagePoint) == _press->touched) {
        deploy();
    }
    // A release can reach both listeners. The first call clears the press and removes them, so the
    // second cannot drop another troop.
    endPress();
}

void TroopDeployer::endPress() {
    _press.reset();
    clearTimeout(_holdTimer);
    GameLoop::instance().removeEventListeners(this);
    Stage::instance().removeEventListeners(this);
}

void TroopDeployer::deploy() {
    // A busy camera ends the press and does not merely pause it: the finger has to go down again
    // before more troops drop.
    if (!_press || CameraController::instance().isBusy()) {
        endPress();
        return;
    }
    FightController& fight = FightController::instance();
    const auto slot = fight.selectedPlayerPetItem();
    if (!slot) {
        refuse(_press->cell, "Please_select_one_hero");
        endPress();
        return;
    }
    // `drop` gets a copy, so its press stays valid even if `_press` is reset while it runs.
    drop(*slot, Press(*_press));
    // Checked after the drop, which has just used one up. Without this a held finger would go on
    // to the next tick with an empty slot.
    if (slot->pet()->number() <= 0) {
        fight.setSelectedPlayerPetItem({});
        endPress();
    }
}

void TroopDeployer::drop(BattlePetsPanel& slot, const Press& press) {
    FightController& fight = FightController::instance();
    const PlayerPetGroup& group = *slot.pet();
    const auto troop = muster(group);
    fight.autoStart();
    fight.updateDamgaedHeros(group.itemid());
    GameObjectManager::getInstance().activePlayer()->updatePetNumberByDataId(group.itemid());
    slot.updateNum();

    FightController::playSetSound(*troop);
    EffectsController::playOnMap("dropdown", press.point);
    // Hides the outline that `start` drew at the first drop. One that is already fading has a
    // lower alpha and is left to its tween.
    if (outline()->alpha() == 1) {
        outline()->setAlpha(0);
    }

    // Placing comes first, so that the log entry and the first order are made for a troop that
    // already stands on its landing cell.
    place(*troop, press);
    fight.logAttackingBattle(*troop);
    troop->addIAttackCommand(FightController::makeComandForHero(*troop));
    sendIntoBattle(troop);
}

void TroopDeployer::place(IsoHeroCharacter& troop, const Press& press) {
    GridPoint cell = press.cell;
    if (!press.isOutside()) {
        const Point landing = press.point + Point{scatter(), scatter()};
        const GridPoint landingCell = Map::screenToGrid(landing);
        cell = GameMap::instance().clamp(landingCell);
        // Only a landing on the map keeps its pixel offset. If the finger is at (300, 200) and the
        // scatter is (10, -5), the troop lands at (310, 195); with its cell drawn at (304, 190),
        // the offset is (6, 5). A landing pushed over the edge takes the nearest cell without an
        // offset.
        if (cell == landingCell) {
            troop.resetOffset(landing - Map::gridToScreen(cell));
        }
    }
    troop.moveToGrid(cell.gridX, cell.gridY);
}

void TroopDeployer::sendIntoBattle(const Ref<IsoHeroCharacter>& troop) {
    // The troop is on the map and in the manager before either side starts. Both starts are called
    // again for every troop.
    GameMap::instance().addObject(troop);
    IsoHeroManager::instance().add(troop);
    DefenceBuildingManager::instance().start();
    IsoHeroManager::instance().start();
}

void TroopDeployer::flashOutline() {
    // The flag stays up through the wait and the fade, 2 + 3 seconds, so further refusals in that
    // time do not restart the flash.
    if (!std::exchange(_isOutlineFlashing, true)) {
        outline()->setAlpha(1);
        _flashTimer = setTimeout(FLASH_TIME, this, &TroopDeployer::fadeOutline);
    }
}

void TroopDeployer::fadeOutline() {
    tween(outline(), FADE_SECONDS).alpha(0).onComplete(this, &TroopDeployer::endFlash);
}

void TroopDeployer::endFlash() {
    // Reached from a finished fade and from `stop`, which may come in either phase, so both the
    // timer and the tween are cancelled.
    _isOutlineFlashing = false;
    clearTimeout(_flashTimer);
    killTweensOf(outline());
    outline()->setAlpha(0);
}

} // namespace tavrenn
