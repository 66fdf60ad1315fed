/*
 * Checks the counting rules for quest tasks and pick-up bonuses on small values built in place,
 * without a player or a catalogue. Tasks are advanced by an action or overwritten from a progress
 * string, and bonuses are looked up in a table by the number of pick-ups.
 */
#include "game/quest/Quest.h"
#include "game/model/loot/Bonus.h"
#include "platform/value/Xml.h"

#include <gtest/gtest.h>

namespace tavrenn::test {
namespace {

TEST(Quest, EachActionAdvancesATaskByItsOwnRule) {
    const struct {
        const char* action;
        bool isByCash;
        bool isSentNow;
        int reported;
        int stored;
    } cases[] = {
        {"clean", false, false, 8, 8},           {"AddBuilding", false, false, 3, 3},
        {"AddBuildingLevel", false, true, 5, 5}, {"CompleteBattle", false, false, 6, 5},
        {"CompleteBattle", false, true, 6, 6},   {"CompleteBattle", true, false, 20, 20},
    };
    for (const auto& row : cases) {
        // Each row starts at 5 of 20 and advances by 3. Cleaning adds up to 8, AddBuilding
        // replaces the 5 with 3, and a battle counts as one, which is stored only when it is sent
        // now. Paying with cash fills the task to 20.
        BaseTask task{.action = row.action, .complete = 20, .is_complete = 5};
        EXPECT_EQ(task.advance(3, row.isByCash, row.isSentNow), row.reported) << row.action;
        EXPECT_EQ(task.is_complete, row.stored) << row.action;
    }
}

TEST(Quest, TheServersProgressGoesByPlaceAndNeverLowersATask) {
    Quest quest(*Xml::parse(R"(<quest><task id="1" is_complete="5"/><task id="2"/></quest>)"));
    // Entries are matched by position, not by id: "7:4" sets the second task to 4, "1:3" can't
    // lower the first from 5, and the third entry has no task. The malformed strings after it must
    // leave both values alone.
    for (const char* progress : {"1:3,7:4,3:9", "", ":,:", "1,2"}) {
        quest.applyProgress(progress);
        EXPECT_EQ(quest.tasks[0].is_complete, 5) << progress;
        EXPECT_EQ(quest.tasks[1].is_complete, 4) << progress;
    }
}

TEST(Bonus, PickUpsReachOneRowAndLeadToTheNext) {
    const Bonus table[] = {{1, 3, 1}, {2, 6, 2}};
    // Real ids start at 1 here, so 0 can stand for a null pointer.
    const auto idOf = [](const Bonus* bonus) { return bonus ? bonus->id : 0; };
    // With 5 pick-ups the row for 3 still holds and the row for 6 comes next. At 6 the last row
    // holds, and past it there is neither a current nor a next row.
    const int cases[][3] = {{0, 0, 1}, {3, 1, 2}, {5, 1, 2}, {6, 2, 0}, {7, 0, 0}};
    for (const auto& [pickups, current, next] : cases) {
        const BonusStanding standing = bonusStanding(table, pickups);
        EXPECT_EQ(idOf(standing.current), current) << pickups;
        EXPECT_EQ(idOf(standing.next), next) << pickups;
    }
}

} // namespace
} // namespace tavrenn::test
