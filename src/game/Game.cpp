/*
 * Brings the game up in a fixed order: settings, session and model from the startup record, then
 * services, display layers and ports, and finally the login and the map load, whose events may
 * arrive in either order. The map and the HUD stay hidden until the map is ready, and when both
 * events have come the game loop starts. After that, payment events drive the loading screen, and
 * key presses lead to the exit question or to a developer command.
 */
#include "game/Game.h"

#include "game/DeveloperKeys.h"
#include "game/GameFonts.h"
#include "game/GameInitialLoadEvent.h"
#include "game/GameLayers.h"
#include "game/StartupRecord.h"
#include "game/Wiring.h"
#include "game/business/CommandController.h"
#include "game/business/pay/PaymentProxyCommand.h"
#include "game/business/user/LogCommands.h"
#include "game/control/GameController.h"
#include "game/control/GameLoop.h"
#include "game/control/battle/BattleMusic.h"
#include "game/model/GameObjectManager.h"
#include "game/util/icons/IconFactory.h"
#include "game/util/sound/GameSoundMap.h"
#include "game/util/sound/MusicSwitch.h"
#include "game/util/sound/StartGameBackgroundMusicCommand.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/gui/GUI.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/GameMap.h"
#include "game/view/loaders/AreaLoadingScreen.h"
#include "game/view/popup/ConfirmPopup.h"
#include "game/view/popup/ErrorPopups.h"
#include "game/view/popup/PopupManager.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/time/Clock.h"
#include "platform/value/Convert.h"
#include "platform/value/Strings.h"
#include "services/analytics/NorvTackerManager.h"
#include "services/config/AppConfig.h"
#include "services/config/MapConfig.h"
#include "services/net/NorvCacheManager.h"
#include "services/net/NorvLoadService.h"
#include "services/sound/NorvSoundManager.h"
#include "services/texture/ViewFactory.h"
#include "services/utils/GameLog.h"

#include <algorithm>
#include <stdexcept>

