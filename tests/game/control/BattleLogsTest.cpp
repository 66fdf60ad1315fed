/*
 * Checks the text forms in which a battle is stored and the sums that are reported after it.
 * Attack and defence logs are written, compared with their exact text and read back, and then
 * malformed input is parsed to show which entries are dropped and which values are forced into
 * range. The last test feeds single events to the battle records and compares the two reports made
 * from them.
 */
#include "game/control/battle/BattleLogs.h"

#include "game/business/battle/BattleCommands.h"
#include "game/control/battle/BattleRecords.h"
#include "rules/Battle.h"

#include <gtest/gtest.h>

namespace tavrenn::test {
namespace {

using enum BuildingType;

TEST(BattleLogs, BothLogsKeepTheirWireFormAndReadBack) {
    const AttackLog attack{
        {250, 1, 7, "910101", {3, 4}, {{Defence, 12, {8, 15}}, {None, 6, {1, 2}}}}};
    // A command without a building type is written as "Hero" and must read back as None. The text
    // is compared exactly, so a change in key order or spelling fails here.
    EXPECT_EQ(writeAttackLog(attack),
              R"([{"createtime":250,"level":1,"dataid":7,"itemid":"910101","startX":3,"startY":4,)"
              R"("comands":["Defence_12_8_15","Hero_6_1_2"]}])");
    EXPECT_EQ(parseAttackLog(writeAttackLog(attack)), attack);

    const DefenceLog base{{Defence, 3, "240002", 57, {10, 22}}, {Wall, 1, "260001", 9, {0, 31}}};
    // A building's type isn't part of its entry; it follows from the list that holds it. That is
    // why empty lists are written as well.
    EXPECT_EQ(writeDefenceLog(base),
              R"({"townBuildings":[],"workerBuildings":[],"defenceEntities":["3_240002_57_10_22"],)"
              R"("containerEntities":[],"outputBuildings":[],"barrackBuildings":[],"bombs":[],)"
              R"("walls":["1_260001_9_0_31"]})");
    EXPECT_EQ(parseDefenceLog(writeDefenceLog(base)), base);
}

TEST(BattleLogs, AForgedAttackLogIsOrderedAndHeldToTheMap) {
    // Entries that aren't objects or have no itemid are dropped, as are commands that lack parts.
    // Coordinates are forced into 0 to 31, so a start of (-5, 900) becomes (0, 31) and the wall's
    // (99, -1) becomes (31, 0).
    const AttackLog log = parseAttackLog(R"([
        {"itemid": 910102, "createtime": 1e9, "startX": -5, "startY": 900, "level": -2,
         "comands": ["Town_1", 17, null, "Wall_4_99_-1"]},
        "no troop", {"createtime": 1},
        {"itemid": "910101", "createtime": "soon"}])");

    // The time "soon" reads as 0, which puts the second troop first. The huge time is cut to the
    // length of a battle and the level of -2 is raised to 1.
    EXPECT_EQ(log,
              (AttackLog{{0, 1, 0, "910101", {0, 0}, {}},
                         {rules::BATTLE_MILLIS, 1, 0, "910102", {0, 31}, {{Wall, 4, {31, 0}}}}}));
}

TEST(BattleLogs, WhatIsNoLogReadsAsEmpty) {
    for (const char* json :
         {"", "[{", "null", "7", R"({"walls": "1_2"})", R"({"walls": ["1_2"]})"}) {
        EXPECT_TRUE(parseAttackLog(json).empty()) << json;
        EXPECT_TRUE(parseDefenceLog(json).empty()) << json;
        // The same text as a stored battle result must give a battle with no stars rather than
        // fail.
        EXPECT_EQ(StoredBattle::fromRecord(Value::object({{"battleresult", json}})).stars, 0);
    }
}

TEST(BattleRecords, ReportSumsByKindCellAndBuilding) {
    BattleRecords records;
    for (const char* itemid : {"910102", "910101", "910102"}) {
        records.addExpendedTroop(itemid);
    }
    records.addExplodedTrap(Bomb, 30);
    records.addDestroyedBuilding(Wall, 20);
    records.addDestroyedBuilding(Town, 1);
    EXPECT_TRUE(records.addDeath({4, 5}));
    // The return value tells whether this is the first death on the cell; the second is still
    // counted, as diedTiles shows.
    EXPECT_FALSE(records.addDeath({4, 5}));
    records.addLoot(Resource::Coin, Town, 1, 10);
    records.addLoot(Resource::Coin, Container, 6, 1);
    records.addLoot(Resource::Coin, Town, 1, 5);

    const BattleLog report = records.playerReport();
    // Sums keep the order in which their keys first appeared, so 910102 stays ahead of 910101.
    EXPECT_EQ(report.died, R"([{"itemid":"910102","count":2},{"itemid":"910101","count":1}])");
    // Traps follow the buildings whatever the order of the calls, and their dataid is written as a
    // number where a building's is a string.
    EXPECT_EQ(report.destroy, R"([{"type":"Wall","dataid":"20"},{"type":"Town","dataid":"1"},)"
                              R"({"type":"Bomb","dataid":30}])");
    EXPECT_EQ(report.diedTiles, R"([{"gridx":4,"gridy":5,"count":2}])");
    // Loot is summed per building: the town gives 10 + 5. A resource that was never taken stays
    // unset instead of becoming an empty list.
    EXPECT_EQ(report.invadeCoin, R"([{"dataid":1,"type":"Town","number":15},)"
                                 R"({"dataid":6,"type":"Container","number":1}])");
    EXPECT_EQ(report.invadeOil, std::nullopt);
    // A campaign report carries one total for the resource, 15 + 1, instead of a list of
    // buildings.
    EXPECT_EQ(records.campaignReport().invadeCoin, 16);
    EXPECT_EQ(records.destroyedCount(), 1);
}

} // namespace
} // namespace tavrenn::test
