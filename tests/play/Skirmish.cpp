/*
 * Sets up battles for tests and drops troops by code rather than by taps. An army is first written
 * into the gateway's account, then a campaign map, a rival's base or a hand-made layout is opened,
 * and only then can troops land, because the front and the building lookup both read the GameMap
 * that stands at that moment. The item id made from a troop's kind is the shared key: it names the
 * troops in the account, builds the unit that drops and reports the drop to FightController.
 */
#include "play/Skirmish.h"

#include "game/control/GameController.h"
#include "game/control/battle/FightController.h"
#include "game/control/battle/TroopDeployer.h"
#include "game/model/PlayerPetGroup.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/IsoBuilding.h"
#include "game/view/iso/character/TroopKinds.h"
#include "gateway/BaseGenerator.h"

#include <algorithm>

namespace tavrenn::test {

namespace {

/// The open cells next to closed ground, or on the map's edge, nearest the bottom corner first.
std::vector<GridPoint> front() {
    GameMap& map = GameMap::instance();
    std::vector<GridPoint> cells;
    for (int line = 0; line < map.gridWidth(); ++line) {
        for (const bool isColumn : {true, false}) {
            const auto cellAt = [=](int depth) {
                return isColumn ? GridPoint{line, depth} : GridPoint{depth, line};
            };
            // Walks inwards from the far end of the line while the next cell is open. It stops
            // beside the first closed cell; a line that is open down to depth 0 meets no base and
            // adds nothing.
            int depth = map.gridLength() - 1;
            while (depth > 0 && map.getTileAt(cellAt(depth - 1))->invalid() == 0) {
                --depth;
            }
            if (depth > 0) {
                cells.push_back(cellAt(depth));
            }
        }
    }
    // Sorts by the negated sum, so the largest gridX + gridY leads: {30, 20} with 50 comes before
    // {25, 20} with 45. The stable sort keeps the scan order among equals, which makes the drops
    // repeatable.
    std::ranges::stable_sort(cells, {}, [](GridPoint cell) { return -cell.gridX - cell.gridY; });
    return cells;
}

} // namespace

std::string Skirmish::itemOf(HeroType kind) {
    return std::to_string(910100 + static_cast<int>(kind));
}

void Skirmish::enlist(const Army& army) {
    editAccount([&army](gateway::Account& account) {
        account.campaignMap =
            rules::BattleMapInfo::FIRST_MAP_ID + rules::BattleMapInfo::MAP_COUNT - 1;
        // The army replaces the account's troops, and a kind that is listed twice adds up.
        account.troops.clear();
        for (const auto& [kind, count] : army) {
            account.troops[itemOf(kind)] += count;
        }
    });
}

void Skirmish::scout(int mapNumber, const Army& army) {
    enlist(army);
    // Map numbers count from 1, so 1 opens FIRST_MAP_ID itself.
    GameController::getInstance().getinPveMap(rules::BattleMapInfo::FIRST_MAP_ID + mapNumber - 1);
    waitForMap();
}

void Skirmish::scoutTopLevelBase(const Army& army) {
    addOpponent("bob", [this](gateway::Account& bob) {
        bob.base = gateway::topLevelBase(server.gateway().catalogue());
    });
    giveTopLevelBase();
    enlist(army);
    GameController::getInstance().invadePlayer();
    waitForMap();
}

void Skirmish::scout(const rules::CampaignLayout& layout) {
    GameController::getInstance().getinPveMap(rules::BattleMapInfo::FIRST_MAP_ID);
    // Hands the layout over directly, in the place of loaded map data. No army is enlisted on this
    // path.
    GameController::getInstance().onPveDataLoaded(layout);
    waitForMap();
}

Ref<IsoHeroCharacter> Skirmish::drop(HeroType kind, GridPoint cell) {
    const auto troop = makeTroop(make<PlayerPet>(itemOf(kind)));
    // The troop stands on its cell before its order is made, as the choice of a target depends on
    // where it stands.
    troop->moveToGrid(cell.gridX, cell.gridY);
    troop->addIAttackCommand(FightController::makeComandForHero(*troop));
    TroopDeployer::sendIntoBattle(troop);
    FightController::instance().autoStart();
    return troop;
}

void Skirmish::attackWith(const Army& army) {
    constexpr std::size_t FRONT_LENGTH = 12;
    const std::vector<GridPoint> cells = front();
    for (const auto& group : player().pets()) {
        group->setNumber(0);
    }
    std::size_t next = 0;
    for (const auto& [kind, count] : army) {
        for (int unit = 0; unit < count; ++unit) {
            if (FightController::instance().isBattleEnd()) {
                return;
            }
            // The index runs on across the kinds and wraps after at most 12 cells, so a 13th unit
            // lands on the first cell again.
            drop(kind, cells.at(next++ % std::min(FRONT_LENGTH, cells.size())));
            FightController::instance().updateDamgaedHeros(itemOf(kind));
        }
        run(SECOND);
    }
}

IsoBuilding& Skirmish::at(GridPoint cell) {
    // Compares origins only: another cell that the same building covers does not find it, and ends
    // in the exception.
    for (const auto& object : GameMap::instance().objects()) {
        if (const auto view = as<IsoBuilding>(object); view && view->gridPoint() == cell) {
            return *view;
        }
    }
    throw std::runtime_error("Nothing stands on " + cell.toString());
}

} // namespace tavrenn::test
