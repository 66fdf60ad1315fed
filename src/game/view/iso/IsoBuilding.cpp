/*
 * Carries a building's view from its model's data through selection and battle to a ruin. On init
 * it takes its footprint, key and cell from the model and draws itself; it starts to listen to the
 * model when it is added to the stage. From then on the model's state events bring up or hide the
 * progress bars, and its DAMAGED event makes the ruin. Every change of picture sets the cache key,
 * rebuilds the main image and then runs completePicture, in that order. Overlays may be shared
 * with other buildings or owned by this one, and disposal treats the two differently.
 */
#include "game/view/iso/IsoBuilding.h"

#include "game/arm/IArm.h"
#include "game/control/EffectsController.h"
#include "game/control/PlacingBuildingController.h"
#include "game/control/battle/FightController.h"
#include "game/model/GameState.h"
#include "game/model/ModelLinks.h"
#include "game/util/icons/ShopTextures.h"
#include "game/util/sound/GameSoundMap.h"
#include "game/view/context/BuildingProgressBars.h"
#include "game/view/context/IsoMapEntityHealthBar.h"
#include "game/view/iso/GameIsoGrid.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/character/IsoHeroCharacter.h"
#include "game/view/tooltip/BuildingClickTips.h"
#include "game/view/tooltip/ShopBuildingConfirmTip.h"
#include "platform/display/Bitmap.h"
#include "platform/value/Convert.h"
#include "services/config/AppConfig.h"
#include "services/config/ContentUrl.h"
#include "services/config/MapConfig.h"
#include "services/sound/NorvSoundManager.h"
#include "services/texture/Image.h"
#include "services/texture/TextureSprite.h"
#include "services/texture/ViewFactory.h"
#include "services/utils/MissingContent.h"

#include <fmt/core.h>

#include <algorithm>

