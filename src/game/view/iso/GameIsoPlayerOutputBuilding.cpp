/*
 * Shows a mine and turns clicks into a harvest. Each status change decides whether the bubble
 * hangs over it: black when ready, red when full, and gone in other states or away from home.
 * Clicks on the mine and on the bubble both end in collect(), which only asks the model to start;
 * the amount is shown once showCollectAnimation() is called with it. The bubble is made once in
 * init() and is then attached and detached, so its parent tells whether it shows.
 */
#include "game/view/iso/GameIsoPlayerOutputBuilding.h"

#include "game/GameLayers.h"
#include "game/model/GameState.h"
#include "game/util/CCColors.h"
#include "game/util/icons/IconFactory.h"
#include "game/util/sound/GameSoundMap.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/IconBubble.h"
#include "game/view/iso/DisplayObjectMouseController.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/tooltip/BaseScrollingTextSprite.h"
#include "platform/input/InputEvents.h"
#include "platform/tween/Tween.h"
#include "services/config/AppConfig.h"

namespace tavrenn {
namespace {

constexpr Rgb OIL_COLOR = 0x447BD4;
constexpr Rgb COIN_COLOR = 0xFFCF00;
constexpr double AMOUNT_SIZE = 40;
constexpr double AMOUNT_RISE = 100;
constexpr double AMOUNT_SECONDS = 2;

/// Where the refusal shows, in shares of the stage's size.
constexpr Point REFUSAL_PLACE{0.5, 0.2};
/// It is a long line, so it is smaller than other refusals and stays for longer before it rises.
constexpr double REFUSAL_SIZE = 32;
constexpr double REFUSAL_WAIT_SECONDS = 2;
constexpr double REFUSAL_RISE = 50;
constexpr double REFUSAL_RISE_SECONDS = 1;

} // namespace

// The model is copied into the base and not moved, because the second argument reads it too and
// the order in which the two are evaluated is not fixed.
GameIsoPlayerOutputBuilding::GameIsoPlayerOutputBuilding(const Ref<PlayerOutputBuilding>& model)
    : IsoBuildingOf(model, model->produceType() == Resource::Oil) {}

void GameIsoPlayerOutputBuilding::init() {
    IsoBuilding::init();
    const auto& icons = IconFactory::instance();
    _canHarvestIcon = make<IconBubble>(makesOil() ? icons.getOilIcon() : icons.getCoinIcon());
    _canHarvestIcon->addEventListener(MouseEvent::CLICK, this,
                                      &GameIsoPlayerOutputBuilding::onClickBubble);
}

void GameIsoPlayerOutputBuilding::dispose() {
    // The bubble may be detached at this moment, and then disposing of the mine's own children
    // would not reach it.
    _canHarvestIcon->dispose();
    IsoBuilding::dispose();
}

Ref<IconBubble> GameIsoPlayerOutputBuilding::bubble() const {
    return _canHarvestIcon->parent() ? _canHarvestIcon : nullptr;
}

void GameIsoPlayerOutputBuilding::onStateChanged(BuildingStatus status) {
    IsoBuilding::onStateChanged(status);
    const bool isReady = status == BuildingStatus::ST_READY_TO_HARVEST;
    // A ready mine gets a black bubble even if a red one is up. A full mine gets a red one only if
    // none shows, so a bubble that was black when the mine became full stays black.
    if (!isAtHome() || (!isReady && status != BuildingStatus::ST_HARVEST_FULL)) {
        hideBubble();
    } else if (isReady || !bubble()) {
        showBubble(isReady ? CCColors::BLACK : CCColors::RED);
    }
}

void GameIsoPlayerOutputBuilding::showBubble(Rgb color) {
    _canHarvestIcon->setContentColor(color);
    if (!bubble()) {
        // Centred over the mine with its lower edge at the overlay's height: a bubble 40 wide and
        // 50 high over an overlay of 120 goes to (-20, -170).
        _canHarvestIcon->setPosition(-_canHarvestIcon->width() / 2,
                                     -overlayHeight() - _canHarvestIcon->height());
        spritesContainer()->addChild(_canHarvestIcon);
    }
}

void GameIsoPlayerOutputBuilding::hideBubble() {
    _canHarvestIcon->removeFromParent();
}

void GameIsoPlayerOutputBuilding::onClick(const MouseEvent* event) {
    if (isTakingTroops() || isDisposed()) {
        return;
    }
    // A full mine fails the status check in collect(), so after the refusal the click goes on to
    // select it like any other building.
    if (model()->status() == BuildingStatus::ST_HARVEST_FULL) {
        sayStorageIsFull();
        hideBubble();
    }
    // Putting the mine down after a move is no request to collect, and must leave it selected.
    if (event && collect()) {
        DisplayObjectMouseController::getInstance().deselect();
    } else {
        IsoBuilding::onClick(event);
    }
}

void GameIsoPlayerOutputBuilding::onClickBubble() {
    collect();
}

// The status and the storage room are both checked at the time of the click, since the bubble may
// have been put up before either changed.
bool GameIsoPlayerOutputBuilding::collect() {
    Model& mine = typedModel();
    const bool canCollect = !isDisposed() && mine.status() == BuildingStatus::ST_READY_TO_HARVEST &&
                            mine.hasSpaceToProduce();
    if (canCollect) {
        mine.startHarvest();
    }
    return canCollect;
}

void GameIsoPlayerOutputBuilding::sayStorageIsFull() const {
    const Config& texts = AppConfig::text();
    const std::string storage =
        texts.getValue(makesOil() ? "MagicStorage_Name" : "GoldStorage_Name");
    const auto message =
        GameLayers::instance().tooltipContainer().addNew<BaseScrollingTextSprite>();
    message->setPosition(GameLayers::stageWidth() * REFUSAL_PLACE.x,
                         GameLayers::stageHeight() * REFUSAL_PLACE.y);
    message->addLine(texts.getText("can_not_harvest_tip", storage, storage, storage), REFUSAL_SIZE,
                     CCColors::RED);
    // The line travels its own height plus 50 upwards, so one that is 40 high moves by -90.
    message->showAndDestroy(REFUSAL_RISE_SECONDS, REFUSAL_WAIT_SECONDS,
                            -message->height() - REFUSAL_RISE);
}

void GameIsoPlayerOutputBuilding::showCollectAnimation(ResourceAmount collected) {
    showFloatUpText(std::to_string(collected.num), makesOil() ? OIL_COLOR : COIN_COLOR);
    // An empty harvest still floats a "0" but throws no particles.
    if (collected.num > 0) {
        GameIsoStage::showHarvestEffect(*this, collected.num, makesOil() ? "oil" : "coin");
    }
}

void GameIsoPlayerOutputBuilding::showFloatUpText(std::string_view text, Rgb color) {
    const auto label = GameIsoStage::effectsLayer().add(bodyText(text, AMOUNT_SIZE, color));
    label->setPosition(screenPoint() - Point{label->width() / 2, 0});
    // The label removes itself from the layer when it has risen 100 pixels and faded out; nothing
    // else here takes it down.
    tween(label, AMOUNT_SECONDS)
        .y(by(-AMOUNT_RISE))
        .alpha(0)
        .onComplete(label.get(), &DisplayObject::removeFromParent);
}

std::string_view GameIsoPlayerOutputBuilding::clickSound() const {
    return makesOil() ? GameSoundMap::Click_MagicOre : GameSoundMap::Click_Quarts;
}

} // namespace tavrenn
