/*
 * Takes the player from one map to another and starts what each one needs. The home, campaign
 * battles, opponents, replays and visits all meet in `loadPlayerMap`, which clears the old map and
 * lays out the new. `onMapReady` then leads to the streamer, and `onAllObjectsAdded` picks by
 * state which managers run and hides the loading screen. `_journey` counts the departures, so that
 * a held-up reply for a foreign map is dropped, and `_isSessionGood` decides whether the way home
 * needs a login. The purchase methods at the end place a new building or take it back.
 */
#include "game/control/GameController.h"

#include "engine/iso/IsoStageEvents.h"
#include "engine/iso/render/SpriteSheetRenderManager.h"
#include "game/Game.h"
#include "game/business/battle/BattleCommands.h"
#include "game/business/user/LoginCommands.h"
#include "game/control/CameraController.h"
#include "game/control/HomePlayerWorkerManager.h"
#include "game/control/MapStreamer.h"
#include "game/control/PlacingBuildingController.h"
#include "game/control/PlayerBuildingManager.h"
#include "game/control/WallController.h"
#include "game/control/area/DefenceBuildingManager.h"
#include "game/control/area/HomeHerosManager.h"
#include "game/control/area/IsoHeroManager.h"
#include "game/control/battle/BattleMusic.h"
#include "game/control/battle/FightController.h"
#include "game/control/battle/RePlayFightingController.h"
#include "game/control/help/UserHelpController.h"
#include "game/model/BattleMap.h"
#include "game/model/GameObjectManager.h"
#include "game/model/InitialGameArea.h"
#include "game/model/PlayerBarrackBuilding.h"
#include "game/quest/QuestManager.h"
#include "game/view/gui/GUI.h"
#include "game/view/gui/battle/BattleTopUI.h"
#include "game/view/iso/DisplayObjectMouseController.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/IsoBuilding.h"
#include "game/view/loaders/AreaLoadingScreen.h"
#include "game/view/popup/ErrorPopups.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/tooltip/BuildingClickTips.h"
#include "game/view/tooltip/ShopBuildingConfirmTip.h"
#include "platform/tween/Tween.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/EventActionDef.h"
#include "services/config/AppConfig.h"
#include "services/events/NorvReadyEvent.h"
#include "services/utils/GameLog.h"

