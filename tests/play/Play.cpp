/*
 * Drives the real client from a test: it starts the client against a test server, moves the
 * virtual clock, turns map cells and names into stage points, and sends pointer input there.
 * Nearly every helper rests on `settle`, which runs frames until transfers, commands and sliding
 * windows are finished, so that the next step meets a stable screen. Stage points depend on the
 * camera, so they have to be computed after the last pan. A helper that cannot reach its goal
 * throws, with the visible texts in the message where they help.
 */
#include "play/Play.h"

#include "app/Client.h"
#include "game/Game.h"
#include "game/GameLayers.h"
#include "game/GameShell.h"
#include "game/business/CommandController.h"
#include "game/control/CameraController.h"
#include "game/control/GameController.h"
#include "game/control/PlayerBuildingManager.h"
#include "game/model/GameObjectManager.h"
#include "game/view/iso/DisplayObjectMouseController.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/IsoBuilding.h"
#include "game/view/loaders/AreaLoadingScreen.h"
#include "game/view/popup/PopupManager.h"
#include "gateway/BaseGenerator.h"
#include "platform/http/Transfer.h"
#include "platform/input/Input.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tween.h"
#include "services/config/AppConfig.h"
#include "services/texture/ViewFactory.h"
#include "services/utils/GameLog.h"

#include <fmt/core.h>

