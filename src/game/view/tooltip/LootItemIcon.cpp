/*
 * Takes a drop of loot from its picture to the HUD. Once the picture is set and on the stage, the
 * icon hops, lands, and waits for a touch or its timer; then `pickUp` takes it off the map and
 * lets the picture fly to its bar, or fade where it is. The hop moves the overlay in map
 * coordinates, while everything after it animates `_icon`, which changes over to the cursor layer.
 * Listeners hear `ACTIVATE` on landing, `COMPLETE` on pick-up and `CLOSE` on disposal.
 */
#include "game/view/tooltip/LootItemIcon.h"

#include "engine/iso/map/Map.h"
#include "game/GameLayers.h"
#include "game/model/catalogue/ShopItem.h"
#include "game/util/GameUtils.h"
#include "game/util/sound/GameSoundMap.h"
#include "game/view/gui/bonus/BonusManager.h"
#include "game/view/tooltip/BitmapNumbers.h"
#include "platform/input/InputEvents.h"
#include "platform/time/Random.h"
#include "platform/tween/Tween.h"
#include "services/config/AppConfig.h"
#include "services/config/GameConfigEnum.h"
#include "services/events/NorvReadyEvent.h"
#include "services/net/NorvLoadItems.h"
#include "services/sound/NorvSoundManager.h"

namespace tavrenn {
namespace {

/// How far the hop goes above and ends below its start, in iso pixels.
constexpr double HOP_RISE = 50;
constexpr double HOP_FALL = 25;
constexpr double SQUASH_SCALE = 0.5;
constexpr double JIGGLE_SCALE = 1.2;
/// Each way of a squash or a jiggle.
constexpr double BEAT_SECONDS = 0.2;
// The amount uses three quarters of this, and so is gone after 1.5 seconds.
constexpr double AMOUNT_SECONDS = 2;
constexpr double AMOUNT_RISE = 60;

/// Read once, for all icons.
struct LootTuning {
    double maxBounceWidth = setting(GameConfigEnum::LOOT_MAX_BOUNCE_WIDTH);
    // The whole hop takes half of the setting: a value of 2 gives 1 second sideways, with 0.5
    // seconds each for the rise and the fall.
    double hopSeconds = setting(GameConfigEnum::LOOT_BOUNCE_DURATION_SECS) / 2;
    double flySeconds = setting(GameConfigEnum::LOOT_FLY_TO_TARGET_TIME_SECS);
    double fadeSeconds = setting(GameConfigEnum::LOOT_FADE_OUT_TIME_SECS);

