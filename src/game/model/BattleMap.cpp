/*
 * Turns a campaign layout into a `Player`: the map's id becomes its game user id, each layout
 * entry becomes a building on it, and the town hall then gets its loot of oil and coin. The
 * placing order decides the data ids, and the hall must be placed before it can be looked up.
 */
#include "game/model/BattleMap.h"

#include "game/model/PlayerTownBuilding.h"

namespace tavrenn {

BattleMap::BattleMap(const rules::CampaignLayout& layout)
    : battlemapid(layout.battlemapid), battlePlayer(make<Player>()) {
    battlePlayer->setGameuid(std::to_string(battlemapid));
    battlePlayer->setOil(layout.oil);
    battlePlayer->setCoin(layout.coin);

    // Counts on across the calls below: the hall gets 1, two containers get 2 and 3, and the first
    // output building then gets 4.
    int dataid = 0;
    const auto place = [&](BuildingType type, const std::vector<rules::LayoutEntry>& entries) {
        for (const rules::LayoutEntry& entry : entries) {
            const Ref<PlayerBuilding> building = PlayerBuilding::create(type);
            building->setDataid(++dataid);
            building->setItemid(entry.itemid);
            building->setLevel(entry.level);
            building->setGridX(entry.iso_x);
            building->setGridY(entry.iso_y);
            battlePlayer->addBuilding(building);
        }
    };
    // The server counts data ids in the same order, and the battle log refers to them.
    place(BuildingType::Town, {layout.townBuilding});
    place(BuildingType::Container, layout.containerEntities);
    place(BuildingType::Output, layout.outputBuildings);
    place(BuildingType::Worker, layout.workerBuildings);
    place(BuildingType::Barrack, layout.barrackBuildings);
    place(BuildingType::Defence, layout.defenceEntities);
    place(BuildingType::Wall, layout.walls);
    place(BuildingType::Bomb, layout.bombs);
    place(BuildingType::Garbage, layout.garbage);

    const Ref<PlayerTownBuilding> hall = battlePlayer->getPlayerTownBuilding();
    hall->setOil(rules::campaignHallLoot(layout.oil));
    hall->setCoin(rules::campaignHallLoot(layout.coin));
}

} // namespace tavrenn
