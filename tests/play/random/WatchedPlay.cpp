/*
 * Drives the game in stretches of frames and checks its rules after each of them, while two hooks
 * on the server spoil and record the traffic. Negative holdings fail at any time; error dialogs,
 * missing content and differences from the gateway fail only while the client is trusted.
 * distrust() suspends those strict checks, and recover() brings them back after a clean reload. A
 * failed check is merely recorded where it happens; the next wait() turns it into an exception
 * that ends the play, and the destructor then prints the journal.
 */
#include "play/random/WatchedPlay.h"

#include "game/Game.h"
#include "game/GameShell.h"
#include "game/business/CommandController.h"
#include "game/control/GameController.h"
#include "game/model/GameObjectManager.h"
#include "game/view/loaders/AreaLoadingScreen.h"
#include "game/view/popup/ErrorPopups.h"
#include "game/view/popup/PopupManager.h"
#include "platform/render/Painter.h"
#include "platform/time/Clock.h"
#include "platform/value/Json.h"
#include "play/random/Holdings.h"

#include <fmt/core.h>

#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace tavrenn::test {
namespace {

constexpr std::size_t JOURNAL_LENGTH = 60;
// Journal lines hold the parameters of commands, which can be very long, so they are cut off here.
constexpr std::size_t LINE_LENGTH = 200;
/// How often the player looks at the screen while waiting for something.
constexpr double GLANCE = 100;
// The share of calls to wait() that also paint the stage twice to compare the results.
constexpr double PAINTED_SHARE = 0.1;
/// Longer than the time-outs of a queue of lost requests.
constexpr double LONGEST_WAY_HOME = 10 * MINUTE;

// Names of the buttons that findWayHome() may tap, in no order of preference. A screen whose exit
// is missing from this list holds the player until the time limit fails the play.
constexpr std::string_view WAYS_OUT[] = {"close", "no",        "resultHome", "returnHome",
                                         "retry", "endBattle", "endEdit"};

/// For the sanitizer's last words, which take no argument.
const WatchedPlay* watched = nullptr;

// A ConfirmPopup also asks ordinary questions, so its message decides. The text is looked up by
// key because the play runs in several languages.
bool isErrorDialog(const Ref<Popup>& window) {
    const auto dialog = as<ConfirmPopup>(window);
    return as<ServerErrorPopup>(window) || as<MapLoadErrorPopup>(window) ||
           (dialog && dialog->message() == Launch::text("err_and_refresh_tip"));
}

// The pointers are not owned and hold only until the stage changes, so use them before another
// frame runs.
std::vector<DisplayObject*> findAll(const std::function<bool(const DisplayObject&)>& matches) {
    std::vector<DisplayObject*> found;
    Launch::forEachShown(Launch::stage(), [&](DisplayObject& object) {
        if (matches(object)) {
            found.push_back(&object);
        }
    });
    return found;
}

bool isAnswered() {
    return Game::instance().isStartupComplete() && CommandController::instance().isIdle();
}

/// Its loot and its troops' deaths are known only to the client.
bool isBattleUnfinished() {
    // The previous state counts too, so the screen that follows a fight is still exempt from the
    // comparison with the gateway.
    return gameState() == GameState::FIGHT ||
           GameController::getInstance().oldState() == GameState::FIGHT;
}

} // namespace

// The hooks capture this object, and the server outlives it as part of the base, so the destructor
// has to take them off again.
WatchedPlay::WatchedPlay(int seed) : _random(seed) {
    server.network = [this](const auto& passOn) { return carry(passOn); };
    server.onExchange = [this](const TestServer::Exchange& exchange) { onExchange(exchange); };
    watched = this;
#ifdef __SANITIZE_ADDRESS__
    // A memory error ends the process without running destructors, so the journal has to be
    // printed from this callback.
    __sanitizer_set_death_callback(printJournal);
#endif
}

