/*
 * Carries out the map's part of ICommandMap on the views. The calls that take a model look up its
 * view through IsoBuilding::of and do nothing when that yields no view of the expected class.
 * connectCommandMap hands an instance to the port.
 */
#include "game/business/CommandLinks.h"
#include "game/control/area/HomeHerosManager.h"
#include "game/util/CCColors.h"
#include "game/view/iso/GameIsoGrid.h"
#include "game/view/iso/GameIsoPlayerContainerBuilding.h"
#include "game/view/iso/GameIsoPlayerDefenceBuilding.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/GameMap.h"

namespace tavrenn {
namespace {

// Null when the model's view is not a tower's, so callers must test the result.
Ref<GameIsoPlayerDefenceBuilding> towerOf(const PlayerBuilding& model) {
    return as<GameIsoPlayerDefenceBuilding>(IsoBuilding::of(model));
}

struct CommandMap : ICommandMap {
    void blinkBuildGrid() override {
        // The drawing clears the previous outline first, so repeated calls do not pile up.
        GameIsoStage::instance().gameIsoGrid().drawBattleInvalidAreaWithTiles(
            GameMap::instance().getInvalidtiles(), CCColors::WHITE);
        GameMap::hideBuildingAreaBorder();
    }

    void onCampBuildingMoved(PlayerBuilding& camp) override {
        if (const auto view = as<GameIsoPlayerContainerBuilding>(IsoBuilding::of(camp))) {
            HomeHerosManager::instance().onCampBuildingMoved(*view);
        }
    }

    void removeDefenceArea(PlayerBuilding& model) override {
        if (const auto tower = towerOf(model)) {
            GameIsoStage::hideDefenceArea(*tower);
        }
    }

    void checkDefencePeopleAndShow(PlayerBuilding& model) override {
        if (const auto tower = towerOf(model)) {
            tower->checkDefencePeopleAndShow();
        }
    }
};

} // namespace

void connectCommandMap() {
    Port<ICommandMap>::connect(std::make_shared<CommandMap>());
}

} // namespace tavrenn
