/*
 * Runs the stage that holds the map and shows what goes with its buildings: names, bars, tooltips,
 * range rings, particles and the arrow. The static methods work on the one stage from instance();
 * the range rings and the shake need init() to have run, while the name and the arrow are made at
 * first use. Two frame listeners work apart from each other: one keeps the name clear of the
 * action bar from init() on, and the other renders the map between startAreaRenderer() and
 * stopAreaRenderer(). The name, the rings and the arrow are shared by all buildings, whereas each
 * building holds its own tooltip and progress bar.
 */
#include "game/view/iso/GameIsoStage.h"

#include "game/control/CameraController.h"
#include "game/model/PlayerBarrackBuilding.h"
#include "game/util/CCColors.h"
#include "game/view/context/BuildingProgressBars.h"
#include "game/view/context/HarvestParticles.h"
#include "game/view/iso/GameIsoGrid.h"
#include "game/view/iso/GameIsoPlayerDefenceBuilding.h"
#include "game/view/iso/GameMap.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/tooltip/ArrowTooltip.h"
#include "game/view/tooltip/BuildingClickTips.h"
#include "platform/time/Random.h"
#include "platform/time/Timer.h"
#include "platform/tween/Tween.h"
#include "services/config/AppConfig.h"

namespace tavrenn {
namespace {

constexpr double SHAKE_INTERVAL = 20;
constexpr int FIRST_SHAKE_TICKS = 20;
constexpr int SHAKE_TICKS = 10;
constexpr double SHAKE_REACH = 5;

constexpr Rgb LEVEL_COLOR = 0x33CEC3;
/// How far back the name stands, along both ground axes, to make room for each bar.
constexpr double PROGRESS_BAR_CLEARANCE = 45;
constexpr double TRAINING_BAR_CLEARANCE = 35;

/// Circles on the ground are this much flatter on screen.
constexpr double GROUND_FLATTENING = 0.7;
constexpr double RING_GROWTH = 20;
constexpr double RING_SECONDS = 0.2;
constexpr double RING_WEIGHT = 1;
constexpr double RING_ALPHA = 0.5;

constexpr int MAX_HARVEST_PARTICLES = 12;
constexpr int MAX_LOOT_PARTICLES = 10;

constexpr double ARROW_MILLIS = 3000;
constexpr Point ARROW_OFFSET{30, 30};

// The first draw sets the distance and the second the side: 0.6 gives 3 pixels, and a second draw
// of 0.2 turns that into -3.
double randomJolt() {
    const double distance = randomFraction() * SHAKE_REACH;
    return randomFraction() < 0.5 ? -distance : distance;
}

double clearanceOfBars(const IsoBuilding& building) {
    const auto barrack = as<PlayerBarrackBuilding>(building.model());
    // The clearances add up, so a barrack that shows both bars pushes the name back by 45 + 35 =
    // 80. Other buildings fail the cast and can only count the progress bar.
    return (building.bar() && building.bar()->isShowing() ? PROGRESS_BAR_CLEARANCE : 0) +
           (barrack && barrack->isBarshow() ? TRAINING_BAR_CLEARANCE : 0);
}

void drawRing(Shape& area, double radius, Rgb color) {
    area.graphics().lineStyle(RING_WEIGHT, color, RING_ALPHA).drawCircle(0, 0, radius);
}

} // namespace

void GameIsoStage::init() {
    IsoStage::init();
    setMap(make<GameMap>(this));
    _defenceArea = make<Shape>();
    _defenceArea->setName("defenceArea");
    _defenceArea->setScaleY(GROUND_FLATTENING);
    // The camera moves the map under the bar, also while the map itself is not rendered.
    addFrameListener(this, &GameIsoStage::keepNameClearOfActionBar);
    _shakeTimer = make<Timer>(SHAKE_INTERVAL, FIRST_SHAKE_TICKS);
    _shakeTimer->addEventListener(Timer::TIMER, this, &GameIsoStage::jolt);
    // The first shake lasts 20 ticks. When it ends the count drops to 10, which then holds for
    // each later shake.
    _shakeTimer->addEventListener(Timer::TIMER_COMPLETE, this, [this] {
        _shakeTimer->reset();
        _shakeTimer->setRepeatCount(SHAKE_TICKS);
    });
}

Ref<IsoGrid> GameIsoStage::createGameIsoGrid() {
    return make<GameIsoGrid>();
}

GameMap& GameIsoStage::gameMap() const {
    // The cast is unchecked and relies on init() having set a GameMap.
    return static_cast<GameMap&>(*map());
}

GameIsoGrid& GameIsoStage::gameIsoGrid() const {
    // This cast holds because createGameIsoGrid() makes a GameIsoGrid; a change there must be
    // matched here.
    return static_cast<GameIsoGrid&>(*IsoStage::gameIsoGrid());
}

void GameIsoStage::startAreaRenderer() {
    addFrameListener(this, &GameIsoStage::renderFrame);
}

void GameIsoStage::stopAreaRenderer() {
    removeFrameListener(this, &GameIsoStage::renderFrame);
}

void GameIsoStage::keepNameClearOfActionBar() {
    if (!_nameHover) {
        return;
    }
    const auto building = _nameHover->building();
    // With no building, or with the name hidden, there is no bar to avoid, and passing on the
    // empty value tells the name so.
    const auto bar = building && _nameHover->isShowing()
                         ? BuildingClickTips::instance().areaOnStage(*building)
                         : std::nullopt;
    _nameHover->keepClearOf(bar);
}

void GameIsoStage::renderFrame() {
    // The map is not updated while the camera is busy or a popup is open; changes made meanwhile
    // appear with the first frame after that.
    if (!CameraController::instance().isBusy() && !PopupManager::instance().currentPopup()) {
        update(true);
    }
}

void GameIsoStage::dispose() {
    IsoStage::dispose();
    // The grid is still used after the base's dispose(), so the base has to leave it in place.
    gameIsoGrid().clearOutline();
    if (_nameHover) {
        _nameHover->hide(0);
    }
    if (_arrow) {
        _arrow->removeFromParent();
    }
}

Container& GameIsoStage::effectsLayer() {
    return *instance().movableHoverScene().container();
}

void GameIsoStage::startShake() {
    // A shake that is already running is neither restarted nor made longer by further calls.
    if (Timer& timer = *instance()._shakeTimer; !timer.running()) {
        timer.start();
    }
}

void GameIsoStage::jolt() {
    mainContainer()->setPosition(mainContainer()->position() + Point{randomJolt(), randomJolt()});
}

TextHoverGraphic& GameIsoStage::nameHover() {
    if (!_nameHover) {
        _nameHover = make<TextHoverGraphic>();
        // The keys "name" and "level" are how refreshNameHover() finds these two lines again.
        _nameHover->addLineStr("name", CCColors::WHITE);
        _nameHover->addLineStr("level", LEVEL_COLOR);
    }
    return *_nameHover;
}

void GameIsoStage::showNameTextHoverGraphic(IsoBuilding& building) {
    if (building.isDisposed()) {
        return;
    }
    auto& stage = instance();
    // The building must be set first, because refreshNameHover() reads it back from the name to
    // fill in the texts.
    stage.nameHover().update(&building);
    stage.refreshNameHover();
    stage.addObject(stage._nameHover, IsoLayer::OVERLAY_SCENE);
    stage._nameHover->show();
}

void GameIsoStage::refreshNameHover() {
    // Going through nameHover() makes the name if there is none yet, so the field can be used
    // directly from here on. It may belong to another building than the one whose bar led to this
    // call.
    const auto building = nameHover().building();
    if (!building) {
        return;
    }
    const PlayerBuilding& model = *building->model();
    const bool hasLevel = model.type() != BuildingType::Garbage;
    _nameHover->setStrByName(AppConfig::text().getValue(model.base_cache_key() + "_Name"), "name");
    const std::string level =
        AppConfig::text().getValue("name_tag_level") + std::to_string(model.level());
    // Garbage has no level to show, and emptying the line also wipes the level of the building
    // that was named before.
    _nameHover->setStrByName(hasLevel ? level : "", "level");
    _nameHover->setClearance(clearanceOfBars(*building));
}

void GameIsoStage::hideNameTextHoverGraphic(Callback callback) {
    instance().nameHover().hide(TextHoverGraphic::FADE_SECONDS, 0, false, std::move(callback));
}

void GameIsoStage::showBuildingStateTooltip(IsoBuilding& building, std::string_view text) {
    if (building.isDisposed()) {
        return;
    }
    // The tooltip is made and added once per building; later calls only change its text and show
    // it again.
    if (!building.toolTip()) {
        building.setToolTip(make<BuildingStateTooltip>());
        instance().addObject(building.toolTip(), IsoLayer::OVERLAY_SCENE);
    }
    BuildingStateTooltip& callOut = *building.toolTip();
    callOut.update(&building);
    callOut.setText(text);
    callOut.show();
}

void GameIsoStage::showProgressBar(IsoBuilding& building) {
    if (building.isDisposed()) {
        return;
    }
    const auto bar = make<GeneralProgressBar>();
    building.setBar(bar);
    instance().addObject(bar, IsoLayer::OVERLAY_SCENE);
    bar->update(&building);
    bar->show();
    // This comes last, because the name makes room only for a bar that the building already holds
    // and that is showing.
    instance().refreshNameHover();
}

void GameIsoStage::showDefenceArea(GameIsoPlayerDefenceBuilding& tower) {
    // One shape serves all the towers, so no two ranges show at the same time.
    Shape& area = *instance()._defenceArea;
    // Under the outline and the picture, centred on the footprint.
    if (!tower.container()->getChildByName(area.name())) {
        tower.container()->addChildAt(refOf(&area), 0);
    }
    // The footprint's middle lies half its length below the container's origin: 1.5 tile heights
    // for a tower 3 cells long.
    area.setPosition(0, IsoStageConstants::TILE_SCREEN_HEIGHT * tower.gridLength() / 2);
    area.graphics().clear();

    const double outer = tower.getDefenceMax() * GameIsoPlayerDefenceBuilding::RANGE_UNIT;
    const double inner = tower.getDefenceMin() * GameIsoPlayerDefenceBuilding::RANGE_UNIT;
    // The shortfall runs from 20 down to 0, so a ring of radius 300 starts at 280 and bounces out
    // to its full size. Each step clears the last one, or the rings would pile up. A tower without
    // an inner bound gets no red ring.
    const auto draw = [&area, outer, inner](double shortfall) {
        area.graphics().clear();
        drawRing(area, outer - shortfall, CCColors::WHITE);
        if (inner > 0) {
            drawRing(area, inner - shortfall, CCColors::RED);
        }
    };
    tween(&area, RING_SECONDS).value("shortfall", RING_GROWTH, 0, draw).ease(Ease::BounceOut);
}

void GameIsoStage::hideDefenceArea(const GameIsoPlayerDefenceBuilding& tower) {
    if (!tower.isDisposed()) {
        tower.container()->removeChild(instance()._defenceArea);
    }
}

Container& GameIsoStage::mainSceneLayer() {
    return *instance().scene().container();
}

void GameIsoStage::showHarvestEffect(const IsoBuilding& building, int count, std::string kind) {
    const Point box{HarvestParticle::BOX_WIDTH, HarvestParticle::BOX_HEIGHT};
    // The amount only sets the number of particles up to a limit: 3 gives 3, and 500 gives 12.
    const auto burst = mainSceneLayer().addNew<HarvestParticle>(
        std::min(count, MAX_HARVEST_PARTICLES), std::move(kind));
    // Taking off the whole box puts its lower right corner on the building's point.
    burst->setPosition(building.screenPoint() - box);
    // From the middle of the box's lower edge, which is a little left of the building's point.
    burst->generate_splash({box.x / 2, box.y});
}

void GameIsoStage::showBattleInvadedHarvestEffect(const IsoBuilding& building, std::string kind) {
    // The count is kept for the class and not per building, so the limit of 10 is shared by all
    // that are being plundered at once.
    if (BattleHarvestParticleCeil::count() < MAX_LOOT_PARTICLES) {
        mainSceneLayer()
            .addNew<BattleHarvestParticleCeil>(building.screenPoint(), std::move(kind))
            ->start_splash();
    }
}

void GameIsoStage::showBuildingArrowTooltip(const IsoBuilding& building) {
    auto& stage = instance();
    if (!stage._arrow) {
        stage._arrow = make<ArrowTooltip>();
        // The arrow lies over the map and must not catch the taps meant for what is under it.
        stage._arrow->setInteractive(false);
    }
    // A call for another building moves the same arrow there, so only one points at a time.
    stage._arrow->setPosition(building.screenPoint() + ARROW_OFFSET);
    mainSceneLayer().addChild(stage._arrow);
    stage._arrow->show(TextHoverGraphic::FADE_SECONDS, 0, ARROW_MILLIS);
}

} // namespace tavrenn