namespace tavrenn {
namespace {

constexpr double CELL_HEIGHT = IsoStageConstants::TILE_SCREEN_HEIGHT;

/// The top of a picture is a spire or a flag, which overlays may cover.
constexpr double ROOF_OVERLAP = 14;
/// The footprint, in cells, that the pictures of ruins are drawn for.
constexpr double RUIN_CELLS = 3;
/// The shadows that are painted into the pictures stay below this opacity.
constexpr Argb SOLID_ALPHA = 0xC0;

/// Where the picture of the arrows lies, by the footprint's width from 1 up.
constexpr std::array<Point, 5> ARROW_OFFSETS{
    {{-48, -16}, {-64, 0}, {-80, 0}, {-96, 16}, {-112, 32}}};
constexpr double ARROW_ALPHA = 0.5;

// Base "hut", level 3 and direction "SE" give "hut_3_SE".
std::string keyAtLevel(const PlayerBuilding& model, int level) {
    return fmt::format("{}_{}_{}", model.base_cache_key(), level, model.direction());
}

// The key comes by value because it is lowered in place. Trees are tested before stones, so a key
// that holds both words counts as a tree. The results view literals and outlive the local key.
std::string_view clickEffectOf(std::string key) {
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
    if (key.find("treegarbage") != std::string::npos) {
        return "treeClickEffect";
    }
    return key.find("stone") != std::string::npos ? "stoneClickEffect" : "buildingClickEffect";
}

// A hidden object rules out all that is in it. A bitmap is judged by its own pixel, and any other
// container by whether one of its children is solid there.
bool isSolidAt(const DisplayObject& object, Point stagePoint) {
    if (!object.visible()) {
        return false;
    }
    if (const auto* picture = dynamic_cast<const Bitmap*>(&object)) {
        const Point local = picture->globalToLocal(stagePoint);
        const auto& pixels = picture->bitmapData();
        // The shift leaves the alpha byte of the ARGB value. An alpha of 0x80 falls short of 0xC0,
        // so a tap on a painted shadow goes through.
        return pixels &&
               pixels->pixel(floorToInt(local.x), floorToInt(local.y)) >> 24 >= SOLID_ALPHA;
    }
    const auto* group = dynamic_cast<const Container*>(&object);
    return group && std::ranges::any_of(group->children(), [stagePoint](const auto& child) {
               return isSolidAt(*child, stagePoint);
           });
}

// The member is null before dispose runs, so a call that comes back to the owner meanwhile finds
// nothing to dispose twice. The local reference keeps the part alive until it is done.
template <class Part>
void disposeAndDrop(Ref<Part>& part) {
    if (const auto held = std::exchange(part, nullptr)) {
        held->dispose();
    }
}

} // namespace

IsoBuilding::IsoBuilding(Ref<PlayerBuilding> model, bool bImgUseLevel, bool bAniUseLevel)
    : _model(std::move(model)), _bImgUseLevel(bImgUseLevel), _bAniUseLevel(bAniUseLevel) {}

void IsoBuilding::init() {
    setGridWidth(_model->record().iso_width);
    setGridLength(_model->record().iso_length);
    setWalkWeight(1);
    // The key must be set before the base class builds the main image from it.
    setCacheKey(getCacheKey(_bImgUseLevel));
    IsoStaticEntity::init();
    // The model gets only a weak reference, since the view already holds the model and two strong
    // ones would keep both alive.
    _model->setView(weakOf(this));
    moveToGrid(_model->gridX(), _model->gridY());
    GameIsoGrid::drawBgdOnMapEntity(*this);
    completePicture();
}

Ref<IsoBuilding> IsoBuilding::of(const PlayerBuilding& model) {
    const auto view = as<IsoBuilding>(model.view());
    return view && !view->isDisposed() ? view : nullptr;
}

// The new model must not be null. The old one is detached but not disposed, and the footprint,
// cell and picture stay as they were until something else updates them.
void IsoBuilding::setModel(Ref<PlayerBuilding> model) {
    _model->removeEventListeners(this);
    _model->setView({});
    _model = std::move(model);
    _model->setView(weakOf(this));
    listenToModel();
}

void IsoBuilding::listenToModel() {
    _model->addEventListener(
        PlayerBuildingStateChangeEvent::CHANGE, this,
        [this](PlayerBuildingStateChangeEvent& event) { onStateChanged(event.newState); });
    _model->addEventListener(PlayerAssectEvent::DAMAGED, this, &IsoBuilding::onDamage);
}

void IsoBuilding::onAddedToIsoStage() {
    IsoStaticEntity::onAddedToIsoStage();
    if (_model->type() != BuildingType::Wall) {
        linked<IStatusTicker>().add(*_model);
    }
    // Listening starts before the model is told that the map is complete, so that a change it
    // announces in answer reaches this view.
    listenToModel();
    _model->onAllMapObjectAdded();
}

void IsoBuilding::dispose() {
    if (isDisposed()) {
        return;
    }
    // Listeners go first, so that nothing the model sends while it is disposed reaches a view that
    // is being taken apart.
    _model->removeEventListeners(this);
    _model->dispose();
    // The name hover serves the whole map, so it is emptied only if it is on this building;
    // otherwise another building would lose its name.
    if (hasNameHover()) {
        auto& hover = GameIsoStage::instance().nameHover();
        hover.hide();
        hover.update(nullptr);
    }
    clearOtherSkin();
    disposeAndDrop(_toolTip);
    disposeAndDrop(_bar);
    disposeAndDrop(_healthBar);
    disposeAndDrop(_animation);
    disposeAndDrop(_arrowImage);
    _stuckCharacters.clear();
    IsoStaticEntity::dispose();
}

void IsoBuilding::removeFromMap() {
    GameMap::instance().removeMapObject(this);
}

// Its place and its look.

Point IsoBuilding::anchorPoint() const {
    // Only the length counts: a length of 3 puts the point one and a half cell heights below the
    // view's own.
    return screenPoint() + Point{0, CELL_HEIGHT * gridLength() / 2};
}

GridPoint IsoBuilding::shownCell() const {
    return Map::isoToGrid(isoPosition());
}

bool IsoBuilding::showsOnCell(GridPoint cell) const {
    const auto [left, back] = shownCell();
    // The far edges are outside: from left 4 with width 3, the cells 4, 5 and 6 match and 7 does
    // not.
    return cell.gridX >= left && cell.gridX < left + gridWidth() && cell.gridY >= back &&
           cell.gridY < back + gridLength();
}

bool IsoBuilding::showsAt(Point stagePoint) const {
    return !isDisposed() && container()->visible() && isSolidAt(*spritesContainer(), stagePoint);
}

Ref<TextureSprite> IsoBuilding::image() const {
    return as<TextureSprite>(displayObject());
}

std::string IsoBuilding::getCacheKey(bool useLevel) const {
    std::string key = keyAtLevel(*_model, useLevel ? _model->level() : 1);
    // The picture is looked up even when the key is wanted for an animation. Without a picture the
    // level falls back to baseLv, and that key is returned untested: if level 7 has none and
    // baseLv is 5, the key is that of level 5.
    if (ViewFactory::getBuildingVector(key)) {
        return key;
    }
    return keyAtLevel(*_model, ShopTextures::buildingAnimation(_model->base_cache_key()).baseLv);
}

void IsoBuilding::completePicture() {
    if (!image()) {
        reportMissing("frame", cacheKey());
    }
    showAnimation();
    // The top is negative above the origin, so -90 gives 90 - 14 = 76. This comes after the
    // animation, whose frames lie in the same container and may reach higher.
    _overlayHeight = -spritesContainer()->localBounds().top() - ROOF_OVERLAP;
}

void IsoBuilding::showAnimation() {
    disposeAndDrop(_animation);
    const auto pace = ShopTextures::buildingAnimation(_model->base_cache_key());
    Frames frames = ViewFactory::getBuildingAnimationVector(getCacheKey(_bAniUseLevel));
    // The second try uses a level that is set for effects, if the kind has one. If that fails too,
    // the building simply has no moving parts.
    if (!frames && pace.effLv) {
        frames = ViewFactory::getBuildingAnimationVector(keyAtLevel(*_model, *pace.effLv));
    }
    if (frames) {
        _animation = spritesContainer()->addNew<TextureSprite>(
            frames, FrameOptions{.frameRatio = pace.ratio, .startIndex = pace.startIndex});
        // The frames are laid exactly over the main image, which therefore has to be built and
        // placed before.
        _animation->setPosition(displayObject()->position());
    }
}

void IsoBuilding::updateImgWithLevel() {
    // A ruin keeps its picture, even if the model's level or direction changes later.
    if (isDisposed() || _isRuin) {
        return;
    }
    setCacheKey(getCacheKey(_bImgUseLevel));
    initialize();
    completePicture();
    // The level and the overlay height may both have changed, so a name on show has to be written
    // and placed again.
    if (hasNameHover() && GameIsoStage::instance().nameHover().isShowing()) {
        GameIsoStage::instance().refreshNameHover();
    }
}

void IsoBuilding::changeSkin(const std::string& skin) {
    // An equal skin costs no rebuild. A new one goes to the model first, because the cache key is
    // read from there.
    if (skin != _model->direction()) {
        _model->setDirection(skin);
        updateImgWithLevel();
    }
}

void IsoBuilding::setBeingMoved(bool moved) {
    IsoStaticEntity::setBeingMoved(moved);
    if (moved && _toolTip) {
        _toolTip->hide(0);
    }
}

// Its overlays.

void IsoBuilding::onStateChanged(BuildingStatus status) {
    using enum BuildingStatus;
    // Constructing and upgrading go through virtual methods, so that a kind can show something
    // else. States that are not listed leave the overlays as they are.
    switch (status) {
    case ST_CONSTRUCTING:
        showConstructingEffect();
        break;
    case ST_UPGRADING:
        showUpgradingEffect();
        break;
    case ST_REPAIRING:
        GameIsoStage::showReparingProgressBar(*this);
        break;
    case ST_IDLE:
        hideUpgradingEffect();
        break;
    case ST_SPEEDUPED:
        // The bar sees for itself that its job has gone, and then disposes itself.
        if (_bar && _bar->isShowing()) {
            _bar->hide(BuildingHoverGraphicBase::FADE_SECONDS);
        }
        break;
    default:
        break;
    }
}

void IsoBuilding::showConstructingEffect() {
    GameIsoStage::showConstructionProgressBar(*this);
}

void IsoBuilding::showUpgradingEffect() {
    GameIsoStage::showUpgradingProgressBar(*this);
}

// Must not be given the bar that it already holds, which would be disposed and then kept.
void IsoBuilding::setBar(Ref<IsoBuildingProgressBar> bar) {
    disposeAndDrop(_bar);
    _bar = std::move(bar);
}

void IsoBuilding::hideUpgradingEffect() {
    if (_bar && _bar->isShowing()) {
        _bar->hide(BuildingHoverGraphicBase::FADE_SECONDS, 0, true);
    }
}

void IsoBuilding::showStateTooltip(const std::string& text) {
    GameIsoStage::showBuildingStateTooltip(*this, text);
}

void IsoBuilding::hideStateTooltip() {
    if (_toolTip && _toolTip->isShowing()) {
        _toolTip->hide();
    }
}

// Tells whose name the hover was last given, not whether it is on screen; a caller that cares asks
// isShowing as well.
bool IsoBuilding::hasNameHover() const {
    return GameIsoStage::instance().nameHover().building().get() == this;
}

// Selection.

void IsoBuilding::onClick(const MouseEvent* event) {
    if (isDisposed()) {
        return;
    }
    IsoStaticEntity::onClick(event);
    EffectsController::playOnMap(clickEffectOf(_model->base_cache_key()), anchorPoint());
    flicker(true);
    moveGridContainer()->setVisible(false);
    // A selection made by code has no event, and then no arrows invite a drag.
    if (event) {
        showArrows();
    }
    auto& placement = PlacingBuildingController::instance();
    // While a purchase is being placed at home, the building is only highlighted: the action bar,
    // the sound and the name are left out.
    if (isAtHome() && placement.isTryingPurchasePlacing()) {
        return;
    }
    BuildingClickTips::instance().show(*this);
    NorvSoundManager::getInstance().playSoundFX(
        placement.takePlaceDown() ? GameSoundMap::Place_Building : clickSound());
    // The hover may still show another building's name, so this one's waits for the callback after
    // the fade.
    GameIsoStage::hideNameTextHoverGraphic(weakCall(this, &IsoBuilding::showName));
    hideStateTooltip();
}

void IsoBuilding::showName() {
    // The buttons that confirm a place stand where the name would.
    if (!ShopBuildingConfirmTip::instance().isShowing()) {
        GameIsoStage::showNameTextHoverGraphic(*this);
    }
}

void IsoBuilding::unClick() {
    if (isDisposed()) {
        return;
    }
    IsoStaticEntity::unClick();
    clearImage();
    GameIsoStage::hideNameTextHoverGraphic();
}

std::string_view IsoBuilding::clickSound() const {
    return GameSoundMap::CLICK_TREE;
}

void IsoBuilding::showArrows() {
    const int size = gridWidth();
    // The table covers widths 1 to 5. Width 3 takes the entry at index 2, (-80, 0), and the
    // picture "arrow_3_3.png"; a width of 6 gets no arrows.
    if (size < 1 || size > std::ssize(ARROW_OFFSETS)) {
        return;
    }
    // The picture is made at the first tap and kept for later ones, so the width is taken not to
    // change in between.
    if (!_arrowImage) {
        _arrowImage = make<Image>(MapConfig::getInstance().assect_url() +
                                  fmt::format("arrow_{0}_{0}.png", size));
        _arrowImage->setAlpha(ARROW_ALPHA);
        _arrowImage->setPosition(ARROW_OFFSETS[size - 1]);
    }
    bgContainer()->addChild(_arrowImage);
}

// Only detaches the picture; it stays in the member for the next tap until disposal.
void IsoBuilding::clearImage() {
    if (_arrowImage) {
        _arrowImage->removeFromParent();
    }
}

// Battle.

bool IsoBuilding::isUnderAttack() {
    return isTakingTroops() || gameState() == GameState::FIGHTWAITING ||
           gameState() == GameState::REFIGHT;
}

bool IsoBuilding::isTakingTroops() {
    return gameState() == GameState::FIGHT || gameState() == GameState::REVENGE;
}

void IsoBuilding::onAttacked(const IArm& arm) {
    if (isDisposed() || health() <= 0) {
        return;
    }
    // Lowering the health may set off listeners that remove this building, so a reference is held
    // until the method ends.
    const auto self = refOf(this);
    _model->setHealth(health() - arm.hurtValue());
    // At zero no bar is shown. The ruin is not made here but in onDamage, when the model sends
    // DAMAGED.
    if (health() > 0) {
        _healthBar = FightController::instance().showHurtedHealthBar(*this, _healthBar);
        // The cast prevents a division of integers, which would give 0 for any health below the
        // maximum; 30 of 120 gives 0.25.
        _healthBar->setProgress(static_cast<double>(health()) / maxHealth());
    }
}

void IsoBuilding::onDamage() {
    // The flag is set at once, so a second call ends here, even one that arrives while the steps
    // below are running.
    if (isDisposed() || std::exchange(_isRuin, true)) {
        return;
    }
    const auto self = refOf(this);
    EffectsController::playOnMap("building_crash", anchorPoint());
    clearOtherSkin();
    disposeAndDrop(_animation);
    showRuin();
    // The tiles are cleared before DAMAGED goes out, so that listeners find them as the ruin
    // leaves them.
    clearTiles();
    if (_healthBar) {
        _healthBar->hide();
    }
    dispatchEvent(IsoMapEntityEvent::DAMAGED);
    NorvSoundManager::getInstance().playSoundFX(GameSoundMap::BuildingCrashKey);
    FightController::instance().updateDamgaedBuilding(_model->type(), _model->dataid());
}

void IsoBuilding::showRuin() {
    const auto ruin = image();
    if (!ruin) {
        return;
    }
    const bool spillsOil = _model->itemid() == rules::OIL_STORAGE_ID;
    ruin->update(ViewFactory::getBuildingVector(spillsOil ? "Destroyed_3_SE" : "Destroyed1_3_SE"));
    // Ruins shrink but never grow: a width of 2 gives 2 / 3, and a width of 3 or more gives 1.
    const double scale = std::min(gridWidth() / RUIN_CELLS, 1.0);
    ruin->setScale(scale);
    // Centres the scaled picture on the footprint. A picture 90 wide at scale 2 / 3 covers 60 and
    // starts at -30.
    ruin->setPosition(-ruin->width() * scale / 2,
                      (gridWidth() * CELL_HEIGHT - ruin->height() * scale) / 2);
    // On the floor it lies under everything that stands or walks.
    bgContainer()->addChild(ruin);
}

void IsoBuilding::addStuck(IsoHeroCharacter& troop) {
    // Removing first keeps a troop from being listed twice, and sweeps out the entries whose
    // troops are gone.
    removeStuck(troop);
    _stuckCharacters.push_back(weakOf(&troop));
}

void IsoBuilding::removeStuck(const IsoHeroCharacter& troop) {
    std::erase_if(_stuckCharacters, [&troop](const Weak<IsoHeroCharacter>& stuck) {
        return stuck.expired() || stuck.lock().get() == &troop;
    });
}

void IsoBuilding::cleanStuckCharcter() {
    // A released troop may lead back here, and the flag makes that inner call end at once.
    if (std::exchange(_isCleaning, true)) {
        return;
    }
    // A troop that is still blocked puts itself back on the list, for the next release.
    for (const auto& stuck : std::exchange(_stuckCharacters, {})) {
        // The list holds weak references, so a troop may have gone since it was added, or during
        // this very loop.
        if (const auto troop = stuck.lock(); troop && !troop->isDisposed()) {
            troop->onReleased();
        }
    }
    _isCleaning = false;
}

Xml IsoBuilding::toXML() const {
    // This is the grid cell and not the shown one, so a building in the middle of a move is
    // written at the place it has not yet left.
    return {.name = "Building",
            .attributes = {{"type", _model->base_cache_key()},
                           {"dir", skin()},
                           {"x", std::to_string(gridX())},
                           {"y", std::to_string(gridY())}}};
}

std::string IsoBuilding::assetURL() const {
    // The address follows the current cache key, including any fallback to another level.
    return fillUrl(AppConfig::env().getValue("building_assets_url"), cacheKey());
}

} // namespace tavrenn
