/*
 * Answers questions about the game state and about single entities for the fighting code. It keeps
 * no state of its own: each answer is worked out from the game state, the replay controller, the
 * stage or the entity passed in.
 */
#include "game/control/battle/Battlefield.h"

#include "engine/iso/map/Map.h"
#include "engine/lattix/display/IsoScene.h"
#include "game/control/battle/RePlayFightingController.h"
#include "game/model/GameState.h"
#include "game/view/iso/GameIsoPlayerContainerBuilding.h"
#include "game/view/iso/GameIsoStage.h"
#include "platform/value/Convert.h"

namespace tavrenn::Battlefield {

bool isLiveBattle() {
    return gameState() == GameState::FIGHT || gameState() == GameState::REVENGE;
}

bool isReplay() {
    return gameState() == GameState::REFIGHT;
}

int speed() {
    return RePlayFightingController::replayStep();
}

int firingInterval(double firePs, int speed) {
    constexpr double UNITS_PER_SECOND = 35;
    // A `firePs` of 35 gives 35 * 1000 / 35 = 1000 ms at speed 1 and 500 ms at speed 2.
    return toInt(firePs * 1000 / UNITS_PER_SECOND / speed);
}

Point groundPoint(const IsoMapEntity& entity) {
    return entity.screenPoint() +
           Point{0, IsoStageConstants::TILE_SCREEN_HEIGHT * entity.gridLength() / 2};
}

Pt isoCentre(const IsoMapEntity& entity) {
    constexpr double HALF_CELL = IsoStageConstants::TILE_SIZE / 2;
    return {entity.x() + entity.gridWidth() * HALF_CELL,
            entity.y() + entity.gridLength() * HALF_CELL};
}

Point centrePoint(const IsoMapEntity& entity) {
    return Map::isoToScreen(isoCentre(entity));
}

Container& effectLayer() {
    return *GameIsoStage::instance().movableHoverScene().container();
}

Container& missileLayer() {
    return *GameIsoStage::instance().mainContainer();
}

bool isStanding(const IsoMapEntity* entity) {
    // The cast yields null both for a null entity and for one that doesn't fight, so callers may
    // pass null.
    const auto* fighter = dynamic_cast<const IBattleEntity*>(entity);
    return fighter && !entity->isDisposed() && fighter->health() > 0;
}

bool isStorage(const IsoMapEntity& entity) {
    const auto* container = dynamic_cast<const GameIsoPlayerContainerBuilding*>(&entity);
    // Camps share the container class with the storages, so only the item id tells them apart.
    return container && container->model()->itemid() != rules::ARMY_CAMP_ID;
}

} // namespace tavrenn::Battlefield