WatchedPlay::~WatchedPlay() {
    // Comes before the pointer is cleared below, since printJournal() prints nothing without it.
    if (HasFailure()) {
        printJournal();
        savePicture("failure");
    }
    server.network = nullptr;
    server.onExchange = nullptr;
    watched = nullptr;
}

void WatchedPlay::note(const std::string& line) {
    _journal.push_back(
        fmt::format("{:10.2f} {}", gameTime() / SECOND, line).substr(0, LINE_LENGTH));
    if (_journal.size() > JOURNAL_LENGTH) {
        _journal.pop_front();
    }
    // Prints the lines as they come, for a play that hangs or whose cause lies further back than
    // the journal reaches.
    if (std::getenv("TAVRENN_LOG")) {
        fmt::print(stderr, "{}\n", _journal.back());
    }
}

void WatchedPlay::printJournal() {
    // The sanitizer keeps its callback after the play is gone, and the pointer is null by then.
    if (watched) {
        fmt::print(stderr, "The last moves of {}:\n",
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        for (const std::string& line : watched->_journal) {
            fmt::print(stderr, "{}\n", line);
        }
    }
}

double WatchedPlay::gameTime() {
    return deviceTime() - START_TIME;
}

// The only place where a failure ends the play. Moves and helpers that let frames run should go
// through here, or the rules stay unchecked for that time.
void WatchedPlay::wait(double milliseconds) {
    run(milliseconds);
    if (chance(PAINTED_SHARE)) {
        // A frame that takes unchanged subtrees from the one before must show what a full walk
        // does.
        Quads retained;
        Painter(retained, stage().area(), true).paintRoot(stage(), {});
        Quads walked;
        Painter(walked, stage().area()).paintRoot(stage(), {});
        EXPECT_TRUE(retained == walked) << "a retained frame differs from a full walk";
    }
    checkRules();
    // EXPECT only records a failure and carries on. This also catches failures recorded by the
    // server hooks during the frames above.
    if (HasFailure()) {
        throw std::runtime_error("The play ends at its first failure");
    }
    // A move may make the game quit by itself. It comes back a minute later as the same user.
    if (stage().isExiting()) {
        restart(MINUTE, user);
    }
}

// Tests the condition before any time passes, so a limit of 0 is a single look without a frame. A
// limit of 250 looks at 0, 100, 200 and 300 ms and then gives up.
bool WatchedPlay::waitUntil(const std::function<bool()>& condition, double limit) {
    for (double waited = 0; !condition(); waited += GLANCE) {
        if (waited >= limit) {
            return false;
        }
        wait(GLANCE);
    }
    return true;
}

void WatchedPlay::sleep(double milliseconds) {
    // A request that is under way would time out, through no fault of the network.
    if (waitUntil(isAnswered, MINUTE)) {
        note(fmt::format("sleep for {:.0f} s", milliseconds / SECOND));
        // The jump is set aside, so that steppedTime() does not count it towards the length of a
        // play or the limit on the way home.
        _jumpedTime += milliseconds;
        skip(milliseconds);
    }
}

void WatchedPlay::restart(double millisecondsLater, const std::string& asUser) {
    // The training window reports when it closes.
    if (isAnswered() && !isWindowOpen()) {
        // The last chance to compare, as the exit below drops the client's state. With a command
        // still under way, the two sides may rightly differ.
        checkAgainstGateway();
    }
    note(fmt::format("restart as {} after {:.0f} s", asUser, millisecondsLater / SECOND));
    count("restarts");
    stage().exit();
    _jumpedTime += millisecondsLater;
    restartScope(deviceTime() + millisecondsLater);
    // The user has to be set before start(), which launches the game for that account.
    user = asUser;
    start();
}

void WatchedPlay::checkRules() {
    if (const Ref<Player>& own = GameObjectManager::getInstance().activePlayer()) {
        EXPECT_GE(std::min({own->coin(), own->oil(), own->points(), own->cup()}), 0)
            << own->coin() << " coin, " << own->oil() << " oil, " << own->points() << " gems";
        for (const auto& group : own->pets()) {
            EXPECT_GE(group->number(), 0) << "troops " << group->itemid();
        }
    }
    if (!_isTrusted) {
        // A garbled reply may name things that do not exist.
        missingContent.clear();
    } else if (isWindowOpen()) {
        EXPECT_TRUE(std::ranges::none_of(PopupManager::instance().activePopups(), isErrorDialog))
            << "An error dialog is shown";
    }
    // Empties the list as it is checked, so that one missing item is reported once and the next
    // check starts afresh.
    EXPECT_THAT(std::exchange(missingContent, {}), testing::IsEmpty());
}

void WatchedPlay::checkAgainstGateway() {
    const Holdings saved = holdingsOf(account(), server.gateway().catalogue());
    // Negative amounts on the gateway are a failure even when the client is not trusted.
    for (const auto& [name, amount] : saved) {
        EXPECT_GE(amount, 0) << name << " on the gateway";
    }
    const Ref<Player>& own = GameObjectManager::getInstance().activePlayer();
    // While the objects of a base are still being added, the client's holdings are incomplete and
    // would seem to differ.
    const bool hasArrived = own && !GameController::getInstance().isoAddingPlayerObjects();
    if (_isTrusted && hasArrived && !isBattleUnfinished()) {
        // A skipped comparison passes silently, so the tally is what shows that some really took
        // place.
        count("audits");
        const std::string changes = differences(holdingsOf(*own), saved);
        EXPECT_TRUE(changes.empty()) << "A reload changes\n" << changes;
    }
}

void WatchedPlay::onExchange(const TestServer::Exchange& exchange) {
    // These would push the moves out of the short journal.
    if (exchange.command == "Log" || exchange.command == "ReportEvent") {
        return;
    }
    const std::string refusal = exchange.data["message"].textOr();
    note(fmt::format("  > {} {}{}", exchange.command, refusal, toJson(exchange.params)));
    // A refused command is tallied as a refusal and not under its own name, so the count of a
    // command covers its successes.
    count(refusal.empty() ? exchange.command : "refusals");
    if (exchange.command == "LoadGame") {
        checkAgainstGateway();
    }
}

// The two flags belong together: an untrusted client may send what the gateway refuses, and that
// must not fail the test.
void WatchedPlay::distrust() {
    _isTrusted = false;
    server.allowRefusals = true;
}

void WatchedPlay::spoilNetwork(double share) {
    distrust();
    _spoiledShare = share;
}

// The network is mended first, or the reload could be spoiled as well. Trust returns last, once
// the reloaded base has replaced whatever the client got wrong.
void WatchedPlay::recover() {
    note("restore the network");
    _spoiledShare = 0;
    // A late reply can still open a dialog after home was reached, so this repeats until the
    // commands are settled and no window is open.
    do {
        findWayHome();
    } while (!waitUntil(isAnswered, SECOND) || isWindowOpen());
    reloadHome();
    findWayHome();
    _isTrusted = true;
    server.allowRefusals = false;
}

// Of the spoiled requests, 20% never reach the gateway, 20% lose their reply, 24% get it late,
// about 7% get a proxy's page and about 29% garbled bytes.
RoutedReply WatchedPlay::carry(const std::function<RoutedReply()>& passOn) {
    using enum RoutedReply::Fate;
    if (!chance(_spoiledShare)) {
        return passOn();
    }
    count("spoiled requests");
    if (chance(0.2)) {
        note("  the request is lost");
        return {.fate = anyOf(std::array{Refused, NeverOpens, Silent})};
    }
    // From here on the gateway has carried out the command, even if the client never learns of it.
    // The loss above happens before that.
    RoutedReply reply = passOn();
    if (chance(0.25)) {
        note("  the reply is lost");
        reply.fate = chance(0.5) ? Silent : Cut;
    } else if (chance(0.4)) {
        reply.delayMillis = between(1, 45) * SECOND;
        note(fmt::format("  the reply takes {:.0f} s", reply.delayMillis / SECOND));
    } else if (chance(0.2)) {
        note("  a proxy answers");
        // Replaces the whole reply. Half the time the page comes with status 200, so the client
        // has to notice from the body that it is no answer.
        reply = {"<html>Try again later</html>", chance(0.5) ? 200 : 503};
    } else {
        note("  the reply is garbled");
        garble(reply.body);
    }
    return reply;
}

// Flips one to four single bits and leaves the length alone, then cuts the end off in 20% of the
// cases. Flipping bit 1 turns an 'A' (0x41) into a 'C' (0x43).
void WatchedPlay::garble(std::string& bytes) {
    const auto anyPlace = [&] { return between(0, static_cast<int>(bytes.size()) - 1); };
    for (int flips = between(1, 4); flips > 0; --flips) {
        const int bit = 1 << between(0, 7);
        char& byte = bytes[anyPlace()];
        byte = static_cast<char>(byte ^ bit);
    }
    if (chance(0.2)) {
        bytes.resize(anyPlace());
    }
}

// Holds for any base, one's own or an opponent's. Callers that care which one also look at the
// game state or the shop button.
bool WatchedPlay::isMapShown() {
    return Game::instance().isStartupComplete() && !GameShell::instance()->isLoadingScreenShown() &&
           !GameController::getInstance().isoAddingPlayerObjects() &&
           !Game::areaLoadingScreen().visible();
}

bool WatchedPlay::tapAny(const Filter& matches, double patience) {
    DisplayObject* target = nullptr;
    const auto isFound = [&] {
        // Tries the matches in random order and drops each that is out of reach. The one that ends
        // the search stays in target for the tap below.
        for (auto left = findAll(matches); !left.empty(); std::erase(left, target)) {
            target = anyOf(left);
            if (isReachable(*target)) {
                return true;
            }
        }
        return false;
    };
    if (!waitUntil(isFound, patience)) {
        return false;
    }
    const Point spot = centreOf(*target);
    // Written before the tap, which may remove the object whose name is read here.
    note(fmt::format("tap \"{}\" at {:.0f},{:.0f}", target->name(), spot.x, spot.y));
    tap(spot);
    // Mostly at a human pace, and sometimes faster than a window slides or a reply comes.
    wait(chance(0.2) ? between(0, 100) : between(400, 800));
    return true;
}

bool WatchedPlay::tapNamed(std::string_view name, double patience) {
    return tapAny([name](const DisplayObject& each) { return each.name() == name; }, patience);
}

void WatchedPlay::findWayHome() {
    const auto isHome = [] {
        // The shop can be in reach while a question is still pending, and a visible "no" gives
        // that away.
        const DisplayObject* shop = isMapShown() && !isWindowOpen() ? find("shop") : nullptr;
        return shop && isReachable(*shop) && !find("no");
    };
    const auto leadsOut = [](const DisplayObject& each) {
        return std::ranges::count(WAYS_OUT, each.name()) > 0;
    };
    for (const double start = steppedTime(); !isHome();) {
        if (steppedTime() - start > LONGEST_WAY_HOME) {
            throw std::runtime_error("This screen cannot be left: " +
                                     testing::PrintToString(shownTexts()));
        }
        // The network may be what holds the player, so it does not stay bad for ever.
        if (steppedTime() - start > LONGEST_WAY_HOME / 4) {
            // Happens after two and a half minutes, which leaves the remaining time to get home
            // over a good network.
            _spoiledShare = 0;
        }
        // A failed look with patience 0 runs no frames. Without the wait below, time would stand
        // still and the limit could never be reached.
        if (!tapAny(leadsOut, 0)) {
            wait(SECOND / 2);
        }
    }
}

} // namespace tavrenn::test
