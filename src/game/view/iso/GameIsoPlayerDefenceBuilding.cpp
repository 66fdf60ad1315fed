/*
 * Aims and fires a tower, whose shots come from its weapon or, on an arrow tower, from the
 * soldiers on top. attackHero chooses by whether _soldiers is empty, and both ways end in fire,
 * which uses the arm of the record's firetype. checkDefencePeopleAndShow rebuilds the soldiers
 * from the model, and postSoldiers places them unless _isHidedPeople is set. A tower under attack
 * is registered with DefenceBuildingManager until onDamage removes it.
 */
#include "game/view/iso/GameIsoPlayerDefenceBuilding.h"

#include "game/arm/ArmManager.h"
#include "game/control/area/DefenceBuildingManager.h"
#include "game/control/battle/Battlefield.h"
#include "game/model/PlayerPet.h"
#include "game/util/sound/GameSoundMap.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/character/TroopKinds.h"
#include "platform/value/Convert.h"
#include "services/texture/TextureSprite.h"

#include <cmath>

namespace tavrenn {
namespace {

// Degrees from one aim to the next, which makes 24 aims to a full turn.
constexpr double AIM_STEP = 15;
constexpr int IDLE_AIM = 0;
/// The mortar's muzzle lies this far along its aim, and this far above the ground.
constexpr double MUZZLE_REACH = 20;
constexpr double MUZZLE_HEIGHT = 10;
/// Lightning leaps from the orb on top of its coil.
constexpr double ORB_HEIGHT = 72;

constexpr char SOLDIER_ID[] = "910102";
constexpr int SECOND_SOLDIER_LEVEL = 3;
/// Where the soldiers stand, in iso pixels from the tower's origin.
constexpr Point LONE_POST{1, -8};
constexpr std::array<Point, 2> PAIRED_POSTS{{{0, -1}, {10, -17}}};

} // namespace

void GameIsoPlayerDefenceBuilding::init() {
    IsoBuilding::init();
    changeDefenceDirection(IDLE_AIM);
}

void GameIsoPlayerDefenceBuilding::onAddedToIsoStage() {
    IsoBuilding::onAddedToIsoStage();
    if (isUnderAttack()) {
        DefenceBuildingManager::instance().add(*this);
    }
    checkDefencePeopleAndShow();
}

void GameIsoPlayerDefenceBuilding::updateImgWithLevel() {
    IsoBuilding::updateImgWithLevel();
    changeDefenceDirection(IDLE_AIM);
    checkDefencePeopleAndShow();
}

void GameIsoPlayerDefenceBuilding::onDamage() {
    // Keeps the tower alive to the end of this method, should the calls below drop the last other
    // reference.
    const auto self = refOf(this);
    IsoBuilding::onDamage();
    dismissSoldiers();
    DefenceBuildingManager::instance().remove(*this);
}

void GameIsoPlayerDefenceBuilding::dispose() {
    GameIsoStage::hideDefenceArea(*this);
    // The soldiers are map objects of their own, so they have to be taken off separately.
    dismissSoldiers();
    IsoBuilding::dispose();
}

void GameIsoPlayerDefenceBuilding::onClick(const MouseEvent* event) {
    if (!isTakingTroops() && !isDisposed()) {
        IsoBuilding::onClick(event);
        GameIsoStage::showDefenceArea(*this);
    }
}

void GameIsoPlayerDefenceBuilding::unClick() {
    IsoBuilding::unClick();
    GameIsoStage::hideDefenceArea(*this);
}

std::string_view GameIsoPlayerDefenceBuilding::clickSound() const {
    const bool isArrowTower = typedModel().defenceName() == Model::ARROW_TOWER;
    return isArrowTower ? GameSoundMap::Click_ArrowTown : GameSoundMap::Click_Turret;
}

// Aiming and firing.

double GameIsoPlayerDefenceBuilding::getHeroDistance(const IsoMapEntity& troop) const {
    return Point::distance(Battlefield::centrePoint(*this), Battlefield::centrePoint(troop));
}

bool GameIsoPlayerDefenceBuilding::checkInDefenceArea(const IsoMapEntity& troop) const {
    const double distance = getHeroDistance(troop);
    const DefenceEntity& record = typedModel().record();
    // The near limit is in range and the far one is not: with limits of 2 and 7, a troop at
    // exactly 2 units can be hit and one at exactly 7 cannot.
    return distance >= record.defnecemin * RANGE_UNIT && distance < record.defnecemax * RANGE_UNIT;
}

// Angles run clockwise from the right, as y grows downwards. Straight up is -90 degrees, which
// becomes 270 and then aim 18. The result can be 24 as well: 355 degrees rounds up to it, the same
// heading as 0.
int GameIsoPlayerDefenceBuilding::getDirection(Point from, Point to) {
    const double degrees = std::atan2(to.y - from.y, to.x - from.x) * 180 / PI;
    return roundToInt((degrees < 0 ? degrees + 360 : degrees) / AIM_STEP);
}

void GameIsoPlayerDefenceBuilding::changeDefenceDirection(int index) {
    if (animation()) {
        animation()->goToAndStop(index);
    }
}

bool GameIsoPlayerDefenceBuilding::isAboutToFire() const {
    return animation() && animation()->isSpecialState();
}

// On false nothing was started and the callback is dropped uncalled.
bool GameIsoPlayerDefenceBuilding::playShootAnimation(Callback callback, int frame) {
    if (!animation() || isAboutToFire()) {
        return false;
    }
    const auto rest = [](TextureSprite& weapon) { weapon.goToAndStop(IDLE_AIM); };
    animation()->play(1, rest, frame, std::move(callback));
    return true;
}

void GameIsoPlayerDefenceBuilding::attackHero(IsoHeroCharacter& troop) {
    // A weak reference, so that the tower does not keep a fallen troop alive.
    _targetHero = weakOf(&troop);
    if (_soldiers.empty()) {
        fireWeaponAt(troop);
    } else {
        fireSoldierAt(troop);
    }
}

void GameIsoPlayerDefenceBuilding::fireWeaponAt(IsoHeroCharacter& troop) {
    const Point from = anchorPoint();
    const Point to = troop.screenPoint() + Point{0, IsoStageConstants::TILE_SCREEN_HEIGHT / 2};
    const int aim = getDirection(from, to);
    const bool isReady = !isAboutToFire();
    // A weapon about to fire must not be turned, because goToAndStop would cut its animation
    // short.
    if (isReady) {
        changeDefenceDirection(aim);
    }
    // The mortar calls fire even when it is not ready, whereas other weapons skip the shot. Its
    // muzzle follows the stepped aim: aim 6 is 90 degrees, so the barrel reaches 20 down the
    // screen and, less the height of 10, the shell starts 10 below the anchor.
    if (typedModel().defenceName() == Model::MORTAR) {
        const double radians = aim * AIM_STEP * PI / 180;
        const Point barrel = Point{std::cos(radians), std::sin(radians)} * MUZZLE_REACH;
        fire(from + barrel - Point{0, MUZZLE_HEIGHT}, troop);
    } else if (isReady) {
        const bool isCoil = typedModel().defenceName() == Model::LIGHTING_COIL;
        fire(from - Point{0, isCoil ? ORB_HEIGHT : 0}, troop);
    }
}

void GameIsoPlayerDefenceBuilding::fireSoldierAt(IsoHeroCharacter& troop) {
    // Soldiers face the middle of the footprint; a troop 3 cells wide gives 1, and one of a single
    // cell gives 0.
    const int half = troop.gridWidth() / 2;
    for (const auto& soldier : _soldiers) {
        soldier->updateDirection({troop.gridX() + half, troop.gridY() + half});
        soldier->setAction(IsoCharacterActions::ATTACK);
    }
    // Every soldier plays the attack, but one shot leaves per call, from each in turn. The modulo
    // comes first because the index may have run past the end or the soldiers may have become
    // fewer. The list must not be empty here, which attackHero ensures.
    _nextSoldier %= _soldiers.size();
    fire(_soldiers[_nextSoldier++]->screenPoint(), troop);
}

void GameIsoPlayerDefenceBuilding::fire(Point from, IsoHeroCharacter& troop) {
    const Model& tower = typedModel();
    ArmManager::getArm(tower.record().firetype).fire(from, *this, troop, tower.hurtValue());
}

// The soldiers.

void GameIsoPlayerDefenceBuilding::checkDefencePeopleAndShow() {
    // Done before the test, so repeated calls do not add soldiers and a ruin is left with none.
    dismissSoldiers();
    if (isDisposed() || isRuin() || typedModel().defenceName() != Model::ARROW_TOWER) {
        return;
    }
    // PAIRED_POSTS has two entries, so a third soldier would read past its end.
    const int count = model()->level() >= SECOND_SOLDIER_LEVEL ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        _soldiers.push_back(make<IsoSpriteSheetHeroCharacter>(make<PlayerPet>(SOLDIER_ID)));
    }
    postSoldiers();
}

