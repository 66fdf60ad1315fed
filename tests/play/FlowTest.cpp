/*
 * Drives GameController from one map to another and checks what is left standing when requests,
 * replies and input overlap. Server latency, edited accounts and altered replies set up each
 * situation, and the tests then read the controller's state, the shared GameMap and the list of
 * requests the server received. Since replies arrive only as game time runs, the order of run,
 * skip and waitForMap decides which of two competing requests is answered first.
 */
#include "game/control/GameController.h"
#include "game/control/PlacingBuildingController.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/IsoBuilding.h"
#include "play/Play.h"
#include "rules/BattleMapInfo.h"

namespace tavrenn::test {
namespace {

using rules::BattleMapInfo::FIRST_MAP_ID;

GameController& flow() {
    return GameController::getInstance();
}

TEST_F(Play, AMapThatIsStillStreamingGivesWayToTheNext) {
    const std::size_t homeBuildings = GameMap::instance().buildings().size();
    // Walls are there at once while the buildings are added over later frames. The assertion after
    // one step proves that the reload below really interrupts this work.
    flow().getinPveMap(FIRST_MAP_ID + 10);
    EXPECT_FALSE(GameMap::instance().wallProps().empty());
    EXPECT_TRUE(GameMap::instance().buildings().empty());
    step();
    ASSERT_TRUE(flow().isoAddingPlayerObjects());

    reloadHome();
    EXPECT_EQ(flow().oldState(), GameState::FIGHTWAITING);
    EXPECT_EQ(GameMap::instance().buildings().size(), homeBuildings);
    // Gives anything left over from the abandoned map time to act before the state is read again.
    run(35 * SECOND);
    EXPECT_TRUE(flow().inHome());
}

TEST_F(Play, ASessionThatHasLapsedIsRenewedByReloading) {
    server.allowRefusals = true;
    // Changing the nonce on the server's side makes the session held by the game stale, so the
    // next request is refused. The two logins counted below are the one at launch and the renewal.
    server.gateway().editAccount(user, [](gateway::Account& account) { ++account.sessionNonce; });
    flow().goHome();
    tapButton("ok");
    waitForMap();
    EXPECT_EQ(server.received("Login").size(), 2U);
    EXPECT_FALSE(isWindowOpen());
}

TEST_F(Play, ObjectsThatAreUnknownOrOffTheMapAreLeftOut) {
    const std::size_t garbage = GameMap::instance().garbages().size();
    server.tamper("LoadGame", [](Value& entry) {
        const auto add = [&entry](const char* itemid, int x, int y) {
            entry.member("data")
                .member("garbages")
                .push(Value::object(
                    {{"itemid", itemid}, {"dataid", 99}, {"iso_x", x}, {"iso_y", y}}));
        };
        // One entry has an unknown item id, one lies a single cell off the map and one far beyond
        // it. The player's model keeps all three, and the map shows none of them.
        add("699999", 0, 0);
        add("600001", 0, -1);
        add("600001", 500, 0);
    });
    reloadHome();
    EXPECT_EQ(player().garbages().size(), garbage + 3);
    EXPECT_EQ(GameMap::instance().garbages().size(), garbage);
}

TEST_F(Play, ACampaignMapHoldsOnlyTheLootThatIsLeft) {
    editAccount([](gateway::Account& account) {
        // Records what has already been taken, so the map offers its whole stock less 100 coin and
        // 40 oil.
        account.campaign[FIRST_MAP_ID].loot = {.coin = 100, .oil = 40};
    });
    flow().getinPveMap(FIRST_MAP_ID);
    const rules::CampaignLayout whole = rules::BattleMapInfo::getMapInfo(FIRST_MAP_ID);
    EXPECT_EQ(flow().fplayer()->coin(), whole.coin - 100);
    EXPECT_EQ(flow().fplayer()->oil(), whole.oil - 40);
}

TEST_F(Play, ABuildingLandsOnFreeGroundWithinTheMap) {
    tapBuilding("Mortar");
    dragBuilding(building("Mortar"), {15, 19});
    EXPECT_EQ(viewOf(building("Mortar")).gridPoint(), (GridPoint{15, 19}));

    dragBuilding(building("Mortar"), {14, 24});
    dragBuilding(building("Mortar"), {14, 33});
    // The drop at row 33 comes to rest at row 29, within the map. Reading it after a restart shows
    // that the cell was stored and not merely displayed.
    restartAfter(MINUTE);
    EXPECT_EQ(viewOf(building("Mortar")).gridPoint(), (GridPoint{14, 29}));
}

TEST_F(Play, ABuildingDroppedOnAnotherStaysLiftedUntilATapPutsItBack) {
    const IsoBuilding& tower = viewOf(building("Mortar"));
    const GridPoint home = tower.gridPoint();
    tapBuilding("Mortar");
    dragBuilding(building("Mortar"), {14, 15});
    savePicture("placement_taken");
    EXPECT_TRUE(PlacingBuildingController::instance().isMoving());
    // While a building is lifted, shownCell() follows the picture. The move request is sent for
    // neither the drop on taken ground nor the return, hence the empty list at the end.
    EXPECT_EQ(tower.shownCell(), (GridPoint{14, 15}));

    tapCell({6, 16});
    EXPECT_EQ(tower.shownCell(), home);
    EXPECT_EQ(tower.container()->alpha(), 1);
    EXPECT_TRUE(server.received("building/Move").empty());
}

TEST_F(Play, AReloadEndsTheMoveAndTheSelection) {
    tapBuilding("Mortar");
    dragBuilding(building("Mortar"), {14, 15});
    // The tower is still lifted here, because its last drop was on taken ground.
    reloadHome();
    EXPECT_FALSE(PlacingBuildingController::instance().isMoving());

    tapBuilding("Senate");
    ASSERT_TRUE(find("upgrade"));
    flow().loadPlayerMap(make<Player>());
    EXPECT_FALSE(find("upgrade"));
}

TEST_F(Play, ThePressThatEndsALongRestOnlyReloads) {
    // The first tap after the rest starts a reload that takes 5 seconds. The second tap comes 4
    // seconds later, while the reply is still on its way, so it must neither harvest nor start
    // another reload. The two LoadGame requests are the launch and this one.
    server.latency = 5 * SECOND;
    skip(HOUR);
    run(SECOND);
    const Point mine = lookFor(viewOf(building("GoldMine")));
    tap(mine);
    run(4 * SECOND);
    tap(mine);
    waitForMap();
    EXPECT_EQ(server.received("LoadGame").size(), 2U);
    EXPECT_THAT(server.received("building/Harvest"), testing::IsEmpty());
}

TEST_F(Play, AReloadThatArrivesLateBringsThePlayerHome) {
    server.latency = SECOND;
    flow().goHome();
    // Sent while the reload is still unanswered. The reload wins, and the target is the player's
    // own object again.
    flow().invadePlayer();
    waitForMap();
    EXPECT_TRUE(flow().inHome());
    EXPECT_EQ(flow().targetPlayer().get(), &player());
}

TEST_F(Play, AnOpponentWhoArrivesAfterThePlayerHasSetOutElsewhereIsLeftOut) {
    server.latency = SECOND;
    flow().invadePlayer();
    flow().getinPveMap(FIRST_MAP_ID);
    waitForMap();
    // Lets the opponent's reply, due after one second, arrive once the campaign map is up. A
    // campaign map's player carries the map id as its gameuid, which shows that the reply did not
    // replace it.
    run(2 * SECOND);
    EXPECT_EQ(flow().targetPlayer()->gameuid(), std::to_string(FIRST_MAP_ID));
}

TEST_F(Play, TheDeveloperKeysLeaveTheGamePlayable) {
    // These keys are pressed with no check in between; what counts is that the editor and the
    // battle keys below still work afterwards.
    for (const int key : {'A', 'S', 'D', 'Q', 'Z', 'F'}) {
        pressKey(key);
    }
    pressKey('M');
    waitForMap();
    EXPECT_EQ(flow().state(), GameState::MAP_EDITE);
    pressKey('M');
    waitForMap();
    EXPECT_EQ(server.received("Login").size(), 2U);
    pressKey('B');
    waitForMap();
    EXPECT_EQ(flow().state(), GameState::FIGHTWAITING);
}

} // namespace
} // namespace tavrenn::test
