/*
 * Runs the built executable as a child process and judges it from outside, by its output, its exit
 * code and the save it leaves on disk. The move test waits for log lines, works the mouse through
 * xdotool, ends the game with a signal and then reads the save through a Gateway of its own. The
 * remaining tests start the program on a folder that is already in use, or in ways that it has to
 * refuse.
 */
#include "engine/iso/map/Map.h"
#include "gateway/Gateway.h"
#include "platform/core/Environment.h"
#include "platform/core/Files.h"
#include "platform/value/Convert.h"
#include "services/config/ContentFile.h"
#include "support/Process.h"

#include <gmock/gmock.h>

#include <csignal>

namespace tavrenn::test {
namespace {

using gateway::Cell;
using testing::HasSubstr;
using Words = Process::Words;

/// The real executable, with its window, its own gateway and its save on disk.
class Program : public ScopeTest {
protected:
    static constexpr int TOWER_DATAID = 8;

    static Words command(Words options) {
        options.insert(options.begin(), Environment::programDir() + "/tavrenn");
        return options;
    }

    /// Where a tower with its origin on that cell stands in the window, in the opening view.
    static Point towerAt(Cell cell) {
        // The map's origin is taken to lie at (640, -340) in the window, so this holds only until
        // the view is moved. The point is one cell past the tower's origin on both axes: for cell
        // (14, 19) it is that of (15, 20).
        return Point{640, 360 - 700} + Map::gridToScreen({cell.x + 1, cell.y + 1});
    }

    // The whole gesture is one xdotool command line, with the words for each move and button
    // chained in order. Coordinates are cut to whole pixels.
    static void drag(Point from, Point to) {
        Words script{"xdotool"};
        const auto then = [&script](Point at, const Words& action = {}) {
            script.insert(script.end(), {"mousemove", toText(toInt(at.x)), toText(toInt(at.y))});
            script.insert(script.end(), action.begin(), action.end());
        };
        // A tap selects the building, and it is lifted once the pointer has strayed from a press.
        const Point stray{24, 10};
        // The click is a complete tap, while the second press stays down through the next two
        // moves until the mouseup.
        then(from + Point{0, 10}, {"click", "1", "mousedown", "1"});
        then(from + stray);
        then(to + stray, {"mouseup", "1"});
        ASSERT_EQ(Process(script).wait(), 0);
    }

    // Called once the game has exited, so the answer comes from what reached the disk and not from
    // the game's memory. The folder is the one that the game derives from XDG_DATA_HOME.
    Cell savedTowerCell() {
        gateway::Gateway save({.databaseFile = builtInFile("database.local.xml"),
                               .dataDir = dataDir() + "/tavrenn",
                               .secrets = {"key", "salt"}});
        return save.account("ann").value().base.find(TOWER_DATAID)->cell;
    }

    void playAndMoveTower(Cell from, Cell to, int quitSignal) {
        Process game(command({"--user", "ann"}), {"TAVRENN_LOG=1", "XDG_DATA_HOME=" + dataDir()});
        ASSERT_TRUE(game.waitForOutput("The cover has gone.")) << game.output();
        ASSERT_TRUE(game.waitForOutput("The map is ready.")) << game.output();

        drag(towerAt(from), towerAt(to));
        // Until the move is logged the inner find gives npos, and a search from there finds
        // nothing. An answer logged before the move therefore does not count.
        const auto isAnswered = [&game] {
            const std::string log = game.output();
            return log.find("Batch metadata", log.find("building/Move")) != log.npos;
        };
        ASSERT_TRUE(eventually(isAnswered)) << game.output();

        // Sent only after the move has been answered, or the game could quit with it still under
        // way. Either signal has to end in a normal exit with code 0.
        game.signal(quitSignal);
        EXPECT_EQ(game.wait(), 0) << game.output();
        EXPECT_THAT(game.output(), testing::Not(HasSubstr("fault: ")));
        EXPECT_EQ(savedTowerCell(), to);
    }
};

TEST_F(Program, ABuildingDraggedWithTheMouseIsThereAfterARestart) {
    // A fatal failure inside the helper returns only from the helper, so the macro is what stops
    // the test here. The second run needs the save that this one leaves, with the tower at (7,
    // 18).
    ASSERT_NO_FATAL_FAILURE(playAndMoveTower({14, 19}, {7, 18}, SIGTERM));
    // It can be picked up only where it is shown.
    playAndMoveTower({7, 18}, {14, 19}, SIGINT);
}

TEST_F(Program, ASecondCopyOnTheSameFolderIsTurnedAway) {
    const Words options{"--data-dir", dataDir()};
    Process first(command(options), {"TAVRENN_LOG=1"});
    ASSERT_TRUE(first.waitForOutput("The map is ready.")) << first.output();

    Process second(command(options));
    EXPECT_EQ(second.wait(), 1);
    EXPECT_THAT(second.output(), HasSubstr("already running on " + dataDir()));

    // SIGKILL gives the first copy no chance to tidy up, so the third shows that a crash does not
    // leave the folder locked. The wait makes sure that the first is gone before the third starts.
    first.signal(SIGKILL);
    first.wait();
    Process third(command(options), {"TAVRENN_LOG=1"});
    EXPECT_TRUE(third.waitForOutput("The map is ready.")) << third.output();
}

TEST_F(Program, WhatKeepsItFromStartingIsSaidInOneLine) {
    const std::string file = dataDir() + "/file";
    ASSERT_TRUE(writeFileAtomically(file, "not a folder"));
    const struct {
        Words options;
        std::string says;
    } cases[] = {
        {{"--colour"}, "--colour"},
        {{"--size", "1280by720"}, "--size"},
        {{"--size", "10x10"}, "--size"},
        {{"--language", "fr"}, "--language"},
        {{"--gateway", "ftp://host"}, "--gateway"},
        {{"--gateway", "http://localhost:1/"}, "TAVRENN_SIGNING_KEY"},
        {{"--data-dir", file}, "Cannot save data in " + file},
        {{}, "display"},
    };
    // The display is withheld in each of these runs, so a bad option has to be reported before a
    // window is tried. Only the last case, with no options, gets as far as the display. A single
    // newline in the output means that nothing else was printed beside the complaint.
    for (const auto& [options, says] : cases) {
        Process game(command(options),
                     {"-uDISPLAY", "-uWAYLAND_DISPLAY", "-uTAVRENN_SIGNING_KEY",
                      "XDG_RUNTIME_DIR=" + dataDir(), "XDG_DATA_HOME=" + dataDir()});
        EXPECT_EQ(game.wait(), 1) << says;
        EXPECT_THAT(game.output(), HasSubstr(says));
        EXPECT_EQ(std::ranges::count(game.output(), '\n'), 1) << game.output();
    }

    Process help(command({"--help"}));
    EXPECT_EQ(help.wait(), 0);
    EXPECT_THAT(help.output(), HasSubstr("--data-dir"));
}

} // namespace
} // namespace tavrenn::test
