/*
 * Plays battles through Ann's client against a gateway in the same process. A test searches for an
 * opponent, reports the outcome as the game would, then reads the stored account, the player
 * record or the battle log to see what the gateway accepted. Claims about loot and losses come
 * from the client, so several tests send impossible ones and check what remains of them. The
 * defender's side shows when that player loads, and shields run on the fixture's clock.
 */
#include "GatewayTest.h"

#include "platform/value/Json.h"
#include "platform/value/Strings.h"

namespace tavrenn::test {
namespace {

using gateway::Account;

// A new account has 10 workmen, so one report of these losses leaves 6.
constexpr char FOUR_WORKMEN[] = R"([{"itemid":"910101","count":4}])";

// Makes the JSON text of destroyed buildings that a battle report carries. Repeated or unknown ids
// go in unchanged, so a test can send them on purpose; no ids give an empty list, a battle in
// which nothing fell.
std::string fallen(std::initializer_list<int> dataids) {
    Value list = Value::list();
    for (const int dataid : dataids) {
        list.push(Value::object({{"type", "Town"}, {"dataid", std::to_string(dataid)}}));
    }
    return toJson(list);
}

class Battle : public GatewayTest {
protected:
    // An empty gameuid asks the gateway to choose the opponent, at 10 coins for a new account.
    // revenge() sends the same command with the attacker and time from a log entry, which names
    // the opponent instead.
    Value search() { return ann.send("battle/GetPvpInfo", {{"gameuid", ""}, {"updatetime", 0}}); }

    static Value revenge(Client& client, const Value& entry) {
        return client.send("battle/GetPvpInfo", {{"gameuid", entry["attakgameuid"]},
                                                 {"updatetime", entry["updatetime"]}});
    }

    // Goes through exchange() rather than send(), so that a test can look at a refused report
    // without failing. The second of the two grave tiles, at x 99, is there to be dropped.
    Value report(const Value& opponent, const std::string& destroy, const Value& coin = nullptr) {
        return ann.exchange("battle/BattleLog",
                            {{"defencelog", "{}"},
                             {"attakinglog", attackLog},
                             {"to", opponent["gameuid"]},
                             {"died", FOUR_WORKMEN},
                             {"destroy", destroy},
                             {"time", 61000},
                             {"invadeOil", nullptr},
                             {"invadeCoin", coin},
                             {"diedTiles", R"([{"gridx":3,"gridy":9},{"gridx":99,"gridy":0}])"}});
    }

    // The coin amount is merely the client's claim; the gateway may credit less.
    Value campaign(int map, const std::string& destroy, int coin) {
        return ann.exchange("battle/PveBattleLog", {{"to", std::to_string(map)},
                                                    {"died", FOUR_WORKMEN},
                                                    {"destroy", destroy},
                                                    {"invadeOil", 0},
                                                    {"invadeCoin", coin}});
    }