    static double setting(std::string_view key) { return AppConfig::game().getNumberValue(key); }
};

} // namespace

Point LootItemIcon::currentScreenPoint() const {
    return Map::screenToStage(screenPoint());
}

void LootItemIcon::loadPicture() {
    // An empty sprite goes through the same steps, so loot without a picture still drops and picks
    // itself up.
    const auto goUnseen = [this] { setIcon(make<Sprite>()); };
    if (!item()) {
        goUnseen();
        return;
    }
    const auto file = make<NorvLoadImage>(item()->getLootImage());
    // The file is captured as a plain pointer, since a counted reference in its own listener would
    // keep it alive for good.
    file->addEventListener(NorvLoadEvent::LOAD_COMPLETE, this, [this, image = file.get()] {
        const auto picture = make<Bitmap>(image->bitmapData());
        picture->setSmoothing(true);
        setIcon(picture);
    });
    file->addEventListener(NorvLoadErrorEvent::LOAD_ERROR, this, goUnseen);
    NorvLoadService::getInstance().load(file);
}

void LootItemIcon::setIcon(const Ref<DisplayObject>& picture) {
    // The picture may arrive after the icon has been disposed of.
    if (_isDisposed) {
        return;
    }
    _icon = make<Sprite>();
    _icon->setName("loot");
    // The foot of the picture lies on the origin, so the squash presses it down onto the ground.
    _icon->add(picture)->setPosition(-picture->width() / 2, -picture->height());
    setSprites({Ref<DisplayObject>(_icon)});
    container()->setButtonMode(true);
    // Sent before the stage is checked, so a listener may still put the icon there and have it
    // drop at once.
    dispatchEvent(NorvReadyEvent());
    if (isAddedToStage()) {
        drop();
    } else {
        container()->addEventListener(DisplayObject::ADDED_TO_STAGE, this, &LootItemIcon::drop);
    }
}

void LootItemIcon::drop() {
    // Keeps a later return to the stage from starting another hop.
    container()->removeEventListeners(DisplayObject::ADDED_TO_STAGE, this);
    // Rolling over collects the loot even in mid-hop; a press on the picture counts only from the
    // landing on.
    container()->addEventListener(MouseEvent::ROLL_OVER, this, &LootItemIcon::onTouch);

    const auto& tuning = single<LootTuning>();
    const double side = randomFraction() > 0.5 ? -1 : 1;
    const double reach = side * randomFraction() * tuning.maxBounceWidth;
    const double halfHop = tuning.hopSeconds / 2;
    // Taken from the height before the hop: starting at 0, the icon rises to 50 and comes down to
    // -25.
    const double ground = z() - HOP_FALL;
    // The stage's render pass leaves the loot layer out, so each drop renders itself.
    const auto redraw = [this] { render(); };
    tween(this, tuning.hopSeconds).x(by(reach)).ease(Ease::SineInOut).onUpdate(this, redraw);
    tween(this, halfHop).z(by(HOP_RISE)).ease(Ease::SineOut);
    tween(this, halfHop)
        .z(ground)
        .ease(Ease::SineIn)
        .delay(halfHop)
        .onUpdate(this, redraw)
        .onComplete(this, &LootItemIcon::land);
    NorvSoundManager::getInstance().playSoundFX(GameSoundMap::LOOT_SPAWNED);
}

void LootItemIcon::land() {
    // One repeat, reversed, makes a squash and a return, 0.4 seconds in all.
    tween(_icon, BEAT_SECONDS)
        .scaleY(SQUASH_SCALE)
        .ease(Ease::Linear)
        .repeat(1)
        .reversing()
        .onComplete(this, &LootItemIcon::onLanded);
}

void LootItemIcon::onLanded() {
    _icon->addEventListener(MouseEvent::MOUSE_DOWN, this, &LootItemIcon::onTouch);
    setAutoPickUpTime(MIN_AUTO_PICK_UP_TIME);
    dispatchEvent(ACTIVATE);
}

void LootItemIcon::setAutoPickUpTime(double milliseconds) {
    // A new time replaces the running one, and anything below the minimum is raised to it.
    clearTimeout(_autoPickUpTimer);
    _autoPickUpTimer =
        setTimeout(std::max(MIN_AUTO_PICK_UP_TIME, milliseconds), this, &LootItemIcon::autoPickUp);
}

void LootItemIcon::autoPickUp() {
    _autoPickUpTimer = 0;
    if (_icon && !_isLootItemPickedUp) {
        // Four beats, every second one reversed: two swellings in 0.8 seconds that end at the
        // normal size. A touch can still collect the loot meanwhile.
        tween(_icon, BEAT_SECONDS)
            .scale(JIGGLE_SCALE)
            .ease(Ease::SineInOut)
            .repeat(3)
            .reversing()
            .onComplete(this, [this] { pickUp(PickUp::ByItself); });
    }
}

void LootItemIcon::onTouch(Event& event) {
    event.stopImmediatePropagation();
    pickUp(PickUp::ByPointer);
}

void LootItemIcon::pickUp(PickUp how) {
    // The map that it fell on may have been cleared meanwhile.
    if (!hasParent()) {
        dispose();
        return;
    }
    _isLootItemPickedUp = true;
    dispatchEvent(MouseEvent(MouseEvent::MOUSE_OUT));
    // Comes before the flight, because it kills the tweens of `_icon`. It also ends the timer and
    // the listeners, so that the loot is not collected twice.
    leaveMap();
    const bool isCoin = type() == LootItem::COIN_TYPE;
    NorvSoundManager::getInstance().playSoundFX(isCoin ? GameSoundMap::LOOT_PICKUP_COIN
                                                       : GameSoundMap::LOOT_PICKUP);
    const Point start = currentScreenPoint();
    _icon->setInteractive(false);
    GameLayers::instance().cursorContainer().add(_icon)->setPosition(start);
    showAmount(start);
    if (const auto bar = _metaInfo.flyToTarget()) {
        flyTo(*bar);
    } else {
        fadeOut();
    }
    if (!_lootItem.isCollection()) {
        tellComboMeter(how);
    }
    // Sent as the flight or fade begins, not when it ends.
    dispatchEvent(Event::COMPLETE);
}

void LootItemIcon::tellComboMeter(PickUp how) {
    BonusManager& meter = BonusManager::instance();
    // Loot that picks itself up does not advance the progress.
    if (how == PickUp::ByItself) {
        meter.callAndUpdate();
        meter.hide();
        return;
    }
    const Bonus* reached = meter.animateProgress();
    const Bonus* top = meter.getMaxBonus();
    // The top bonus is known by its `click_time`: if that is 20, reaching the bonus at 10 only
    // animates the meter.
    if (reached && top && reached->click_time == top->click_time) {
        meter.callAndUpdate(reached);
    }
}

void LootItemIcon::showAmount(Point at) const {
    const auto amount =
        GameLayers::instance().cursorContainer().addNew<BitmapNumberScrollingTextSprite>();
    amount->addBitmapTextString("+" + std::to_string(_lootItem.quantity), BitmapTextFactory::TYPE2);
    amount->setPosition(at);
    amount->showAndDestroy(AMOUNT_SECONDS, 0, -AMOUNT_RISE);
}

void LootItemIcon::flyTo(const DisplayObject& bar) {
    // The bar and the icon have different parents, so the bar's origin goes through global
    // coordinates into those of the icon's layer.
    const Point goal = _icon->parent()->globalToLocal(bar.localToGlobal({}));
    const double seconds = single<LootTuning>().flySeconds;
    const double dip = GameUtils::randBetween(20, 30);
    tween(_icon, seconds).x(goal.x).ease(Ease::SineInOut);
    // The picture first dips by 20 to 30 and then heads for the bar, while `x` glides evenly over
    // both halves.
    tween(_icon, seconds / 2).y(by(dip)).ease(Ease::SineOut);
    tween(_icon, seconds / 2)
        .y(goal.y)
        .ease(Ease::SineIn)
        .delay(seconds / 2)
        .onComplete(this, &LootItemIcon::fadeOut);
}

void LootItemIcon::fadeOut() {
    // A pick-up during the squash or the jiggle leaves the picture out of scale; it returns to 1
    // here.
    tween(_icon, single<LootTuning>().fadeSeconds)
        .scale(1)
        .alpha(0)
        .onComplete(this, &LootItemIcon::clear);
}

// Serves both `pickUp` and `dispose`, so it has to cope with a second run and with an icon that
// has no picture yet. `_icon` stays held, as a pick-up goes on to animate it.
void LootItemIcon::leaveMap() {
    clearTimeout(_autoPickUpTimer);
    killTweensOf(this);
    container()->removeEventListeners(this);
    if (_icon) {
        killTweensOf(_icon);
        _icon->removeEventListeners(this);
    }
    if (hasParent()) {
        parent()->removeChild(this);
    }
}

void LootItemIcon::dispose() {
    // The flag is set before `CLOSE` goes out, so a listener that disposes again returns at once.
    if (std::exchange(_isDisposed, true)) {
        return;
    }
    const auto self = refOf(this);
    dispatchEvent(Event::CLOSE);
    IsoOverlaySprite::dispose();
    leaveMap();
    // After a pick-up the picture is in the cursor layer, where taking the overlay off the map
    // does not reach it.
    if (const auto holder = std::exchange(_icon, nullptr)) {
        holder->removeFromParent();
    }
    _metaInfo.dispose();
}

} // namespace tavrenn
