/*
 * Maps single keys to test commands through a table and runs the one that matches. The commands
 * act directly on the game's shared objects, so they change the running session.
 */
#include "game/DeveloperKeys.h"

#include "game/Game.h"
#include "game/business/building/BuildingCommands.h"
#include "game/control/GameController.h"
#include "game/model/GameObjectManager.h"
#include "game/model/PlayerPet.h"
#include "game/util/GameUtils.h"
#include "game/view/gui/GUI.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/character/TroopKinds.h"
#include "rules/BattleMapInfo.h"

namespace tavrenn {
namespace {

/// Before the player has been loaded there is nobody to attack with, or to pay.
bool hasPlayer() {
    return GameObjectManager::getInstance().activePlayer() != nullptr;
}

void attackFirstCampaignMap() {
    if (hasPlayer()) {
        GameController::getInstance().getinPveMap(rules::BattleMapInfo::FIRST_MAP_ID);
    }
}

// Does nothing in a state other than home and the editor, so the key cannot break into, say, a
// battle.
void toggleMapEditor() {
    GameController& flow = GameController::getInstance();
    if (flow.inHome()) {
        flow.setState(GameState::MAP_EDITE);
    } else if (flow.state() == GameState::MAP_EDITE) {
        flow.startGame();
    }
}

void logGems(int gems) {
    GameUtils::addStageLogMsg("新的是否:" + std::to_string(gems));
}

void logLongSpeedUp() {
    logGems(GameObjectManager::getInstance().getSpeedUpCostByLeftTime(696'630));
}

void logShortSpeedUp() {
    logGems(GameObjectManager::getInstance().getSpeedUpCostByLeftTime2(900));
}

void marchCrowdAcrossMap() {
    constexpr int TROOPS_PER_COLUMN = 10;
    GameMap& map = Game::map();
    // Ten troops share each column of the last row: indexes 0 to 9 start in column 0, 10 to 19 in
    // column 1. A map 40 cells wide thus gets 400 troops, all heading for the middle of row 0.
    for (int index = 0; index < map.gridWidth() * TROOPS_PER_COLUMN; ++index) {
        const auto pet = make<PlayerPet>("910101");
        pet->setDataid(0);
        const auto troop = make<IsoSpriteSheetHeroCharacter>(pet);
        troop->moveToGrid(index / TROOPS_PER_COLUMN, map.gridLength() - 1);
        map.addObject(troop);
        troop->walkToGrid(map.gridWidth() / 2, 0);
    }
}

void upgradeTowerForGems() {
    constexpr int TOWER_DATAID = 6;
    if (hasPlayer()) {
        make<StartUpgradeRegardlessLackResources>(TOWER_DATAID, BuildingType::Defence)->execute();
    }
}

void outlineHud() {
    GUI& hud = Game::UI();
    // Clearing first makes a second press replace the old frames. They are a snapshot: a control
    // that moves afterwards leaves its frame behind.
    hud.graphics().clear().lineStyle(2, 0x000000);
    for (const Ref<DisplayObject>& control : hud.children()) {
        // Bounds are taken in the HUD's own coordinates, which are those its graphics draw in.
        hud.graphics().drawRect(control->getBounds(&hud));
    }
}

// 'R' would have no effect here, because `Game` takes it as the back key before it looks for a
// command.
constexpr std::pair<int, void (*)()> KEYS[] = {
    {'A', GameIsoStage::startShake},
    {'B', attackFirstCampaignMap},
    {'D', logShortSpeedUp},
    {'E', upgradeTowerForGems},
    {'F', marchCrowdAcrossMap},
    {'M', toggleMapEditor},
    {'Q', outlineHud},
    {'S', logLongSpeedUp},
};

} // namespace

void runDeveloperKey(int keyCode) {
    // The loop does not stop at a match, so two entries with one key would both run, in table
    // order.
    for (const auto& [key, command] : KEYS) {
        if (key == keyCode) {
            command();
        }
    }
}

} // namespace tavrenn
