/*
 * Plays one long game from a fresh account to the third town hall, with each stage paid for by
 * what the mines gave before. Between the stages it reloads the map or restarts the client and
 * compares, so that a difference between client and gateway shows up close to the step that caused
 * it. The order matters, since later upgrades need the coin and levels gained earlier.
 */
#include "game/model/PlayerGarbage.h"
#include "game/model/PlayerOutputBuilding.h"
#include "play/Village.h"

namespace tavrenn::test {
namespace {

/// Plays by taps and drags alone: the account is never edited.
class NewPlayer : public Village {
protected:
    void SetUp() override { launch(); }

    void build(std::string_view category, std::string_view name, GridPoint cell) {
        pick(category, name);
        // Index 1 is the second of that name, so the base must own exactly one before the
        // purchase.
        dragBuilding(building(name, 1), cell);
        tapButton("yes");
    }

    void collectEverything() {
        for (const auto& mine : player().outputBuildings()) {
            tapBuilding(*mine);
        }
    }

    /// Comes back every half hour to collect, until there is that much coin.
    void saveUp(int coin) {
        // Gives up after eight visits, which is four hours of game time, so a base that earns too
        // little fails the assertion below instead of looping for ever.
        for (int visit = 0; visit < 8 && player().coin() < coin; ++visit) {
            passTime(30 * MINUTE);
            collectEverything();
        }
        ASSERT_GE(player().coin(), coin);
    }
};

TEST_F(NewPlayer, ReachesTheThirdTownHallWithATrainedArmy) {
    collectEverything();
    build("Resources", "GoldMine", {6, 21});
    upgrade("Senate");
    expectReloadAgrees();
    passTime(MINUTE);
    ASSERT_EQ(building("Senate").level(), 2);

    upgrade("GoldStorage");
    upgrade("Barrack");
    expectRestartAgrees();
    passTime(MINUTE);

    saveUp(2000);
    upgrade("GoldMine");
    act("TreeGarbage1", "remove");
    expectReloadAgrees();
    act("TreeGarbage1", "speedUp");
    tapButton("ok");
    passTime(MINUTE);
    EXPECT_EQ(player().garbages().size(), 13U);

    act("Barrack", "train");
    queueUp("Workman", 4);
    queueUp("Marksman", 6);
    tapButton("close");
    run(8 * SECOND);
    expectReloadAgrees();
    expectRestartAgrees();

    saveUp(5000);
    upgrade("Senate");
    act("Senate", "speedUp");
    tapButton("ok");
    passTime(SECOND);
    expectReloadAgrees();

    restartAfter(HOUR);
    EXPECT_EQ(building("Senate").level(), 3);
    EXPECT_EQ(armyOf("910101"), 14);
    EXPECT_EQ(armyOf("910102"), 6);
    EXPECT_FALSE(isWindowOpen());
    savePicture("third_town_hall");
}

} // namespace
} // namespace tavrenn::test