namespace tavrenn {
namespace {

/// When the map is ready, the iso stage comes before this controller and the HUD after it.
constexpr ListenerOptions BETWEEN_STAGE_AND_HUD{.priority = 5};
/// The middle of the map, where the town hall stands.
constexpr Point OPENING_VIEW{0, -700};
constexpr double ZOOM_IN_SECONDS = 0.8;

const Ref<Player>& activePlayer() {
    return GameObjectManager::getInstance().activePlayer();
}

void showLoading(std::string_view textKey) {
    Game::areaLoadingScreen().show(AppConfig::text().getText(textKey));
}

// Comes before the caller sets the battle state, because `isAtHome` has to be answered for the
// place that is being left. The old fight is disposed before the type is set, so its clean-up
// cannot undo the new choice.
void prepareBattle(BattleType type) {
    if (isAtHome()) {
        // The ticker rested under the attack window, and loot must meet the caps the server has.
        PlayerBuildingManager::instance().finishDueBuildings();
    }
    FightController::instance().dispose();
    FightController::instance().setBattletype(type);
    Game::UI().battleTopUI().stop();
}

/// Everything that points at a view which is about to go.
void dropSelection() {
    PlacingBuildingController::instance().reset();
    ShopBuildingConfirmTip::instance().hide();
    BuildingClickTips::instance().hide();
    // At once: what slides out would look for its building on the way.
    finishTweensIn(Game::UI());
}

// Runs after the iso stage is disposed and before the map is. The camera's `dispose` also ends the
// opening zoom, which could otherwise go on into the next map.
void stopManagers() {
    HomePlayerWorkerManager::instance().dispose();
    HomeHerosManager::instance().dispose();
    FightController::instance().dispose();
    PlayerBuildingManager::instance().dispose();
    DisplayObjectMouseController::getInstance().stop();
    CameraController::instance().dispose();
    RePlayFightingController::instance().stop();
    DefenceBuildingManager::instance().dispose();
    IsoHeroManager::instance().dispose();
    SpriteSheetRenderManager::instance().dispose();
}

void startHome() {
    HomeHerosManager::instance().start();
    HomePlayerWorkerManager::updateFreeWokbuingAniamtion();
    PlayerBuildingManager::instance().start();
    for (const auto& barrack : activePlayer()->barrackBuildings()) {
        barrack->quickProduce();
    }
}

} // namespace

void GameController::init() {
    Game::isoStage().addEventListener(IsoErrorEvent::ASSET_LOAD, this, [](IsoErrorEvent& error) {
        GameLog::print("Asset load error event = ", error.text);
    });
    Game::map().addEventListener(MapLoadEvent::LAYOUT_LOAD_ERROR, this, [] {
        PopupManager::instance().addPopup(make<MapLoadErrorPopup>());
    });
}

void GameController::setState(GameState newState) {
    // Setting the same state again does nothing, so `_oldState` keeps the last different one:
    // after HOME, two calls with FIGHTWAITING leave HOME in it, and listeners hear one event. Both
    // states are stored before the event goes out.
    if (newState != state()) {
        _oldState = state();
        storeGameState(newState);
        dispatchEvent(GameControllerEvent::STATE_CHANGE);
    }
}

bool GameController::isoAddingPlayerObjects() const {
    // The streamer exists from `initGameIsoObject` until the last object stands or the map is
    // cleared.
    return _streamer != nullptr;
}

void GameController::startGame() {
    logIn();
}

void GameController::logIn() {
    setState(GameState::HOME);
    // The session counts as good only when the home has loaded, not when the login is answered;
    // until then `goHome` logs in again.
    _isSessionGood = false;
    make<UserLoginCommand>(weakCall(this, &GameController::onLoggedIn))->execute();
}

void GameController::onLoggedIn() {
    dispatchEvent(GameControllerEvent::PLAYER_LOGIN_COMPLETE);
    loadOwnPlayer();
}

void GameController::goHome(bool showsLoading) {
    // Set before the home is loaded, so that `loadForeignPlayer` and `onAllObjectsAdded` can see
    // that the player has turned back while a foreign map was on its way.
    setState(GameState::HOME);
    endBattleMusic();
    if (showsLoading) {
        FightController::instance().setBattletohome(false);
        showLoading("refreshing_game");
    }
    if (_isSessionGood) {
        loadOwnPlayer();
    } else {
        startGame();
    }
}

void GameController::loadOwnPlayer() {
    PopupManager::instance().clearQuenes();
    // A job that ended now would be in the reply still, and be reported a second time.
    PlayerBuildingManager::instance().stop();
    // Should this fail, the session may have lapsed: by a login on another device, for one.
    _isSessionGood = false;
    // Makes each foreign reply still on its way stale: a search sent as journey 4 finds 5 here and
    // is ignored.
    ++_journey;
    const auto onLoaded = [this](const Ref<Player>& player) {
        _isSessionGood = true;
        // A late reply may find the player elsewhere, with an army that has just been replaced.
        setState(GameState::HOME);
        loadPlayerMap(player);
    };
    make<LoadGameCommand>(weakCall(this, onLoaded))->execute();
}

void GameController::getinPveMap(int id) {
    AnalyticsManager::instance().reportEvent(EventActionDef::PVE, "_" + std::to_string(id));
    prepareBattle(BattleType::PVE);
    setState(GameState::FIGHTWAITING);
    showLoading("loading battle map");
    ++_journey;

    // A copy, so taking off what the log has for this map changes only this battle: 500 oil with
    // 200 in the log leaves 300.
    rules::CampaignLayout layout = rules::BattleMapInfo::getMapInfo(id);
    if (const PlayerPveLog* log = activePlayer()->pvelog()) {
        layout.oil -= log->entryOf(id).oil;
        layout.coin -= log->entryOf(id).coin;
    }
    onPveDataLoaded(layout);
}

void GameController::onPveDataLoaded(const rules::CampaignLayout& layout) {
    _fplayer = BattleMap(layout).battlePlayer;
    loadPlayerMap(_fplayer);
}

void GameController::invadePlayer(const std::string& gameuid, int updatetime) {
    // The argument raises `_journey` before `scout` does anything, so replies to earlier requests
    // are stale from here on.
    scout(make<GetPvpInfoCommand>(gameuid, updatetime, foreignPlayerOfNewJourney()));
}

void GameController::searchOpponent(int paidCoin) {
    scout(make<GetPvpInfoCommand>(foreignPlayerOfNewJourney(), paidCoin));
}

ReplyCallback GameController::foreignPlayerOfNewJourney() {
    // A reply that was held up may come when the player has gone elsewhere, and is not for there.
    return weakCall(this, [this, journey = ++_journey](const Value& record) {
        if (journey == _journey) {
            loadForeignPlayer(record);
        }
    });
}

void GameController::scout(const Ref<GetPvpInfoCommand>& command) {
    // The state follows `prepareBattle`, and the request goes last, so a reply finds the state
    // already away from home; `loadForeignPlayer` would drop it otherwise.
    prepareBattle(BattleType::PVP);
    setState(command->isRevenge() ? GameState::REVENGE : GameState::FIGHTWAITING);
    showLoading("loading");
    command->execute();
}

void GameController::rePlayFightingHistory() {
    const Value defender = RePlayFightingController::instance().defenderRecord();
    // The record is at hand, so no request is sent for it. Without one there is nothing to replay,
    // and the player goes home.
    if (!defender.isObject()) {
        goHome();
        return;
    }
    setState(GameState::REFIGHT);
    ++_journey;
    loadForeignPlayer(defender);
}

void GameController::visitNeighbor() {
    setState(GameState::NEIGHBOR);
    showLoading("loading");
    make<VisitNeighborCommand>("111", "222", foreignPlayerOfNewJourney())->execute();
}

void GameController::loadForeignPlayer(const Value& record) {
    if (inHome()) {
        // A reload has overtaken the journey.
        return;
    }
    _fplayer = make<Player>();
    _fplayer->applyRecord(record);
    FightController::sendserverLog(BattleType::PVP, "BattleReady");
    loadPlayerMap(_fplayer);
}

void GameController::loadPlayerMap(Ref<Player> player) {
    // Clears first, because the clearing also removes the READY listener, which is added again
    // below. It has to be there before `initializeLayout`, or a layout that is ready at once would
    // go unheard.
    clearManagersAndMap();
    _targetPlayer = std::move(player);
    dispatchEvent(GameControllerEvent::AREA_SERVER_LOAD_COMPLETE);
    GameLog::print("Initializing home area layout...");
    Game::map().addEventListener(NorvReadyEvent::READY, this, &GameController::onMapReady,
                                 BETWEEN_STAGE_AND_HUD);
    Game::map().initializeLayout(InitialGameArea::xml());
}

void GameController::clearManagersAndMap() {
    if (activePlayer()) {
        activePlayer()->hideBarrackList();
    }
    GameLog::print("Clearing managers and map...");
    // The streamer is let go first, then the selection while its views still exist, then the
    // renderer, the stage and the managers, and the map last. Removing the listener keeps a layout
    // that was still loading from reaching `onMapReady`.
    _streamer = nullptr;
    dropSelection();
    Game::map().removeEventListeners(NorvReadyEvent::READY, this);
    Game::isoStage().stopAreaRenderer();
    Game::isoStage().dispose();
    stopManagers();
    Game::map().dispose();
}

void GameController::onMapReady() {
    Game::map().removeEventListeners(NorvReadyEvent::READY, this);
    Game::map().createPlayerMapLayout();
    Game::isoStage().mainContainer()->setPosition(OPENING_VIEW);
    PopupManager::instance().removeCurrentPopup();
    dispatchEvent(GameControllerEvent::AREA_MAP_LOAD_COMPLETE);
    initGameIsoObject();
}

void GameController::initGameIsoObject() {
    _streamer =
        make<MapStreamer>(*_targetPlayer, weakCall(this, &GameController::onAllObjectsAdded));
    Game::isoStage().startAreaRenderer();
    Game::isoStage().resetMoving();
    // The mouse controller of the buildings starts only at home, while the camera starts on every
    // map.
    if (inHome()) {
        DisplayObjectMouseController::getInstance().start();
    }
    CameraController::instance().start();
    SpriteSheetRenderManager::instance().start();
}

void GameController::onAllObjectsAdded() {
    _streamer = nullptr;
    if (inHome() && _targetPlayer != activePlayer()) {
        // The player left this map before it stood, and the home is on its way.
        return;
    }
    // These start only now, when all objects stand. A state that fits no branch starts none of
    // them, and still gets its walls, the end of the loading screen and the zoom.
    if (state() == GameState::FIGHTWAITING || state() == GameState::REVENGE) {
        FightController::instance().start();
    } else if (state() == GameState::REFIGHT) {
        RePlayFightingController::instance().start();
    } else if (inHome()) {
        startHome();
    }
    WallController::instance().refreshWalls();
    Game::areaLoadingScreen().hide();
    GameLog::print("The map stands.");
    // Goes through `setViez`, so the zoom is held between `lowestZoom` and `MAX_ZOOM`: where the
    // lowest is 1.1, the tween to 1 ends at 1.1. The player's base factor is left alone.
    tween(&CameraController::instance(), ZOOM_IN_SECONDS)
        .to(&CameraController::viez, &CameraController::setViez, 1)
        .onComplete([] { GameLog::print("The map is ready."); });
}

void GameController::tryPurchaseObjectPlacing(IsoBuilding& view) {
    const Ref<IsoBuilding> bought = refOf(&view);
    PlacingBuildingController& placement = PlacingBuildingController::instance();
    // A building let go on taken ground still waits to be moved on; it goes back to its own place.
    if (placement.isMoving() && !placement.isTryingPurchasePlacing()) {
        placement.cancel();
    }
    placement.setTryingPurchasePlacing(true);
    placement.setPlacingBuilding(bought);

    DisplayObjectMouseController& input = DisplayObjectMouseController::getInstance();
    // The building becomes the current one before `onClick`, and is what `cancelPurchaseObject`
    // looks up should the player give up.
    input.setCurIsoBuilding(bought);
    input.setLastSelectedIsoBuilding(bought);
    view.onClick();

    // True from `checkPlaceCollision` is taken here to mean that the building may stand, in spite
    // of the name. The answer is stored before the tip opens.
    placement.setOkToPlace(Game::map().checkPlaceCollision(view, view.gridPoint()));
    ShopBuildingConfirmTip::instance().show(bought);
}

void GameController::startPurchaseObject(IsoBuilding& view) {
    PlacingBuildingController::instance().place();
    setState(GameState::HOME);
    DisplayObjectMouseController::getInstance().setCurIsoBuilding(refOf(&view));
    view.unClick();
}

void GameController::cancelPurchaseObject() {
    GameIsoStage::hideNameTextHoverGraphic();
    DisplayObjectMouseController& input = DisplayObjectMouseController::getInstance();
    // Read before `setCurIsoBuilding(nullptr)` wipes it; without a current building there is
    // nothing to take off the map.
    if (const Ref<IsoBuilding> bought = input.curIsoBuilding()) {
        Game::map().removeMapObject(bought.get());
    }
    input.setCurIsoBuilding(nullptr);
    PlacingBuildingController::instance().cancel(true);
    // The map editor's buildings are dropped in the same way, and the edit goes on.
    if (state() != GameState::MAP_EDITE) {
        setState(GameState::HOME);
    }
}

void GameController::initQuest() {
    // Listens before `load` is called, so quests that are ready at once are not missed.
    QuestManager::instance().addEventListener(QuestManagerEvent::INIT_FINISHED,
                                              &UserHelpController::instance(),
                                              &UserHelpController::loadHelpFile);
    QuestManager::instance().load();
}

void GameController::dispose() {
    clearManagersAndMap();
}

} // namespace tavrenn