void GameIsoPlayerDefenceBuilding::postSoldiers() {
    // Soldiers made while hidden stay off the map until ShowDefencePeople posts them.
    if (_isHidedPeople) {
        return;
    }
    for (std::size_t i = 0; i < _soldiers.size(); ++i) {
        const auto& soldier = _soldiers[i];
        const Point post = _soldiers.size() == 1 ? LONE_POST : PAIRED_POSTS[i];
        soldier->moveToGrid(gridX(), gridY());
        // This method runs again after each move, when the soldiers may already be on the map.
        if (!soldier->hasParent()) {
            GameMap::instance().addObject(soldier, IsoLayer::TOWER_DEFENCE_SCENE);
        }
        // Comes after moveToGrid, which would otherwise overwrite the exact post with the cell's
        // position.
        soldier->moveTo(x() + post.x, y() + post.y, 0);
    }
}

void GameIsoPlayerDefenceBuilding::dismissSoldiers() {
    // The member is emptied first, so nothing called from the loop can reach a soldier that is
    // being disposed.
    for (const auto& soldier : std::exchange(_soldiers, {})) {
        GameMap::instance().removeMapObject(soldier.get(), false);
        soldier->dispose();
    }
}

void GameIsoPlayerDefenceBuilding::hideDefencePeople() {
    if (std::exchange(_isHidedPeople, true)) {
        return;
    }
    for (const auto& soldier : _soldiers) {
        // Taken off the map but not disposed, so that ShowDefencePeople can put the same soldiers
        // back.
        GameMap::instance().removeMapObject(soldier.get(), false);
    }
}

void GameIsoPlayerDefenceBuilding::ShowDefencePeople() {
    _isHidedPeople = false;
    postSoldiers();
}

void GameIsoPlayerDefenceBuilding::setBeingMoved(bool moved) {
    IsoBuilding::setBeingMoved(moved);
    // During the move setGridPoint still calls postSoldiers, but the hidden flag holds the
    // soldiers back; once the tower is set down they are posted at its new cell.
    if (moved) {
        hideDefencePeople();
    } else {
        ShowDefencePeople();
    }
}

void GameIsoPlayerDefenceBuilding::setGridPoint(GridPoint cell) {
    IsoBuilding::setGridPoint(cell);
    postSoldiers();
}

// Undoes the ATTACK action that fireSoldierAt leaves on the soldiers.
void GameIsoPlayerDefenceBuilding::resetPeople() {
    for (const auto& soldier : _soldiers) {
        soldier->setAction(IsoCharacterActions::IDLE);
    }
}

} // namespace tavrenn
