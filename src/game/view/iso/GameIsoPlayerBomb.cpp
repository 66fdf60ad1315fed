/*
 * Takes a trap through a battle. On joining the stage under attack it hides and registers with
 * DefenceBuildingManager; setOnFire shows it, and destory plays the blast and takes it off the
 * manager and the map. The trap passes itself to the troop as the weapon, so the damage comes from
 * its own model.
 */
#include "game/view/iso/GameIsoPlayerBomb.h"

#include "game/arm/ArmManager.h"
#include "game/control/EffectsController.h"
#include "game/control/area/DefenceBuildingManager.h"
#include "game/control/battle/FightController.h"
#include "game/model/GameState.h"
#include "services/texture/TextureSprite.h"

namespace tavrenn {
namespace {

constexpr int IDLE_FRAME_RATIO = 6;
constexpr int BLAST_FRAME_RATIO = 4;

/// Only a live attack on another player has a log of what was destroyed.
bool isBattleLogged() {
    return gameState() != GameState::REFIGHT && gameState() != GameState::WAITINGREPLAY &&
           FightController::instance().battletype() != BattleType::PVE;
}

} // namespace

void GameIsoPlayerBomb::init() {
    IsoBuilding::init();
    if (const auto frames = image()) {
        frames->setFrameRatio(IDLE_FRAME_RATIO);
        frames->play();
    }
}

void GameIsoPlayerBomb::onAddedToIsoStage() {
    IsoBuilding::onAddedToIsoStage();
    if (isUnderAttack()) {
        container()->setVisible(false);
        // The ground container holds the plate and the shadow, which would give the trap away.
        bgContainer()->setVisible(false);
        DefenceBuildingManager::instance().addBom(*this);
    }
}

void GameIsoPlayerBomb::onClick(const MouseEvent* event) {
    if (!isDisposed()) {
        IsoBuilding::onClick(event);
        moveGridContainer()->setVisible(true);
    }
}

bool GameIsoPlayerBomb::checkInDefenceArea(const IsoMapEntity& troop) const {
    // Diagonal neighbours count: a trap at (10, 10) covers (9, 11) but not (12, 10).
    return std::abs(troop.gridX() - gridX()) <= 1 && std::abs(troop.gridY() - gridY()) <= 1;
}

void GameIsoPlayerBomb::setOnFire(bool triggered) {
    _onFire = triggered;
    if (triggered) {
        container()->setVisible(true);
    }
}

void GameIsoPlayerBomb::attack(IBattleEntity& troop) const {
    if (!isDisposed()) {
        troop.onAttacked(*this);
    }
}

// Distinct from destroy, the IArm method, which is empty in this class. The disposed test makes a
// second call harmless.
void GameIsoPlayerBomb::destory() {
    if (isDisposed()) {
        return;
    }
    EffectsController::playOnMap("bom", anchorPoint(), BLAST_FRAME_RATIO);
    DefenceBuildingManager::instance().removeBom(*this);
    if (isBattleLogged()) {
        FightController::instance().updateDestroiedItems(model()->type(), model()->dataid());
    }
    removeFromMap();
}

std::string_view GameIsoPlayerBomb::type() const {
    return ArmManager::bomb;
}

} // namespace tavrenn
