/*
 * Plays an attack by the buttons and touches a player would use: from the home map to an opponent,
 * through the landing and the fight, and home again or into a replay. Steps that change the map
 * end by waiting for it, so a caller may look up the new map's buildings at once. The troop,
 * landing and result steps expect to be called on the opponent's map.
 */
#include "play/Battle.h"

#include "game/view/components/list/ScrollTouchList.h"
#include "game/view/iso/GameMap.h"
#include "game/view/popup/PopupManager.h"
#include "rules/Battle.h"

namespace tavrenn::test {

void Battle::giveArmy(const Army& army) {
    editAccount([&army](gateway::Account& account) { account.troops = army; });
}

void Battle::attackNewestIsland() {
    tapButton("attack");
    tapButton("attackIsland");
    waitForMap();
}

void Battle::findMatch() {
    tapButton("attack");
    tapButton("findMatch");
    waitForMap();
}

GridPoint Battle::landingCell() {
    const PlayerBuilding& hall = building("Senate");
    const GridPoint middle{hall.gridX() + 2, hall.gridY() + 2};
    // Pairs compare the flag first and false sorts before true, so a near but invalid tile loses
    // to a farther valid one.
    const auto distance = [middle](const Tile& tile) {
        return std::pair(tile.invalid(), middle.distanceTo(tile.gridPoint()));
    };
    return std::ranges::min_element(GameMap::instance().tiles(), {}, distance)->gridPoint();
}

void Battle::deployAll(const std::string& itemid, GridPoint cell) {
    tapButton("troop_" + itemid);
    lookAt(pointOf(cell));
    // Taken after the view has moved, since that changes where the cell lies on screen.
    const Point spot = pointOf(cell);
    press(spot);
    EXPECT_TRUE(runUntil([&] { return player().getPlayerPetById(itemid)->number() == 0; }));
    release(spot);
}

BattleResult Battle::fightToTheEnd() {
    // Covers a battle that uses up its whole scouting and fighting time, with a second to spare
    // for the window.
    if (!runUntil(isWindowOpen, rules::SCOUTING_MILLIS + rules::BATTLE_MILLIS + SECOND)) {
        throw std::runtime_error("The battle did not end");
    }
    settle();
    return dynamic_cast<BattleResultPopup&>(*PopupManager::instance().activePopups().back())
        .result();
}

void Battle::returnHome(std::string_view button) {
    tapButton(button);
    waitForMap();
}

void Battle::answerNewestAttack(std::string_view button) {
    tapButton("battleLog");
    const auto& list = dynamic_cast<ScrollTouchList&>(*find("attacks"));
    tap(*list.panelItems().at(0)->getChildByName(button));
    waitForMap();
}

} // namespace tavrenn::test