namespace tavrenn {
namespace {

// The shares of start-up's progress.
constexpr double AREA_MAP_LOAD_WEIGHT = 40;
constexpr double PLAYER_LOGIN_WEIGHT = 60;
// The sum of the two shares, so that progress ends at exactly 1. A new share has to be added here
// too.
constexpr double TOTAL_LOAD_WEIGHT = 100;

constexpr char EXIT_DIALOG[] = "exitDialog";

/// A part that is missing, or is no number, counts as 0.
std::array<int, 3> versionParts(std::string_view version) {
    const std::vector<std::string> texts = split(version, ".");
    std::array<int, 3> parts{};
    for (std::size_t index = 0; index < std::min(parts.size(), texts.size()); ++index) {
        parts[index] = toInt(texts[index]);
    }
    return parts;
}

void startLoadService() {
    Ref<INorvCacheManager> cache = std::make_shared<NoNorvManager>();
    // Reads the game settings, so `configure` must have run before; without the flag the
    // `NoNorvManager` stays in place.
    if (AppConfig::game().getBooleanValue("LOAD_CACHE_ENABLED")) {
        cache = std::make_shared<NorvCacheManager>();
    }
    NorvLoadService::getInstance().initialize(cache);
}

void startSound() {
    NorvSoundManager& sounds = NorvSoundManager::getInstance();
    sounds.setDefaultGroupVolume(NorvSoundManager::MUSIC_GROUP, 1);
    sounds.setDefaultGroupVolume(NorvSoundManager::BATTLE_MUSIC_GROUP, 1);
    MusicSwitch::restore();
    sounds.initialize(GameSoundMap::getSoundFxLookup());
}

void showMapAndHud(bool shown) {
    GameLayers::instance().isoStageContainer().setVisible(shown);
    GameLayers::instance().hudContainer().setVisible(shown);
}

void offerUpdate() {
    const Value& latest = GameObjectManager::getInstance().gameVersion;
    // An empty code counts as 0.0.0, which is above no version, so nothing is offered.
    if (Game::checkVersion(latest["code"].textOr())) {
        ConfirmPopup::show({.title = AppConfig::text().getText("tip"),
                            .message = latest["info"].textOr(),
                            .onOk = Game::goUpdate,
                            .okText = AppConfig::text().getText("update"),
                            .cancelText = std::nullopt});
    }
}

bool isOnScreen(std::string_view dialog) {
    const auto& open = PopupManager::instance().activePopups();
    return std::any_of(open.begin(), open.end(),
                       [dialog](const Ref<Popup>& popup) { return popup->name() == dialog; });
}

void confirmExit() {
    // Pressing the back key again must not stack a second question on the first.
    if (isOnScreen(EXIT_DIALOG)) {
        return;
    }
    const Config& texts = AppConfig::text();
    ConfirmPopup::Options question{.message = texts.getText("requireExitGame"),
                                   .icon = IconFactory::instance().getGoldCupIcon(),
                                   .onOk = [] { Stage::instance().exit(); },
                                   .onCancel = [] {},
                                   .okText = texts.getText("ok"),
                                   .cancelText = texts.getText("cancel")};
    // The refresh dialog leaves only by a reload, which brings it back while the server is away,
    // and the reload drops the windows that wait: behind it the question would never come.
    const auto dialog = isOnScreen(REFRESH_DIALOG)
                            ? ConfirmPopup::showImmediately(std::move(question))
                            : ConfirmPopup::show(std::move(question));
    // This name is what `isOnScreen` looks for at the next press; without it each press would ask
    // again.
    dialog->setName(EXIT_DIALOG);
}

} // namespace

GameIsoStage& Game::isoStage() {
    return GameIsoStage::instance();
}

GameMap& Game::map() {
    return GameMap::instance();
}

GUI& Game::UI() {
    return GUI::instance();
}

AreaLoadingScreen& Game::areaLoadingScreen() {
    return GameLayers::instance().areaLoadingScreen();
}

void Game::init() {
    // Keys may arrive before the layers exist; `_hasLayers` keeps them from the dialogs and
    // commands until then.
    Stage::instance().addEventListener(KeyboardEvent::KEY_DOWN, this, &Game::onKeyDown);
}

// Closed to callers, whatever the index. `createLayers` fills the display list through the base
// class's method instead.
void Game::addChildAt(const Ref<DisplayObject>& child, int) {
    throw std::logic_error("You shouldn't add anything to kvd directly! Failed to add: " +
                           (child ? child->name() : "null") + " to the display list");
}

void Game::configure(const StartupRecord& record) {
    _paymentChanel = record.paymentChanel;
    IconFactory::instance().setPaymentChanel(_paymentChanel);
    GameSession::setActiveSession(GameSession(record.launchVars));
    AppConfig::text().populate(record.gameText);
    AppConfig::game().populate(record.gameProps);
    AppConfig::env().populate(record.configData);
    // Takes its values from the environment settings, so it has to follow their `populate`.
    MapConfig::getInstance().populate(AppConfig::env().getAllProperties());
    GameObjectManager::getInstance().init(record.database);
    TextFieldFactory::getInstance().registerFonts(gameFonts());
}

void Game::initialize(const StartupRecord& record) {
    const double startedAt = deviceTime();
    configure(record);
    // Kept in a member because `onMapComplete` measures the resource phase from here. That figure
    // therefore includes setting up services and layers, not just loading.
    _configuredAt = deviceTime();
    sendStartGameLog("ConfigInit", _configuredAt - startedAt);

    ViewFactory::init();
    const double servicesStartedAt = deviceTime();
    startLoadService();
    startSound();
    createLayers();
    connectPorts();
    sendStartGameLog("PlatformInit", deviceTime() - servicesStartedAt);

    // The listeners go in before `startGame`, so that a completion event sent during that call is
    // not missed.
    followStartup();
    GameController::getInstance().startGame();
    // The large atlases are cut while the login is on its way.
    ViewFactory::initViews();
    followPayments();
    GameLog::print(NorvTackerManager::STARTUP_INITIALIZE_COMPLETED);
}

void Game::createLayers() {
    GameLayers& layers = GameLayers::instance();
    layers.setIsoStage(weakOf(&isoStage()));
    layers.isoStageContainer().addChild(refOf(&isoStage()));
    layers.hudContainer().addChild(refOf(&UI()));
    UI().addEventListener(MouseEvent::ROLL_OVER, this, [this] { _isOverUI = true; });
    UI().addEventListener(MouseEvent::ROLL_OUT, this, [this] { _isOverUI = false; });
    // Nothing shows through until `onMapComplete` turns both containers on again.
    showMapAndHud(false);
    for (const Ref<Sprite>& layer : layers.all()) {
        // Names the base class explicitly, since this class's own `addChildAt` throws. Adding at
        // `numChildren()` appends, so the order of `all()` is the stacking order, the last on top.
        Container::addChildAt(layer, numChildren());
    }
    // Set last: from here on a key press may open a dialog or run a command, and both need the
    // layers in place.
    _hasLayers = true;
}

void Game::followStartup() {
    dispatchEvent(GameInitialLoadEvent(GameInitialLoadEvent::INITIAL_LOAD_START));
    GameController& flow = GameController::getInstance();
    flow.addEventListener(GameControllerEvent::PLAYER_LOGIN_COMPLETE, this, &Game::onLoginComplete);
    flow.addEventListener(GameControllerEvent::AREA_MAP_LOAD_COMPLETE, this, &Game::onMapComplete);
}

void Game::followPayments() {
    const auto showWhile = [this](EventType<> stage, const char* textKey) {
        // The key is captured by value and its text is looked up when the event comes, so the
        // listener holds nothing of this call.
        PaymentProxyCommand::instance().addEventListener(stage, this, [textKey] {
            areaLoadingScreen().show(AppConfig::text().getText(textKey));
        });
    };
    showWhile(PaymentEvent::STAR_PAYMENT, "onStartPay");
    showWhile(PaymentEvent::CHECKING_PAYMENT, "onCheckingPay");
    // Failure and success both take the loading screen away; an ending left out here would leave
    // it covering the game.
    for (const auto end : {PaymentEvent::FAILED_PAYMENT, PaymentEvent::FINISHED_PAYMENT}) {
        PaymentProxyCommand::instance().addEventListener(end, this, [] { hideMask(); });
    }
}

void Game::onLoginComplete() {
    _isLoggedIn = true;
    reportProgress();
}

void Game::onMapComplete() {
    _isMapReady = true;
    // The map is shown as soon as it is ready, even if the login is still under way.
    showMapAndHud(true);
    dispatchEvent(GameInitialLoadEvent(GameInitialLoadEvent::INITIAL_GAME_MAP_COMPLETE, 1));
    sendStartGameLog("ResourceInit", deviceTime() - _configuredAt);
    reportProgress();
}

void Game::reportProgress() {
    // The flags count as 0 or 1: with only the map ready progress is 40 / 100 = 0.4, with only the
    // login 0.6.
    const double done = AREA_MAP_LOAD_WEIGHT * _isMapReady + PLAYER_LOGIN_WEIGHT * _isLoggedIn;
    dispatchEvent(GameInitialLoadEvent(GameInitialLoadEvent::INITIAL_LOAD_PROGRESS,
                                       done / TOTAL_LOAD_WEIGHT));
    if (_isMapReady && _isLoggedIn) {
        // Start-up stops listening before it announces completion, so a later login or map load
        // does not run this again.
        GameController::getInstance().removeEventListeners(this);
        dispatchEvent(GameInitialLoadEvent(GameInitialLoadEvent::INITIAL_LOAD_COMPLETE, 1));
        markStartupComplete();
    }
}

void Game::markStartupComplete() {
    const double startedAt = deviceTime();
    // `exchange` returns the former flag, so this block runs on the first call alone, while a
    // repeated call still starts the loop and sends the log.
    if (!std::exchange(_isStartupComplete, true)) {
        guarded([] { PendingUpdateController::instance().runPendingUpdates(); });
        StartGameBackgroundMusicCommand().execute();
        offerUpdate();
    }
    GameLoop::instance().start();
    sendStartGameLog("WorldInit", deviceTime() - startedAt);
}

void Game::onStartupFailure(std::string message) {
    dispatchEvent(GameInitialLoadErrorEvent(GameInitialLoadErrorEvent::INITIAL_LOAD_FAILURE,
                                            std::move(message)));
}

bool Game::checkVersion(std::string_view code) {
    const std::string& own = GameSession::activeSession().version();
    // The arrays compare part by part as numbers, so "1.10.0" is above "1.9.5", which a comparison
    // of texts would deny. Equal versions give false, and so does a session without a version.
    return !own.empty() && versionParts(code) > versionParts(own);
}

void Game::goUpdate() {
    Device::instance().openUrl(GameSession::activeSession().updateUrl);
    sendStartGameLog("AppUpdateInit");
}

void Game::muteMusic() {
    // Peace and battle music are separate groups, and both must go to 0; other groups keep their
    // volume.
    NorvSoundManager::getInstance().setGroupVolume(NorvSoundManager::MUSIC_GROUP, 0);
    NorvSoundManager::getInstance().setGroupVolume(NorvSoundManager::BATTLE_MUSIC_GROUP, 0);
}

void Game::resumeMusic() {
    resumeCurrentMusic();
}

void Game::showMask() {
    areaLoadingScreen().show();
}

void Game::hideMask() {
    areaLoadingScreen().hide();
}

void Game::showGameIsoStage() {
    isoStage().startAreaRenderer();
    // `createLayers` has already added the stage once, so it is added again only if it has been
    // taken off since.
    if (!isoStage().parent()) {
        GameLayers::instance().isoStageContainer().addChild(refOf(&isoStage()));
    }
}

void Game::dispose() {
    GameController::getInstance().dispose();
}

void Game::onKeyDown(KeyboardEvent& event) {
    const bool isBack = event.keyCode == KeyboardEvent::BACK || event.keyCode == 'R';
    // 'R' stands in for the back key on a keyboard that has none.
    if (isBack) {
        // Done even before the layers exist: the platform's own response to the back key is held
        // off in any case, and listeners further on do not see the press.
        event.preventDefault();
        event.stopImmediatePropagation();
    }
    if (_hasLayers && isBack) {
        confirmExit();
    } else if (_hasLayers) {
        runDeveloperKey(event.keyCode);
    }
    GameLog::printError("key ", event.keyCode);
}

} // namespace tavrenn
