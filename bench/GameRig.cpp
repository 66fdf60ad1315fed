/*
 * Starts the real client against a gateway in the same process, and steers it between its home and
 * an opponent's base. Requests are routed to the server object and answered within the call.
 * Moving to a base follows one pattern: a frame that gives the command, then more frames until
 * loading, replies, windows and the camera have all come to rest. Scenes can thus begin to measure
 * from a calm game.
 */
#include "bench/GameRig.h"

#include "app/Client.h"
#include "game/Game.h"
#include "game/GameShell.h"
#include "game/business/CommandController.h"
#include "game/control/CameraController.h"
#include "game/control/GameController.h"
#include "game/view/loaders/AreaLoadingScreen.h"
#include "game/view/popup/PopupManager.h"
#include "gateway/BaseGenerator.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Environment.h"
#include "platform/http/Transfer.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tween.h"

#include <cstdlib>
#include <filesystem>

namespace tavrenn::bench {
namespace {

constexpr char GATEWAY_URL[] = "http://gateway.bench/";

// The gateway and the client both take theirs from here, so that the two agree.
gateway::Secrets secrets() {
    return {"benchmark key", "benchmark salt"};
}

/// Mostly the smallest troops, in numbers that fill three camps of 55 places to the last.
std::map<std::string, int> fullCamps() {
    return {{"910101", 35}, {"910102", 35}, {"910103", 35}, {"910104", 1}, {"910105", 1},
            {"910106", 1},  {"910107", 1},  {"910109", 1},  {"910110", 1}};
}

bool isWindowSliding() {
    const PopupManager& popups = PopupManager::instance();
    const PopupProperties* current = popups.currentPopupProperties();
    return current && (!current->slideIn.expired() || popups.isClosing(*popups.currentPopup()));
}

bool isQuiet() {
    return Transfers::instance().isIdle() && CommandController::instance().isIdle() &&
           !isWindowSliding();
}

} // namespace

std::string databaseFile() {
    return Environment::programDir() + "/assets/database.local.xml";
}

void setUpAccounts(gateway::Gateway& gateway) {
    for (const char* uid : {USER, "rival"}) {
        gateway.editAccount(uid, [&](gateway::Account& account) {
            account.base = gateway::topLevelBase(gateway.catalogue());
            account.troops = fullCamps();
            account.coin = account.oil = 250'000;
            // A string_view compares the characters, where two char pointers would compare by
            // address.
            account.isNew = std::string_view(uid) == USER;
        });
    }
}

ScratchDir::ScratchDir() : _path(std::filesystem::temp_directory_path() / "tavrenn-bench-XXXXXX") {
    // mkdtemp writes the real name over the X's in place, so _path names the new folder from here
    // on.
    require(mkdtemp(_path.data()) != nullptr, "to be able to make " + _path);
}

ScratchDir::~ScratchDir() {
    // The error code keeps remove_all from throwing when a file cannot be removed, which in a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

Backstage::Backstage()
    : server(
          {.databaseFile = databaseFile(), .secrets = secrets(), .clock = deviceTime, .seed = 1}) {}

GameRig::GameRig(const Settings& settings) : Rig(settings) {
    Environment::instance().dataDir = dataDir.path();
    setUpAccounts(server);
    // Set before the client starts, as its first requests already need an answer.
    Transfers::instance().route(GATEWAY_URL, [this](const HttpRequest& request) {
        const std::string query = request.url.substr(request.url.find('?') + 1);
        RoutedReply reply;
        offTheClock([&] { reply.body = server.handle(query, *request.body); });
        return reply;
    });
    prefetchContent();
    Mixer::instance().open();
    startClient({{USER, "en"}, GATEWAY_URL, secrets()});

    runUntil("the game to start", [] { return Game::instance().isStartupComplete(); });
    waitForMap();
    runUntil("the cover to go", [] { return !GameShell::instance()->isLoadingScreenShown(); });
    frame();
}

void GameRig::settle() {
    // runUntil tests its goal before it runs a frame. Without this one, a game that has not yet
    // acted on the latest input could pass as settled.
    frame();
    runUntil("the game to settle", isQuiet);
}

void GameRig::waitForMap() {
    runUntil("the map", [] {
        return isQuiet() && !GameController::getInstance().isoAddingPlayerObjects() &&
               !Game::areaLoadingScreen().visible() && !isTweening(&CameraController::instance());
    });
}

void GameRig::goHome() {
    frame([] { GameController::getInstance().goHome(); });
    waitForMap();
}

void GameRig::scoutOpponent() {
    // Or the search would pass over the one opponent, as the last that was found.
    server.editAccount(USER, [](gateway::Account& account) { account.match.reset(); });
    frame([] { GameController::getInstance().invadePlayer(); });
    waitForMap();
}

} // namespace tavrenn::bench
