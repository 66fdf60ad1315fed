/*
 * Follows the game from its launch to the home base, and then checks how it leaves or rests. The
 * tests bend the server's replies, the file routes or the latency first, because start() sets off
 * the requests that these affect. They then move the clock with run or runUntil and read the
 * cover, the shown texts and the requests that the server received. The Launch tests that need a
 * running game start it themselves, while the Play tests go straight to pressing keys and buttons.
 */
#include "game/Devices.h"
#include "game/Game.h"
#include "game/GameShell.h"
#include "game/control/GameController.h"
#include "game/view/iso/GameIsoStage.h"
#include "platform/device/Device.h"
#include "platform/http/Transfer.h"
#include "platform/input/InputEvents.h"
#include "platform/value/Json.h"
#include "platform/value/Strings.h"
#include "play/Play.h"
#include "services/sound/NorvSoundManager.h"
#include "services/utils/GameLog.h"

namespace tavrenn::test {
namespace {

using namespace testing;

bool isCoverShown() {
    return GameShell::instance()->isLoadingScreenShown();
}

// Collects the labels of the startup steps in the order in which the server got them. The "stats"
// parameter is itself JSON text, an array whose first element is a comma-separated record:
// "Init,x,UserInit" yields "UserInit", and records of another kind are skipped.
std::vector<std::string> startupRecords(const TestServer& server) {
    std::vector<std::string> labels;
    for (const auto& record : server.received("Log")) {
        const auto fields = split(parseJson(record.params["stats"].toText())->at(0).toText(), ",");
        if (fields[0] == "Init") {
            labels.push_back(fields[2]);
        }
    }
    return labels;
}

TEST_F(Launch, TheCoverStaysFourSecondsAndLeavesTheHomeBase) {
    start();
    run(3.9 * SECOND);
    savePicture("cover");
    // Startup is already complete while the cover is still up, so it is the minimum time that
    // holds the cover here, not the loading. The checks at 3.9 and 4.1 seconds enclose the four
    // seconds.
    EXPECT_TRUE(Game::instance().isStartupComplete());
    EXPECT_TRUE(isCoverShown());
    run(0.2 * SECOND);
    EXPECT_FALSE(isCoverShown());
    EXPECT_EQ(building("Senate").level(), 1);
    // ElementsAre fixes the order as well as the set, so a step that is added, dropped or moved
    // fails here.
    EXPECT_THAT(startupRecords(server),
                ElementsAre("LocalInit", "GlobalInit", "ConfigInit", "PlatformInit", "UserInit",
                            "ResourceInit", "WorldInit"));
    EXPECT_THAT(standIns.analytics->events(), Contains("loading_time <5"));
    savePicture("new_base");
}

TEST_F(Launch, TheCoverWaitsForASlowServer) {
    server.latency = 2 * SECOND;
    language = "zh_TW";
    start();
    run(5 * SECOND);
    // With two seconds for each reply, five seconds are past the cover's minimum, yet the loading
    // is only at 40 percent and must keep the cover up.
    EXPECT_TRUE(isCoverShown());
    EXPECT_EQ(GameShell::instance()->percentLoaded(), 40);
    EXPECT_TRUE(find("zhongwen") && !find("yingwen"));
    EXPECT_TRUE(runUntil([] { return !isCoverShown(); }));
    EXPECT_EQ(server.received("Login").at(0).params["language"].toText(), "zh_TW");
}

TEST_F(Launch, DeveloperKeysWorkOnceTheLayersStandAndEveryPressIsLogged) {
    // The slow replies open a gap in which the layers already stand but the player has not been
    // loaded. The middle part of the test takes place in that gap.
    server.latency = 2 * SECOND;
    start();
    std::vector<std::string> logged;
    GameLog::setConsole([&logged](GameLog::Level, const std::string& line) {
        if (line.starts_with("Error::key ")) {
            logged.push_back(line);
        }
    });
    const Sprite& view = *Game::isoStage().mainContainer();
    // Tells whether a key took effect by comparing the view's position before the press with that
    // 100 ms later.
    const auto shakesView = [&](int key) {
        const Point before = view.position();
        pressKey(key);
        run(100);
        return view.position() != before;
    };
    EXPECT_FALSE(shakesView('A'));

    // Both conditions are asserted, since the presses below prove nothing unless they fall between
    // the building of the layers and the end of startup.
    ASSERT_TRUE(runUntil([] { return Game::instance().numChildren() > 0; }));
    ASSERT_FALSE(Game::instance().isStartupComplete());
    EXPECT_TRUE(shakesView('A'));
    // These need the player, who has not come yet.
    for (const int key : {'B', 'E', 'F'}) {
        pressKey(key);
    }
    // The numbers are character codes: 'A' is 65 and 'F' is 70. 65 comes twice because the press
    // that had no effect is logged too.
    EXPECT_THAT(logged, ElementsAre("Error::key 65", "Error::key 65", "Error::key 66",
                                    "Error::key 69", "Error::key 70"));
    ASSERT_TRUE(runUntil([] { return !isCoverShown(); }));
    EXPECT_TRUE(isAtHome());
}

TEST_F(Launch, FilesThatFailAreNamedAndCanBeTriedAgain) {
    Transfers& transfers = Transfers::instance();
    // Two ways to fail: one file is not found, the other arrives but is cut off and cannot be
    // parsed. Both must be named in the same message.
    transfers.route("/assets/game_env", [](const auto&) { return RoutedReply{.status = 404}; });
    transfers.route("/assets/database", [](const auto&) { return RoutedReply{"<cut"}; });
    start();
    run(SECOND);
    savePicture("startup_failure");
    EXPECT_THAT(shownTexts(),
                Contains(AllOf(HasSubstr("game_env"), HasSubstr("database.local.xml"))));

    // An empty handler takes the route's override away. Only one file is repaired at first, so the
    // retry must drop that name from the message and still offer another retry.
    transfers.route("/assets/game_env", {});
    tap(*find("retry"));
    run(SECOND);
    EXPECT_THAT(shownTexts(), Not(Contains(HasSubstr("game_env"))));

    transfers.route("/assets/database", {});
    tap(*find("retry"));
    EXPECT_TRUE(runUntil([] { return !isCoverShown(); }));
}

TEST_F(Launch, AFailedLoginOrLoadIsShownBeforeTheCoverAndCanBeRepeated) {
    server.drop("Login");
    server.refuse("LoadGame");
    start();
    // One round for the login that gets no answer and one for the load that is refused. Five
    // seconds outlast the cover's minimum, so each dialog has to stay until its button is tapped.
    for (int failure = 0; failure < 2; ++failure) {
        ASSERT_TRUE(runUntil(isWindowOpen));
        run(5 * SECOND);
        savePicture("login_failure");
        tapButton("ok");
    }
    EXPECT_TRUE(runUntil([] { return !isCoverShown(); }));
    EXPECT_FALSE(isWindowOpen());
}

/// A reload that fails again brings its dialog back, and the windows that wait behind it go.
TEST_F(Launch, TheBackKeyOffersAWayOutOfTheRefreshDialog) {
    // Expects the refresh dialog, opens the exit question over it and cancels, after which the
    // refresh text must still be there. A failed ASSERT in here leaves the lambda only, not the
    // whole test.
    const auto answerBackOverTheDialog = [this] {
        ASSERT_TRUE(runUntil(isWindowOpen));
        settle();
        pressKey(KeyboardEvent::BACK);
        savePicture("exit_over_refresh");
        tapButton("cancel");
        EXPECT_THAT(shownTexts(), Contains(text("err_and_refresh_tip")));
    };
    server.network = [](const auto&) { return RoutedReply{.fate = RoutedReply::Fate::Refused}; };
    start();
    answerBackOverTheDialog();
    tapButton("ok");
    answerBackOverTheDialog();

    server.network = {};
    tapButton("ok");
    waitForMap();
    // This time the reply does arrive but reports an error, so the dialog is also tested over a
    // reload from a running home base.
    server.tamper("LoadGame", [](Value& entry) {
        entry.set("status", 0);
        entry.set("errorCode", 1);
    });
    reloadHome();
    answerBackOverTheDialog();
    pressKey(KeyboardEvent::BACK);
    tapButton("ok");
    EXPECT_TRUE(stage().isExiting());
}

TEST_F(Launch, ARefusedLoginSaysSo) {
    server.tamper("Login", [](Value& entry) { entry.member("data").set("is_access", 1); });
    start();
    run(5 * SECOND);
    savePicture("login_refused");
    // The refusal must be the last of the shown texts, and startup must go no further, although
    // the login's reply itself arrived.
    EXPECT_THAT(shownTexts().back(), text("access_waring"));
    EXPECT_FALSE(Game::instance().isStartupComplete());
}

TEST_F(Launch, ANewerVersionIsOfferedAndTheMapLivesAfterwards) {
    std::vector<std::string> pages;
    // Records the page instead of opening it, and returns true to report success.
    Device::instance().setBrowser([&pages](const std::string& url) {
        pages.push_back(url);
        return true;
    });
    server.tamper("Login", [](Value& entry) {
        entry.member("data").set("version", Value::object({{"code", "9.0"}, {"info", "New!"}}));
    });
    launch();
    EXPECT_THAT(shownTexts(), Contains("New!"));
    tapButton("ok");
    EXPECT_EQ(pages.size(), 1U);
    // The offer comes as the last startup step. The tap on the building then proves that the map
    // still takes input once the dialog has been answered.
    EXPECT_EQ(startupRecords(server).back(), "AppUpdateInit");
    tapBuilding("Senate");
    EXPECT_TRUE(find("upgrade"));
}

TEST_F(Launch, VersionsAreComparedPartByPart) {
    const auto isNewer = [](const char* offered, const char* own) {
        // The own version is read from the active session, so each comparison installs a new one
        // first.
        GameSession::setActiveSession(GameSession({.appVersion = own}));
        return Game::checkVersion(offered);
    };
    EXPECT_TRUE(isNewer("1.3.1", "1.3.0"));
    // The first differing part decides, whatever the lengths: 2 beats 1 here. In 1.0.11 against
    // 1.1.0 the second part settles it, and the 11 no longer counts.
    EXPECT_TRUE(isNewer("2", "1.9.19"));
    EXPECT_FALSE(isNewer("1.0.11", "1.1.0"));
    EXPECT_FALSE(isNewer("1.x.0.7", "1"));
    // Without an own version to compare with, nothing counts as newer.
    EXPECT_FALSE(isNewer("2", ""));
}

TEST(Devices, AnUnknownDeviceTakesItsScreenInLandscape) {
    // The size is given in portrait, 1080 by 1920, and the longer side must come out as the width.
    EXPECT_EQ(Devices::detailsOf("Linux", 1080, 1920).width, 1920);
    EXPECT_EQ(Devices::detailsOf("OS 6 iPad3,1", 1080, 1920).scale, 2);
}

TEST_F(Play, TheBackKeyAsksOnceBeforeQuitting) {
    pressKey(KeyboardEvent::BACK);
    pressKey(KeyboardEvent::BACK);
    // A single cancel has to close everything, which shows that the second press did not stack
    // another question on the first.
    tapButton("cancel");
    EXPECT_FALSE(isWindowOpen() || stage().isExiting());

    pressKey('R');
    settle();
    savePicture("exit_dialog");
    tapButton("ok");
    EXPECT_TRUE(stage().isExiting());
}

TEST_F(Play, MusicRestsInTheBackgroundAndReturnsOnlyIfItWasOn) {
    // Sends the stage a change of state and returns whether the music is on afterwards.
    const auto playsAfter = [](EventType<> change) {
        stage().dispatchEvent(change);
        return NorvSoundManager::getInstance().isMusicOn();
    };
    EXPECT_FALSE(playsAfter(Stage::DEACTIVATE));
    EXPECT_TRUE(playsAfter(Stage::ACTIVATE));

    tapButton("settings");
    tapButton("music");
    // Once the player has switched the music off, coming back to the foreground must not switch it
    // on again.
    EXPECT_FALSE(playsAfter(Stage::DEACTIVATE));
    EXPECT_FALSE(playsAfter(Stage::ACTIVATE));
}

} // namespace
} // namespace tavrenn::test