namespace tavrenn::test {
namespace {

/// Long enough for the action bar and other things that rise into place.
constexpr double SLIDE_TIME = 500;

// Throwing ends the test from any depth, also from helpers that return a value, where the ASSERT
// macros cannot be used.
[[noreturn]] void giveUp(const std::string& why) {
    throw std::runtime_error(why);
}

// Climbs the parents until it meets the ancestor or runs out. An object counts as within itself,
// and null is within nothing.
bool isWithin(const DisplayObject* object, const DisplayObject& ancestor) {
    return object && (object == &ancestor || isWithin(object->parent(), ancestor));
}

bool isWindowSliding() {
    const PopupManager& popups = PopupManager::instance();
    const PopupProperties* current = popups.currentPopupProperties();
    if (current && !current->slideIn.expired()) {
        return true;
    }
    // A closing window need not be the current one any more, so the container is searched too.
    // Children that are not popups turn into null and are passed over.
    return std::ranges::any_of(GameLayers::instance().popupContainer().children(),
                               [&popups](const Ref<DisplayObject>& child) {
                                   const auto window = as<Popup>(child);
                                   return window && popups.isClosing(*window);
                               });
}

bool isQuiet() {
    return Transfers::instance().isIdle() && CommandController::instance().isIdle() &&
           !isWindowSliding();
}

Point onStage(Point onMap) {
    return Game::isoStage().mainContainer()->localToGlobal(onMap);
}

} // namespace

// Missing content is reported only here, so a test that provokes it on purpose can clear the set
// before it ends.
Launch::~Launch() {
    for (const std::string& line : missingContent) {
        ADD_FAILURE() << line;
    }
    // The client calls back into this fixture, so it goes first.
    restartScope(deviceTime());
}

void Launch::start() {
    // Installed before the client starts, so that gaps met during start-up are caught as well. The
    // set keeps a repeated line once.
    GameLog::setConsole([this](GameLog::Level, const std::string& line) {
        if (line.starts_with("Error::Missing ") || line.starts_with("Error::加载失败")) {
            missingContent.insert(line);
        }
    });
    server.connect();
    ViewFactory::prefetch();
    standIns = startClient({{user, language}, TestServer::URL, TestServer::secrets()});
    // From here on `editAccount` settles the client before a change and reloads it afterwards.
    _isRunning = true;
}

void Launch::launch() {
    start();
    // The order follows the start-up itself: the map can be waited for only once the game exists,
    // and the cover is looked at last.
    runOrFail("start-up to complete", [] { return Game::instance().isStartupComplete(); });
    waitForMap();
    while (GameShell::instance()->isLoadingScreenShown()) {
        skip(SECOND);
    }
    settle();
}

// Settling first lets pending commands reach the gateway before the client goes. The server
// belongs to the fixture and lives on, so the account survives the restart, while the client has
// to load everything again.
void Launch::restartAfter(double milliseconds) {
    settle();
    stage().exit();
    restartScope(deviceTime() + milliseconds);
    launch();
}

void Launch::switchTo(std::string otherUser) {
    user = std::move(otherUser);
    restartAfter(0);
}

void Launch::runOrFail(const char* goal, const std::function<bool()>& isReached) {
    if (!runUntil(isReached)) {
        giveUp(fmt::format("Waited in vain for {}. Shown: {}", goal,
                           testing::PrintToString(shownTexts())));
    }
}

void Launch::settle() {
    // One frame has to pass first. A tap just given may not have sent its command yet, and the
    // game would look quiet too early.
    step();
    runOrFail("the game to settle", isQuiet);
}

void Launch::waitForMap() {
    // Quiet is not enough here: objects are still being added to the map, or the area screen still
    // covers it, after the last reply has come in.
    runOrFail("the map", [] {
        return isQuiet() && !GameController::getInstance().isoAddingPlayerObjects() &&
               !Game::areaLoadingScreen().visible();
    });
    // Brings the camera to the end of its movement at once, so that stage points computed after
    // this do not shift.
    finishTweensOf(&CameraController::instance());
    settle();
}

void Launch::reloadHome() {
    GameController::getInstance().goHome();
    waitForMap();
}

void Launch::passTime(double milliseconds) {
    // Nothing may be in flight during the jump, or a pending request would suddenly be as old as
    // the time skipped.
    settle();
    skip(milliseconds);
    CameraController::instance().start();
    // One full interval of frames, enough for the status ticker to notice jobs that ended during
    // the jump.
    run(PlayerBuildingManager::PASS_INTERVAL);
    settle();
}

// Returns a copy, so changing it does not reach the gateway; use `editAccount` for that. An
// unknown user makes `value()` throw.
gateway::Account Launch::account() {
    return server.gateway().account(user).value();
}

void Launch::editAccount(const AccountEdit& edit) {
    // Before the first start there is no client to settle or reload, and only the gateway's record
    // changes.
    if (_isRunning) {
        settle();
    }
    server.gateway().editAccount(user, edit);
    if (_isRunning) {
        reloadHome();
    }
}

void Launch::giveTopLevelBase() {
    editAccount([this](gateway::Account& account) {
        account.base = gateway::topLevelBase(server.gateway().catalogue());
        account.troops.clear();
        account.coin = account.oil = 100'000;
        account.points = 100'000;
    });
}

void Launch::addOpponent(const std::string& uid, const AccountEdit& edit) {
    server.gateway().editAccount(uid, [&edit](gateway::Account& account) {
        // Set before the caller's edit, which can therefore still override it.
        account.isNew = false;
        if (edit) {
            edit(account);
        }
    });
}

Player& Launch::player() {
    return *GameObjectManager::getInstance().activePlayer();
}

PlayerBuilding& Launch::building(std::string_view key, int nth) {
    using enum BuildingType;
    // Searches the base on show, which may be an opponent's, whereas `player()` gives the active
    // player.
    const Player& owner = *GameController::getInstance().targetPlayer();
    int passed = 0;
    for (const auto kind :
         {Town, Worker, Barrack, Output, Defence, Container, Wall, Bomb, Garbage}) {
        for (const Ref<PlayerBuilding>& model : owner.buildingsOfType(kind)) {
            // The counter moves only on a matching key. With `nth` 1 the first match compares 0
            // with 1 and raises it to 1, and the second match compares equal and is returned.
            // After a failed search it holds the number found, for the message.
            if (model->base_cache_key() == key && passed++ == nth) {
                return *model;
            }
        }
    }
    giveUp(fmt::format("The base has only {} of {}", passed, key));
}

IsoBuilding& Launch::viewOf(const PlayerBuilding& model) {
    const Ref<IsoBuilding> view = IsoBuilding::of(model);
    if (!view) {
        giveUp(model.base_cache_key() + " is not on the map");
    }
    // The local Ref ends here, so the result lasts only while something else holds the view. Fetch
    // it anew after a reload.
    return *view;
}

// Averages two opposite corners: for cell 6,21 these are the grid points 6,21 and 7,22.
Point Launch::pointOf(GridPoint cell) {
    const auto corner = [](GridPoint at) { return Game::map().gridToScreen(at); };
    return onStage((corner(cell) + corner({cell.gridX + 1, cell.gridY + 1})) * 0.5);
}

Point Launch::pointOf(const IsoBuilding& view) {
    const GridPoint first = view.shownCell();
    const GridPoint last{first.gridX + view.gridWidth() - 1, first.gridY + view.gridLength() - 1};
    // Halfway between the first and the last cell. A footprint of 3 by 3 at 6,21 ends at 8,23, so
    // the result is the middle of cell 7,22.
    return (pointOf(first) + pointOf(last)) * 0.5;
}

void Launch::lookAt(Point stagePoint) {
    CameraController& camera = CameraController::instance();
    // Distances on the stage are divided by the camera's scale: at 0.5, a point 100 units right of
    // the middle needs a pan of 200.
    const Point offset = (stagePoint - stage().area().centre()) * (1 / camera.viez());
    camera.doPanto(offset.x, offset.y);
    step();
}

void Launch::tapCell(GridPoint cell) {
    lookAt(pointOf(cell));
    // Computed again, because the pan has just moved the cell on the stage.
    tap(pointOf(cell));
}

Point Launch::lookFor(IsoBuilding& building) {
    const Ref<IsoBuilding> view = refOf(&building);
    lookAt(pointOf(*view));
    // Its footprint may be hidden behind what stands in front of it.
    Point spot = pointOf(*view);
    // Climbs in steps of 4, say from 300 to 296 to 292, until the hit test finds this very
    // building. At the top edge it gives up and falls back to the middle of the footprint.
    while (spot.y > 0 && DisplayObjectMouseController::buildingUnder(spot) != view) {
        spot.y -= 4;
    }
    return spot.y > 0 ? spot : pointOf(*view);
}

void Launch::tapBuilding(const PlayerBuilding& model) {
    tap(lookFor(viewOf(model)));
    // `settle` does not watch the action bar, so its rise needs a wait of its own.
    run(SLIDE_TIME);
    settle();
}

void Launch::dragBuilding(const PlayerBuilding& model, GridPoint cell) {
    const IsoBuilding& view = viewOf(model);
    // A difference between two stage points, so the pan below leaves it valid. Centring halfway
    // along it gives the start and the end an equal chance to be on the stage.
    const Point travel = pointOf(cell) - pointOf(view.shownCell());
    lookAt(pointOf(view) + travel * 0.5);

    // The building is lifted only when the pointer has strayed from the press, and keeps its
    // distance from the pointer from then on.
    // The very middle of an even footprint is the corner of four cells.
    const Point grip = pointOf(view) + Point{0, 6};
    const Point lifted = grip + Point{24, 5};
    press(grip);
    moveTo(lifted);
    moveTo(lifted + travel * 0.5);
    // Pointer and building now move together, so shifting the pointer by exactly `travel` brings
    // the origin onto the cell.
    moveTo(lifted + travel);
    release(lifted + travel);
    settle();
}

void Launch::forEachShown(DisplayObject& object, const std::function<void(DisplayObject&)>& visit) {
    // An invisible container hides its whole subtree, even children that are marked visible
    // themselves.
    if (!object.visible()) {
        return;
    }
    visit(object);
    if (const auto* container = dynamic_cast<Container*>(&object)) {
        for (const Ref<DisplayObject>& child : container->children()) {
            forEachShown(*child, visit);
        }
    }
}

bool Launch::isReachable(const DisplayObject& object) {
    const Point centre = centreOf(object);
    // Input may hit a child, such as the label on a button, so the target only has to lie within
    // the object.
    return stage().area().contains(centre) && isWithin(Input::targetAt(centre).get(), object);
}

DisplayObject* Launch::find(std::string_view name) {
    DisplayObject* topmost = nullptr;
    forEachShown(stage(), [&](DisplayObject& object) {
        if (object.name() == name) {
            // Later visits lie further up, so overwriting leaves the topmost match.
            topmost = &object;
        }
    });
    return topmost;
}

void Launch::tapButton(std::string_view name) {
    settle();
    tapButtonAtOnce(name);
    settle();
}

void Launch::tapButtonAtOnce(std::string_view name) {
    // Looks the button up anew in every frame, as it may still be rising, be covered or not exist
    // yet. The limit is twice the slide time, 1000 ms.
    const auto isReady = [name] { return find(name) && isReachable(*find(name)); };
    if (!runUntil(isReady, 2 * SLIDE_TIME)) {
        giveUp(fmt::format("The button \"{}\" is {}. Shown: {}", name,
                           find(name) ? "covered or off the screen" : "not there",
                           testing::PrintToString(shownTexts())));
    }
    tap(*find(name));
}

std::vector<std::string> Launch::shownTexts() {
    std::vector<std::string> texts;
    forEachShown(stage(), [&texts](DisplayObject& object) {
        if (const auto* field = dynamic_cast<TextField*>(&object);
            field && !field->text().empty()) {
            texts.push_back(field->text());
        }
    });
    return texts;
}

std::string Launch::text(std::string_view key) {
    return AppConfig::text().getText(key);
}

bool Launch::isWindowOpen() {
    return PopupManager::instance().isActive();
}

} // namespace tavrenn::test
