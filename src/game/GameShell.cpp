/*
 * Takes the application from an empty stage to a running game. Being added to the stage shows the
 * cover, fills the launch settings and starts the file transfers; the game object is put on screen
 * meanwhile, still without its data. Each transfer reports its end through `onFileEnded`, and when
 * the last one is in, the record goes to `Game::initialize`, or a notice offers to load the failed
 * files again. From then on the game's own progress events drive the percentage, and reaching 100
 * releases the cover.
 */
#include "game/GameShell.h"

#include "game/Devices.h"
#include "game/Game.h"
#include "game/GameInitialLoadEvent.h"
#include "game/business/user/LogCommands.h"
#include "game/shell/InfoPanel.h"
#include "game/shell/StartCover.h"
#include "game/shell/StartupFailureNotice.h"
#include "game/view/gui/GUI.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/http/Transfer.h"
#include "platform/time/Clock.h"
#include "platform/value/Convert.h"
#include "platform/value/Strings.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/EventActionDef.h"

#include <algorithm>

namespace tavrenn {
namespace {

// The shares of the progress, in per cent.
constexpr double CONFIG_LOAD_WEIGHT = 10;
constexpr double GAME_TEXT_LOAD_WEIGHT = 5;
constexpr double GAME_PROPS_LOAD_WEIGHT = 5;
constexpr double GAME_DATABASE_LOAD_WEIGHT = 10;
constexpr double GAME_LOAD_WEIGHT = 10;
constexpr double MAP_LOAD_WEIGHT = 60;
// The six weights above must add up to this: 30 for the files, 10 for the game and 60 for the map.
// With a smaller sum `percentLoaded` never gets to 100 and the cover stays; with a larger one the
// cover is released too early.
constexpr int TOTAL_LOAD_WEIGHT = 100;

/// By the device's code. Every other language gets the English texts.
constexpr std::pair<std::string_view, std::string_view> LANGUAGES[] = {
    {"zh-Hant", "zh_TW"}, {"zh_TW", "zh_TW"}, {"zh-Hans", "zh_CN"}, {"zh_CN", "zh_CN"}};

// `xmlToLaunchVars` looks up only the names in this table, so a new setting needs a row here
// before an element can override it.
constexpr std::pair<std::string_view, std::string LaunchVars::*> LAUNCH_VARS[] = {
    {"language", &LaunchVars::language},
    {"appVersion", &LaunchVars::appVersion},
    {"appId", &LaunchVars::appId},
    {"cdnUrl", &LaunchVars::cdnUrl},
    {"config_url", &LaunchVars::config_url},
    {"game_text_url", &LaunchVars::game_text_url},
    {"game_props_url", &LaunchVars::game_props_url},
    {"game_database_url", &LaunchVars::game_database_url},
    {"help_url", &LaunchVars::help_url},
    {"game_quest_url", &LaunchVars::game_quest_url},
    {"cache_buster", &LaunchVars::cache_buster},
    {"updateUrl", &LaunchVars::updateUrl},
    {"gateway", &LaunchVars::gateway},
    {"environment", &LaunchVars::environment},
    {"uid", &LaunchVars::uid},
};

// Accepts any content, so a file stored this way fails only when its transfer does.
template <std::string StartupRecord::*member>
bool storeAsIs(StartupRecord& record, std::string content) {
    record.*member = std::move(content);
    return true;
}

// Keeps just the text of the root element. Content that does not parse leaves the record untouched
// and returns false, which marks the file as failed and lets the player retry it.
bool storeTexts(StartupRecord& record, std::string content) {
    auto root = Xml::parse(content);
    if (root) {
        record.gameText = std::move(root->text);
    }
    return root.has_value();
}

bool storeDatabase(StartupRecord& record, std::string content) {
    auto root = Xml::parse(content);
    if (root) {
        record.database = std::move(*root);
    }
    return root.has_value();
}

} // namespace

GameShell::GameShell() : _createdAt(getTimer()) {}

GameShell* GameShell::instance() {
    return Port<GameShell>::get();
}

void GameShell::init() {
    Port<GameShell>::connect(refOf(this));
    const Devices::DeviceDetails device = Devices::getDeviceDetails();
    _area = {0, 0, 1.0 * device.width, 1.0 * device.height};
    setScale(device.scale);
    Stage::instance().setTouchMode(Stage::TouchMode::Gestures);
    _infoPanel = addNew<InfoPanel>();
    addEventListener(ADDED_TO_STAGE, this, &GameShell::onAddToStage);
}

double GameShell::loadingTime() const {
    return getTimer() - _createdAt;
}

// Codes are compared whole: "zh-Hant" gives "zh_TW", but a bare "zh" stays "en". Call it before
// the object reaches the stage, because the cover and the address of the texts take the language
// from there.
void GameShell::setDeviceLanguage(std::string_view code) {
    _language = "en";
    for (const auto& [deviceCode, language] : LANGUAGES) {
        if (code == deviceCode) {
            _language = language;
        }
    }
}

void GameShell::onAddToStage() {
    // Start-up must run once, even if this object is later taken off the stage and added again.
    removeEventListener(ADDED_TO_STAGE, this, &GameShell::onAddToStage);
    _cover = make<StartCover>(_area, _language, Device::instance().applicationVersion());
    showLoadingScreen();

    initPlatform();
}

void GameShell::initPlatform() {
    starLoading();
}

void GameShell::starLoading() {
    // Comes first because `uid()`, the session and the file addresses are all read from these
    // settings.
    _record.launchVars = initConfig();
    _record.paymentChanel = "Plix";
    _infoPanel->appendText("uid::" + uid());
    GameSession::setActiveSession(GameSession(_record.launchVars));
    sendShellLog("LocalInit", loadingTime());
    loadFiles();
    loadMainGame();
}

LaunchVars GameShell::initConfig() {
    LaunchVars vars;
    vars.language = _language;
    vars.appVersion = Device::instance().applicationVersion();
    vars.appId = Device::instance().applicationId();
    vars.cdnUrl = "/assets/";
    vars.config_url = "/assets/game_env";
    vars.game_text_url = "/assets/local/text_" + _language + ".xml";
    vars.game_props_url = "/assets/game_setting";
    vars.game_database_url = "database.local.xml";
    vars.help_url = "/assets/help.xml";
    vars.game_quest_url = "/assets/quest/quest.xml";
    vars.cache_buster = "666666";
    vars.updateUrl = "https://store.example.com/tavrenn";
    vars.gateway = "http://localhost/qox/www/amf/gateway.php";
    vars.uid = getUserId();
    return vars;
}

void GameShell::xmlToLaunchVars(const Xml& settings, LaunchVars& vars) {
    for (const auto& [name, member] : LAUNCH_VARS) {
        if (const Xml* setting = settings.child(name)) {
            vars.*member = setting->text;
        }
    }
}

void GameShell::loadFiles() {
    AnalyticsManager::instance().reportEvent(EventActionDef::GAME_ACTION,
                                             EventActionDef::LOADING_START);
    _loadsStartedAt = getTimer();
    const LaunchVars& vars = _record.launchVars;
    // Every entry starts out as `Loading`, before the first transfer begins, so a file that ends
    // early cannot pass for the last one. Only the database address is put together here:
    // "/assets/" and "database.local.xml" give "/assets/database.local.xml".
    _files = {
        {vars.config_url, CONFIG_LOAD_WEIGHT, storeAsIs<&StartupRecord::configData>},
        {vars.game_text_url, GAME_TEXT_LOAD_WEIGHT, storeTexts},
        {vars.game_props_url, GAME_PROPS_LOAD_WEIGHT, storeAsIs<&StartupRecord::gameProps>},
        {vars.cdnUrl + vars.game_database_url, GAME_DATABASE_LOAD_WEIGHT, storeDatabase},
    };
    for (std::size_t index = 0; index < _files.size(); ++index) {
        load(index);
    }
}

void GameShell::loadMainGame() {
    // Until it has a map the game shows nothing but its dialogs, which belong before the cover.
    addChildAt(refOf(&Game::instance()), getChildIndex(_cover.get()) + 1);
    onMainGameComplete();
}

void GameShell::onMainGameComplete() {
    _hasGame = true;
}

void GameShell::load(std::size_t index) {
    _files[index].state = StartupFile::Loading;
    const auto transfer = make<Transfer>();
    // The listeners hold an index into `_files`, so the list must not be reordered or shortened
    // while transfers run. A transfer that completes still counts as failed when its store
    // function rejects the content.
    transfer->addEventListener(TransferEvent::COMPLETE, this, [this, index](Event& event) {
        onFileEnded(index, _files[index].store(_record, event.targetAs<Transfer>()->takeData()));
    });
    transfer->addEventListener(TransferEvent::ERROR, this,
                               [this, index] { onFileEnded(index, false); });
    transfer->load({_files[index].url});
}

void GameShell::onFileEnded(std::size_t index, bool isLoaded) {
    _files[index].state = isLoaded ? StartupFile::Loaded : StartupFile::Failed;
    updateNumFilesDoneLoading();
}

void GameShell::updateNumFilesDoneLoading() {
    const auto anyIs = [this](auto state) {
        return std::ranges::count(_files, state, &StartupFile::state) > 0;
    };
    // Checked before the failures, so that one notice can name them all. With one file failed and
    // another still loading, nothing happens yet.
    if (anyIs(StartupFile::Loading)) {
        return;
    }
    if (anyIs(StartupFile::Failed)) {
        reportFailedFiles();
        return;
    }
    // Measured from the first attempt, so it includes retries and the time that a failure notice
    // was waiting for an answer.
    sendShellLog("GlobalInit", getTimer() - _loadsStartedAt);
    initGame();
}

void GameShell::reportFailedFiles() {
    std::vector<std::string> urls;
    for (const StartupFile& file : _files) {
        if (file.state == StartupFile::Failed) {
            urls.push_back(file.url);
        }
    }
    _failureNotice = addNew<StartupFailureNotice>(_area, _language, join(urls, "\n"),
                                                  weakCall(this, &GameShell::retryFailedFiles));
}

void GameShell::retryFailedFiles() {
    removeChild(std::exchange(_failureNotice, nullptr));
    for (std::size_t index = 0; index < _files.size(); ++index) {
        // Files that did load keep their state and their content in the record, and are not
        // fetched again.
        if (_files[index].state == StartupFile::Failed) {
            load(index);
        }
    }
}

void GameShell::initGame() {
    Game& game = Game::instance();
    // The listeners go on before `initialize`, so that progress dispatched during that call is not
    // missed.
    for (const auto type : {GameInitialLoadEvent::INITIAL_LOAD_PROGRESS,
                            GameInitialLoadEvent::INITIAL_GAME_MAP_COMPLETE}) {
        game.addEventListener(type, this, &GameShell::onFirstAreaProgress);
    }
    game.addEventListener(GameInitialLoadEvent::ENTER_91, this, [] { Game::UI().show91Link(); });
    game.initialize(_record);
    // The parsed database is dropped once the game has been initialized. The rest of the record
    // has to stay, since `uid()` still reads from it.
    _record.database = {};
}

void GameShell::onFirstAreaProgress(GameInitialLoadEvent& event) {
    _firstAreaLoadPct = event.progress;
    updateLoaderProgress();
}

// A file counts in full once loaded and not at all before. With all files in, the game present and
// half of the first area done, the sum is 30 + 10 + 60 * 0.5 = 70.
int GameShell::percentLoaded() const {
    double sum = MAP_LOAD_WEIGHT * _firstAreaLoadPct + (_hasGame ? GAME_LOAD_WEIGHT : 0);
    for (const StartupFile& file : _files) {
        sum += file.state == StartupFile::Loaded ? file.weight : 0;
    }
    return std::clamp(toInt(sum), 0, TOTAL_LOAD_WEIGHT);
}

void GameShell::updateLoaderProgress() {
    // The flag is set only when 100 is reached, because the exchange is not evaluated before that.
    // Further events at 100 then cannot release the cover a second time.
    if (percentLoaded() == TOTAL_LOAD_WEIGHT && !std::exchange(_isOver, true)) {
        hideLoaderAndShowApp();
    }
}

void GameShell::hideLoaderAndShowApp() {
    // The map appears now, and stays hidden until the cover's bar has run out.
    setChildIndex(&Game::instance(), 0);
    _cover->markLoaded();
}

void GameShell::showLoadingScreen() {
    _lastShowLoadingT = deviceTime();
    addChild(_cover);
    // Added after the cover so that it lies above it.
    addChild(_infoPanel);
    _cover->restart();
}

void GameShell::hideLoadingScreen() {
    removeChild(_cover);
}

bool GameShell::isLoadingScreenShown() const {
    // The cover does not exist until this object is on the stage, and it is kept after hiding so
    // that it can be shown again.
    return _cover && _cover->parent();
}

} // namespace tavrenn