    // Sent by report() as it stands, so a test sets it before reporting.
    std::string attackLog = "[1]";
};

TEST_F(Battle, TheCampaignKeepsTheBestStarsAndTheSummedLoot) {
    // The second map is refused because the first has not been won. An attack in which nothing
    // falls is accepted but leaves the player on map 1010101.
    EXPECT_FALSE(campaign(1010102, fallen({1}), 0)["status"].toBool());
    EXPECT_EQ(campaign(1010101, fallen({}), 0)["data"]["pveinfo"]["battlemapid"].toInt(), 1010101);

    campaign(1010101, fallen({1, 2}), 5000);
    // Building 2 is named twice and 77 is extra, yet neither spoils the record: 3 stars stand. The
    // two battles claim 10000 coins and get 1333 in all, the amount the account also gains.
    const Value progress = campaign(1010101, fallen({2, 2, 77}), 5000)["data"]["pveinfo"];
    EXPECT_EQ(progress["battlemapid"].toInt(), 1010102);
    EXPECT_EQ(progress["content"].toText(), R"({"1010101":{"stars":3,"oil":0,"coin":1333}})");
    EXPECT_EQ(ann.send("LoadNecessary")["PlayerPveLog"], progress);
    EXPECT_EQ(account().coin, 1500 + 1333);
}

TEST_F(Battle, HugeReplaysCannotLockTheDefenderOutOfTheirLog) {
    Client bob = join("bob");
    // The quotes make the 1.5 million characters one valid JSON string. Ten such replays would
    // swell Bob's log, so the gateway accepts the attacks and lists ten entries, but the one at
    // index 0 has an empty replay.
    attackLog = '"' + std::string(1'500'000, 'x') + '"';
    for (int attack = 0; attack < 10; ++attack) {
        EXPECT_TRUE(report(search(), fallen({}))["status"].toBool());
    }
    const Value log = bob.send("LoadNecessary")["battlelog"];
    EXPECT_EQ(log.size(), 10U);
    EXPECT_EQ(log.at(0)["attakinglog"].toText(), "");
}

TEST_F(Battle, TheLastMapOpensNoOther) {
    edit([](Account& account) { account.campaignMap = 1010120; });
    EXPECT_EQ(campaign(1010120, fallen({1}), 0)["data"]["pveinfo"]["battlemapid"].toInt(), 1010120);
}

TEST_F(Battle, TroopsAreSpentOnceInEitherKindOfBattle) {
    // The metadata already counts the dead: 10 - 4 = 6. The campaign report names the same four
    // workmen, and they must not be taken off again.
    ann.metadata = Value::object({{"playerpets", "910101:6"}});
    campaign(1010101, fallen({}), 0);
    EXPECT_EQ(account().troops[WORKMAN], 6);

    const Value opponent = search();
    // This report has no metadata, so the gateway subtracts the losses itself: 6 - 4 = 2.
    // Repeating it for the same opponent is refused and leaves the 2.
    EXPECT_TRUE(report(opponent, fallen({}))["status"].toBool());
    EXPECT_FALSE(report(opponent, fallen({}))["status"].toBool());
    EXPECT_EQ(account().troops[WORKMAN], 2);
}

TEST_F(Battle, AnAttackOnAPlayerReachesTheirLogStockAndShield) {
    Client bob = join("bob");
    // The cups are set before the search, which then has to return Bob; the assertion stops the
    // test if it does not, since everything after it reads his account.
    gateway.editAccount("bob", [](Account& account) { account.cup = 600; });
    edit([](Account& account) { account.cup = 500; });
    const Value opponent = search();
    ASSERT_EQ(opponent["gameuid"].toText(), bob.gameuid);
    EXPECT_FALSE(opponent.has("uid"));
    report(opponent, fallen({HALL, HUT, COIN_STORAGE, MORTAR, CAMP}),
           R"([{"dataid":1,"number":9999},{"dataid":6,"number":100},{"dataid":8,"number":50}])");
    // The search costs 10 coins. The claims of 9999, 100 and 50 come to 433 together, and Bob
    // loses exactly what Ann gains.
    EXPECT_EQ(account().coin, 1500 - 10 + 433);
    EXPECT_EQ(account().cup, 535);

    // Bob is playing, and knows nothing of it until he loads.
    bob.send("building/Upgrade", {{"dataid", COIN_MINE}});
    EXPECT_EQ(gateway.account("bob")->coin, 1500);
    const Value home = bob.load();
    // Loading applies the loss, and the second load below shows that it is taken once. Of the two
    // reported tiles, the one at (3, 9) becomes a gravestone, and clearing it pays 20 oil a single
    // time.
    EXPECT_EQ(home["coin"].toInt(), 1500 - 433);
    EXPECT_EQ(objectOf(home, MORTAR)["status"].toInt(), 4);
    EXPECT_EQ(home["gravestones"].toText(), R"([{"gridx":3,"gridy":9}])");
    EXPECT_EQ(bob.load()["coin"].toInt(), 1500 - 433);
    EXPECT_EQ(bob.send("CleanTombCommand")["oil"].toInt(), 20);
    EXPECT_EQ(bob.send("CleanTombCommand")["oil"].toInt(), 0);

    const Value entry = bob.send("LoadNecessary")["battlelog"].at(0);
    EXPECT_EQ(entry["battleresult"].toText(),
              R"({"iswin":0,"stars":2,"cup":-10,"attackcup":535,"coin":433,"oil":0})");
    EXPECT_EQ(entry["attakinglog"].toText(), "[1]");
    EXPECT_EQ(revenge(bob, entry)["gameuid"].toText(), ann.gameuid);
    // Ann's new shield closes the way to revenge: the same log entry now answers with
    // underprotected set.
    ann.send("BuyShieldByPoints", {{"shopitemid", "506001"}});
    EXPECT_EQ(revenge(bob, entry)["underprotected"].toInt(), 1);

    // Having been attacked, Bob is not offered again until the clock has moved on 12 hours.
    EXPECT_NE(search()["gameuid"].toText(), bob.gameuid);
    now += 12 * 3600;
    EXPECT_EQ(search()["gameuid"].toText(), bob.gameuid);
}

TEST_F(Battle, APlayerAloneStillFindsOpponentsWithLoot) {
    edit([](Account& account) { account.cup = 100; });
    const Value opponent = search();
    EXPECT_NE(opponent["gameuid"].toText(), ann.gameuid);
    EXPECT_GT(opponent["townBuildings"].at(0)["coin"].toInt(), 0);
    EXPECT_GT(opponent["walls"].size(), 0U);

    // One fallen wall is not enough to win, so Ann's cups drop below the 100 she had.
    report(opponent, fallen({opponent["walls"].at(0)["dataid"].toInt()}));
    EXPECT_LT(account().cup, 100);

    // One coin short of the search price of 10.
    edit([](Account& account) { account.coin = 9; });
    expectRefused("battle/GetPvpInfo", {{"gameuid", ""}});
}

TEST_F(Battle, TheSearchPriceHoldsWhileThePlayerIsAway) {
    // The hall takes 1200 of the 1500 coins. After 30 seconds its upgrade is over, but the second
    // search still costs 10, leaving 280. Loading shows Ann the new hall, and from then on a
    // search costs 30.
    ann.send("building/Upgrade", {{"dataid", HALL}});
    search();
    now += 30;
    search();
    EXPECT_EQ(ann.load()["coin"].toInt(), 300 - 10 - 10);
    search();
    EXPECT_EQ(account().coin, 280 - 30);
}

TEST_F(Battle, ANewAccountHasAnAttackToReplayAndToAvengeOnce) {
    const Value log = ann.send("LoadNecessary")["battlelog"];
    ASSERT_EQ(log.size(), 1U);
    const Value& entry = log.at(0);
    const Value home = ann.load();
    const Value troops = parseJson(entry["attakinglog"].toText()).value();
    ASSERT_GT(troops.at(0)["comands"].size(), 0U);
    // The part of each command after the first underscore is the data id of its target. That
    // building must exist in the home and be listed in the defence log as item id and data id, or
    // the replay would aim at nothing.
    for (const Value& command : troops.at(0)["comands"].items()) {
        const Value target = objectOf(home, std::stoi(split(command.toText(), "_").at(1)));
        const std::string listed = target["itemid"].toText() + "_" + target["dataid"].toText();
        EXPECT_TRUE(contains(entry["defencelog"].toText(), listed)) << listed;
    }

    // Revenge is free, unlike a search, so the 1500 coins are untouched. Once it has been
    // reported, the same entry cannot be used again.
    const Value raider = revenge(ann, entry);
    EXPECT_EQ(account().coin, 1500);
    EXPECT_EQ(report(raider, fallen({1}))["data"]["cup"].toInt(), 10);
    EXPECT_EQ(revenge(ann, entry)["underprotected"].toInt(), 1);
}

} // namespace
} // namespace tavrenn::test
