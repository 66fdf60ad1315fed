#pragma once

#include "engine/iso/map/GridPoint.h"
#include "game/model/Player.h"
#include "game/model/PlayerBuilding.h"
#include "play/harness/TestServer.h"
#include "services/extensions/StandIns.h"
#include "support/StageTest.h"

#include <gmock/gmock.h>

#include <set>

namespace tavrenn {
class IsoBuilding;
}

namespace tavrenn::test {

/// The whole game without its window: the real client, on the virtual clock, against the real
/// gateway and the shipped content. A test fails on an exception, a missing text, frame or file,
/// and a command that the gateway refuses. A helper that cannot do its job ends the test.
///
/// Here the client has not been started yet; most tests want `Play`, below.
class Launch : public StageTest {
public:
    using AccountEdit = std::function<void(gateway::Account&)>;

    ~Launch() override;

    // Starting and waiting.

    /// Starts the client and returns at once.
    void start();
    /// Starts the client and waits until the home base stands and the cover has gone.
    void launch();
    /// Quits, lets time pass, and launches again: as the same user, or as another.
    void restartAfter(double milliseconds);
    void switchTo(std::string otherUser);
    /// Runs until nothing is loading, no reply is awaited and no window is sliding.
    void settle();
    /// Runs until the map that was asked for stands, and the camera has zoomed in on it.
    void waitForMap();
    void reloadHome();
    /// Lets a long time pass in one jump, which does not count as the player being idle, and runs
    /// the status ticker. Use `run` for what must happen frame by frame.
    void passTime(double milliseconds);

    // The server's side.

    /// The user's account, as the gateway has it.
    gateway::Account account();
    /// Changes it, and has a running client reload.
    void editAccount(const AccountEdit& edit);
    /// Every building at its highest level, with 100,000 each of coin, oil and gems. No troops.
    void giveTopLevelBase();
    /// Makes an account that a search for an opponent can find.
    void addOpponent(const std::string& uid, const AccountEdit& edit = {});

    // The map.

    static Player& player();
    /// The nth object of a kind on the base that is shown, by its cache key: "GoldMine", "Wall".
    static PlayerBuilding& building(std::string_view key, int nth = 0);
    static IsoBuilding& viewOf(const PlayerBuilding& model);
    /// Where the middle of a cell, or of a view's footprint, is on the stage.
    static Point pointOf(GridPoint cell);
    static Point pointOf(const IsoBuilding& view);
    /// Pans the camera so that a point of the stage comes as near to the middle as it can.
    void lookAt(Point stagePoint);
    /// Looks at a building, and gives a point of the stage where a tap would pick it.
    Point lookFor(IsoBuilding& building);
    /// These look at their target first.
    void tapCell(GridPoint cell);
    void tapBuilding(const PlayerBuilding& model);
    void tapBuilding(std::string_view key, int nth = 0) { tapBuilding(building(key, nth)); }
    /// Drags a building, which must be selected, until its origin is on the cell.
    void dragBuilding(const PlayerBuilding& model, GridPoint cell);

    // The screen.

    /// Visits what is visible, from the bottom up.
    static void forEachShown(DisplayObject& object,
                             const std::function<void(DisplayObject&)>& visit);
    /// Whether a tap on its middle would hit it.
    static bool isReachable(const DisplayObject& object);
    /// The topmost visible object of that name, or null.
    static DisplayObject* find(std::string_view name);
    /// Taps it, through real input, and settles. It must be there and must not be covered.
    void tapButton(std::string_view name);
    /// Taps it as soon as it can be reached, and waits for no reply: on a slow line the player
    /// does not either.
    void tapButtonAtOnce(std::string_view name);
    /// Every visible text, from the bottom up: `EXPECT_THAT(shownTexts(), Contains(text("ok")))`.
    static std::vector<std::string> shownTexts();
    static std::string text(std::string_view key);
    static bool isWindowOpen();

    TestServer server;
    /// Both take effect at the next start.
    std::string user = "ann";
    std::string language = "en";
    /// The running client's device services.
    StandIns standIns;
    /// What the client asked the content for in vain. A test that means to provoke that clears it.
    std::set<std::string> missingContent;

private:
    void runOrFail(const char* goal, const std::function<bool()>& isReached);

    bool _isRunning = false;
};

/// A new player's home base, ready to be played.
class Play : public Launch {
protected:
    void SetUp() override { launch(); }
};

} // namespace tavrenn::test
