/*
 * Checks the rules of building, harvesting, training, spending and claiming, as commands of Ann's
 * against her starting base of 1500 coins, 1500 oil and 250 gems, which the account calls points.
 * Tests move the clock by hand and then load or send a command, so that the gateway catches up
 * with jobs that ended meanwhile. Expected amounts are written as sums that start from those
 * stocks. Where a rule forbids something, the account must also stay exactly as it was.
 */
#include "GatewayTest.h"

#include "gateway/BaseGenerator.h"
#include "gateway/Catalogue.h"
#include "gateway/Ground.h"

namespace tavrenn::test {
namespace {

using gateway::Account;

class Economy : public GatewayTest {
protected:
    // Returns the data id the gateway gave the new building, which later commands use to name it.
    int buy(const char* offer, int x, int y) {
        return ann.send("building/Buy", {{"itemid", offer}, {"iso_x", x}, {"iso_y", y}})["dataid"]
            .toInt();
    }

    void upgrade(int dataid) { ann.send("building/Upgrade", {{"dataid", dataid}}); }
    // Loads the game anew on each call, so the value is up to date with the clock. account() reads
    // the stored state without loading.
    int loaded(int dataid, const char* key) { return objectOf(ann.load(), dataid)[key].toInt(); }

    // Reports one barrack's queue together with the player's whole troop count. Oil is a change,
    // not a price: five workmen are -100.
    void train(int barrack, const char* queue, int oil, const char* troops) {
        ann.send("building/ProducePets", {{"dataid", barrack},
                                          {"producepets", queue},
                                          {"producetime", now},
                                          {"oil", oil},
                                          {"updatePets", troops}});
    }
};

TEST_F(Economy, AConstructionTakesABuilderAndEndsByTheClock) {
    const int mortar = buy(MORTAR_OFFER, 10, 22);
    const Value record = ann.load();
    // The mortar costs 250 coins and keeps the hut's builder busy for 15 seconds. Status 1 marks
    // the construction; when it ends, the status and the hut's build_dataid both return to 0.
    EXPECT_EQ(record["coin"].toInt(), 1250);
    EXPECT_EQ(objectOf(record, mortar)["status"].toInt(), 1);
    EXPECT_EQ(objectOf(record, HUT)["build_dataid"].toInt(), mortar);
    EXPECT_EQ(objectOf(record, HUT)["build_time"].toInt(), 15);

    now += 15;
    EXPECT_EQ(loaded(mortar, "status"), 0);
    EXPECT_EQ(loaded(mortar, "level"), 1);
    EXPECT_EQ(loaded(HUT, "build_dataid"), 0);
}

TEST_F(Economy, AnUpgradeCountsOnceEvenWhenSpedUpAfterItsEnd) {
    upgrade(HALL);
    now += 60;
    // This command comes after the end of the upgrade, so the gateway may finish it here. The
    // speed-up that follows must not raise the hall a second time: it ends at level 2, not 3, with
    // 4 exp and one gem spent.
    ann.send("ReportEvent");
    ann.send("building/SpeedUpWorker", {{"dataid", HALL}, {"timeleft", 0}});
    EXPECT_EQ(loaded(HALL, "level"), 2);
    EXPECT_EQ(account().points, 249);
    EXPECT_EQ(account().exp, 4);
}

TEST_F(Economy, ASpeedUpCostsWhatIsReallyLeft) {
    edit([](Account& account) {
        account.coin = 16000;
        account.base.find(HALL)->level = 3;
    });
    upgrade(HALL);
    // The client claims that a single second is left. The price of 6 gems shows that the gateway
    // goes by its own clock.
    ann.send("building/SpeedUpWorker", {{"dataid", HALL}, {"timeleft", 1}});
    EXPECT_EQ(account().points, 250 - 6);
    EXPECT_EQ(loaded(HALL, "level"), 4);
}

TEST_F(Economy, ACancelUndoesTheJobBeforeOrAfterItsEnd) {
    // One second falls within both jobs and 600 seconds after both. The coins are reset each round
    // because the previous one ends with 775.
    for (const int wait : {1, 600}) {
        edit([](Account& account) { account.coin = 1500; });
        const int mortar = buy(MORTAR_OFFER, 10, 22);
        upgrade(HALL);
        now += wait;
        // Half the price comes back in each case: 125 of 250 and 600 of 1200. With the 50 coins
        // left after paying for both, that makes 775. The finished jobs of the second round also
        // lose their level and exp again.
        EXPECT_EQ(ann.send("building/StopWorker", {{"dataid", mortar}})["coin"].toInt(), 125);
        EXPECT_EQ(ann.send("building/StopWorker", {{"dataid", HALL}})["coin"].toInt(), 600);

        const Value record = ann.load();
        EXPECT_TRUE(objectOf(record, mortar).isUndefined());
        EXPECT_EQ(objectOf(record, HALL)["level"].toInt(), 1);
        EXPECT_EQ(record["coin"].toInt(), 775);
        EXPECT_EQ(record["exp"].toInt(), 0);
    }
}

TEST_F(Economy, AClientWhoseTimersAreALittleAheadIsBelieved) {
    edit([](Account& account) { account.coin = 3000; });
    upgrade(HALL);
    upgrade(MORTAR);
    // Params is an initializer_list, which merely views an array. Initialised like this, the array
    // lives as long as the variable, so the list can be sent twice.
    const Params arrowTower = {{"itemid", "505003"}, {"iso_x", 10}, {"iso_y", 22}};
    // The tower needs a level 2 hall. At 10 seconds it is refused; at 18 the hall counts as
    // finished, though the mortar upgrade started with it still runs and keeps status 3.
    now += 10;
    expectRefused("building/Buy", arrowTower);
    now += 8;
    ann.send("building/Buy", arrowTower);
    EXPECT_EQ(loaded(HALL, "level"), 2);
    EXPECT_EQ(loaded(MORTAR, "status"), 3);
}

TEST_F(Economy, GemsMakeUpAShortfallAndHutsDoubleInPrice) {
    edit([](Account& account) {
        account.coin = 799;
        account.points = 700;
    });
    expectRefused("building/Upgrade", {{"dataid", HALL}});
    // The hall costs 1200, so 401 coins are missing; the wall after it finds no coins at all and
    // lacks its whole price of 30. The two shortfalls cost 3 gems together, and the stock ends at
    // 0, never below.
    ann.send("building/StartUpgradeRegardlessLackResources", {{"dataid", HALL}});
    ann.send("building/StartConstructRegardlessLackResources",
             {{"itemid", WALL_OFFER}, {"iso_x", 0}, {"iso_y", 0}});
    EXPECT_EQ(account().coin, 0);
    EXPECT_EQ(account().points, 697);

    // The first hut costs 200 gems and the next 400, so 97 remain.
    buy("503005", 0, 2);
    buy("503005", 0, 4);
    EXPECT_EQ(account().points, 697 - 200 - 400);
}

TEST_F(Economy, ForbiddenMovesChangeNothing) {
    const auto cannotBuy = [&](const char* offer, int x, int y) {
        expectRefused("building/Buy", {{"itemid", offer}, {"iso_x", x}, {"iso_y", y}});
    };
    cannotBuy(MORTAR_OFFER, 12, 12);
    cannotBuy(MORTAR_OFFER, 30, 0);
    // The largest 32-bit int: adding a building's width to it in that type would overflow, so the
    // bounds check has to cope with it.
    cannotBuy(WALL_OFFER, 2147483647, -1);
    cannotBuy("505003", 10, 22); // needs a better hall
    cannotBuy("504001", 10, 22); // one barrack is the limit
    cannotBuy("501001", 10, 22); // a gem pack
    expectRefused("building/Move", {{"dataid", MORTAR}, {"iso_x", 14}, {"iso_y", 17}});
    expectRefused("building/Upgrade", {{"dataid", CAMP}});
    expectRefused("building/Upgrade", {{"dataid", HUT}});
    expectRefused("building/SellBuildingCommand", {{"dataid", HALL}});
    expectRefused("building/StopWorker", {{"dataid", HALL}});
    expectRefused("building/RemoveGarbage", {{"dataid", HALL}, {"type", "destroy"}});
    expectRefused("building/Harvest", {{"dataid", COIN_MINE}, {"timepassed", 1000}});
    // A data id that is not a number is malformed, which is a different code from a move the rules
    // forbid.
    expectRefused("building/Upgrade", {{"dataid", "many"}}, Code::Malformed);

    // A building that is being upgraded cannot start another upgrade. The coin mine then takes the
    // second job, and a third, on the oil mine, is refused.
    upgrade(MORTAR);
    expectRefused("building/Upgrade", {{"dataid", MORTAR}});
    upgrade(COIN_MINE);
    expectRefused("building/Upgrade", {{"dataid", OIL_MINE}});
}

TEST_F(Economy, AHarvestLeavesWhatDoesNotFitInTheProducer) {
    edit([](Account& account) { account.coin = 2900; });
    now += 600;
    // The mine makes 100 coins per 300 seconds, so 900 seconds hold 300. The stock has room for
    // 100, up to 3000. The other 200 stay in the mine as 600 seconds of work, which is why
    // harvesttime is set to now - 600 and not to now.
    const Value reply = ann.send("building/Harvest", {{"dataid", COIN_MINE}, {"timepassed", 900}});
    EXPECT_EQ(reply["outputs"]["coin"].toInt(), 100);
    EXPECT_EQ(reply["harvesttime"].toInt(), now - 600);

    upgrade(HALL);
    // Paying 1200 for the hall makes room for the 200 left behind. With the mine emptied,
    // harvesttime is the present.
    ann.send("building/Harvest", {{"dataid", COIN_MINE}, {"timepassed", 600}});
    EXPECT_EQ(account().coin, 3000 - 1200 + 200);
    EXPECT_EQ(loaded(COIN_MINE, "harvesttime"), now);
}

TEST_F(Economy, StockIsSpreadOverTheHallAndTheStorages) {
    int bigStorage = 0;
    edit([&](Account& account) {
        // Only the id is kept, since the building itself belongs to the account being edited.
        bigStorage = account.base.add("250003", {10, 22}, 2).dataid;
        account.coin = 4001;
        account.oil = 3050;
    });
    // The parts add up to the stock to the last unit: 1000 + 1000 + 2001 = 4001 coins and 2000 +
    // 1050 = 3050 oil. The odd coin shows that nothing is lost in rounding.
    EXPECT_EQ(loaded(HALL, "coin"), 1000);
    EXPECT_EQ(loaded(COIN_STORAGE, "number"), 1000);
    EXPECT_EQ(loaded(bigStorage, "number"), 2001);
    EXPECT_EQ(loaded(OIL_STORAGE, "number"), 2000);
    EXPECT_EQ(loaded(HALL, "oil"), 1050);
}

TEST_F(Economy, AClearingPaysOnceByItsRewardOrItsSpeedUp) {
    const Params reward = {{"dataid", TREE}, {"type", "reward"}};
    // A reward is refused before the clearing is paid for, while it runs and, at the end, after it
    // has been collected.
    expectRefused("building/RemoveGarbage", reward);
    for (const int garbage : {TREE, TREE + 1}) {
        const Value reply =
            ann.send("building/RemoveGarbage", {{"dataid", garbage}, {"type", "destroy"}});
        EXPECT_EQ(reply["accountChange"]["coin"].toInt(), -100);
    }
    expectRefused("building/RemoveGarbage", reward);
    EXPECT_EQ(loaded(HUT, "build_dataid"), TREE);
    EXPECT_EQ(loaded(HUT, "build_time"), 0);

    // The second clearing is hurried for one gem and pays its reward at once. The first is waited
    // for, reaches status 6 and pays when asked. The reply's points hold the reward without the
    // price, hence 250 - 1 + gems at the end.
    Value reply = ann.send("building/SpeedUpWorker", {{"dataid", TREE + 1}, {"timeleft", 60}});
    int gems = reply["accountChange"]["points"].toInt();
    now += 3600;
    EXPECT_EQ(loaded(TREE, "status"), 6);
    reply = ann.send("building/RemoveGarbage", reward);
    gems += reply["accountChange"]["points"].toInt();
    EXPECT_EQ(reply["achieveCount"].toInt(), 2);
    EXPECT_GE(gems, 2);
    EXPECT_EQ(account().points, 249 + gems);
    expectRefused("building/RemoveGarbage", reward);
}

TEST_F(Economy, QueuesComeBackAsReportedHoweverLongAgo) {
    train(BARRACK, "910101:5", -100, "910101:10");
    // After 12 seconds the client reports two of the five workmen done, the next one begun at
    // second 10 and 12 troops in all.
    Value queues = Value::object({{std::to_string(BARRACK), "910101:3"}});
    Value starts = Value::object({{std::to_string(BARRACK), now + 10}});
    now += 12;
    ann.metadata = Value::object(
        {{"updateProducePet", queues}, {"producePetTime", starts}, {"playerpets", "910101:12"}});
    ann.send("ReportEvent");

    now += 3600;
    const Value record = ann.load();
    EXPECT_EQ(record["oil"].toInt(), 1400);
    EXPECT_EQ(record["pets"].at(0)["number"].toInt(), 12);
    EXPECT_EQ(objectOf(record, BARRACK)["producepets"].toText(), "910101:3");
    // The hour away does not finish the queue: three are still waiting and the start is still
    // second 10. The clock is at 12 + 3600 = 3612, so the start lies 3602 seconds back.
    EXPECT_EQ(objectOf(record, BARRACK)["producetime"].toInt(), now - 3602);
}

TEST_F(Economy, TroopsFromAnotherBarrackAreNotCountedTwice) {
    int second = 0;
    edit([&](Account& account) { second = account.base.add("220001", {10, 22}).dataid; });
    train(second, "910101:5", -100, "910101:10");
    now += 17;
    // The other barrack reports 13 troops with an empty queue of its own, so the three new workmen
    // must have come from the second one. A workman takes 5 seconds: after 17, three are out, two
    // remain and the fourth is 2 seconds along.
    train(BARRACK, "", 0, "910101:13");
    EXPECT_EQ(objectOf(ann.load(), second)["producepets"].toText(), "910101:2");
    EXPECT_EQ(loaded(second, "producetime"), now - 2);

    // Finishing adds the two that remain, 13 + 2 = 15, for one gem. Counting the first three again
    // would give 18.
    ann.send("building/FinishProducePets", {{"dataid", second}, {"checkmoney", 1}});
    EXPECT_EQ(account().troops[WORKMAN], 15);
    EXPECT_EQ(account().points, 249);
}

TEST_F(Economy, ImpossibleTrainingIsRefused) {
    // Each row breaks one report. A workman costs 20 oil, so the 21 at 420 are correctly priced
    // and affordable, and it is their number that is refused. The third row asks for one oil more
    // than the 1500 in stock, and the fourth wants a refund with nothing queued.
    const struct {
        const char* queue;
        int oil;
        const char* troops;
    } cases[] = {
        {"910102:1", -35, "910101:10"},
        {"910101:21", -420, "910101:10"},
        {"910101:1", -1501, "910101:10"},
        {"", 20, "910101:10"},
        {"", 0, "910101:500"},
        {"", 0, "123456:1"},
    };
    for (const auto& [queue, oil, troops] : cases) {
        expectRefused("building/ProducePets", {{"dataid", BARRACK},
                                               {"producepets", queue},
                                               {"producetime", now},
                                               {"oil", oil},
                                               {"updatePets", troops}});
    }
}

TEST_F(Economy, GemsBuyResourcesAndShieldsAndATokenIsCreditedOnce) {
    const Value coin = ann.send("BuySouceByPoints", {{"shopitemid", "502001"}});
    EXPECT_EQ(coin["coin"].toInt(), 750);
    EXPECT_EQ(coin["points"].toInt(), -2);
    EXPECT_EQ(ann.send("BuySouceByPoints", {{"shopitemid", "502006"}})["oil"].toInt(), 1500);
    expectRefused("BuySouceByPoints", {{"shopitemid", "501001"}});

    ann.send("BuyShieldByPoints", {{"shopitemid", "506001"}});
    now += 100;
    // Buying the same shield again 100 seconds later does not restart it: reserve1 still holds the
    // time of the first purchase.
    const Value shield = ann.send("BuyShieldByPoints", {{"shopitemid", "506001"}});
    EXPECT_EQ(shield["isprotected"].toInt(), 4);
    EXPECT_EQ(shield["reserve1"].toInt(), now - 100);

    EXPECT_EQ(ann.send("NorvPay", {{"token", "coin_id_300:a1"}})["points"].toInt(), 300);
    // A repeated token, an unknown pack and plain nonsense are all answered rather than refused:
    // send() expects success of the entry, and the 0 is the status inside its data. None of them
    // adds gems.
    for (const char* token : {"coin_id_300:a1", "coin_id_999999:b2", "nonsense"}) {
        EXPECT_EQ(ann.send("NorvPay", {{"token", token}})["status"], Value(0)) << token;
    }
    EXPECT_EQ(account().points, 250 - 2 - 5 - 80 + 300);
}

TEST_F(Economy, AnAchievementPaysEachEarnedLevelOnceAndInOrder) {
    edit([](Account& account) { account.base.find(HALL)->level = 5; });
    // Level 2 is refused until level 1 has been collected, although the hall is high enough for
    // both. Level 3 remains refused even after both.
    expectRefused("GetAchieveReward", {{"itemid", "1"}, {"level", 2}});
    ann.send("GetAchieveReward", {{"itemid", "1"}, {"level", 1}});
    expectRefused("GetAchieveReward", {{"itemid", "1"}, {"level", 1}});
    EXPECT_EQ(ann.send("GetAchieveReward", {{"itemid", "1"}, {"level", 2}})["points"].toInt(), 300);
    expectRefused("GetAchieveReward", {{"itemid", "1"}, {"level", 3}});
    EXPECT_EQ(ann.load()["achievement"].at(0)["level"].toInt(), 2);
}

TEST_F(Economy, TheLayoutEditorMovesBuildingsButGivesAndTakesNone) {
    // Every entry claims data id 1, which is the hall's. The gateway has to match buildings by
    // item id, or the hall would move in place of the mortar.
    const auto entry = [](const char* itemid, int x, int y) {
        return Value::object({{"dataid", 1}, {"itemid", itemid}, {"iso_x", x}, {"iso_y", y}});
    };
    const std::size_t owned = account().base.buildings.size();
    ann.send("battle/MapEditeCommand",
             {{"building", Value::list({entry("240001", 15, 15), entry("240007", 0, 0)})},
              {"wall", Value::list()}});

    // The mortar goes to (15, 15) and the hall gives way, though the layout did not mention it.
    // Item 240007 is not owned and must not be added, so the number of buildings stays the same.
    gateway::Base base = account().base;
    EXPECT_EQ(base.buildings.size(), owned);
    EXPECT_EQ(base.find(MORTAR)->cell, (gateway::Cell{15, 15}));
    EXPECT_NE(base.find(HALL)->cell, (gateway::Cell{14, 14}));
    EXPECT_EQ(base.find(BARRACK)->cell, (gateway::Cell{23, 15}));
}

TEST_F(Economy, QuestProgressComesBackInTaskOrder) {
    // Task 1 was never reported, yet it is listed first with 0 so that the tasks keep their order.
    ann.send("quest/Update", {{"questId", "100001"}, {"taskId", 2}, {"complete", 7}});
    EXPECT_EQ(ann.send("GetUserQuest")["quest"]["quest"].at(0)["tasks"].toText(), "1:0,2:7");
}

TEST_F(Economy, EveryMadeUpBaseKeepsToTheRulesAndTheTopOneIsComplete) {
    const gateway::Catalogue& catalogue = gateway.catalogue();
    const gateway::Base top = gateway::topLevelBase(catalogue);
    std::vector bases{gateway::startingBase(catalogue), top};
    for (int hallLevel = 1; hallLevel <= catalogue.topHallLevel(); ++hallLevel) {
        bases.push_back(gateway::generateBase(catalogue, hallLevel, hallLevel));
        EXPECT_EQ(bases.back().hallLevel(), hallLevel);
    }
    for (const gateway::Base& base : bases) {
        // Ground starts empty for each base. A building has to fit before its cells are taken; the
        // other way round it would collide with itself. Levels count from 1 and the list of
        // required hall levels from 0, hence level - 1.
        gateway::Ground ground;
        for (const gateway::Building& building : base.buildings) {
            const gateway::BuildingRow& row = catalogue.building(building.itemid);
            EXPECT_TRUE(ground.fits(row, building.cell)) << building.itemid;
            EXPECT_LE(row.upgrade.hallLevel.at(building.level - 1), base.hallLevel());
            ground.take(row, building.cell);
        }
    }
    for (const auto& [itemid, limit] : catalogue.limits(catalogue.topHallLevel())) {
        // The assertion ends the test when a building is missing, before first() is asked for its
        // level.
        ASSERT_EQ(top.count(itemid), limit) << itemid;
        EXPECT_EQ(top.first(itemid)->level, catalogue.building(itemid).maxLevel) << itemid;
    }
}

} // namespace
} // namespace tavrenn::test
