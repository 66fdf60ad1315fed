/*
 * Draws the two kinds of cell and turns presses on them into changes of the queue. Both reach the
 * barrack through the window's single instance, so they can only be laid out once that window has
 * one. A card acts at once, calling `train` for a tap and again on each repeat of a hold. A tile
 * only counts during the press and calls `dismiss` once, at its end. The window calls `refresh` on
 * the cards after a queue change and on the tiles with the tick too.
 */
#include "game/view/popup/training/TrainingCells.h"

#include "game/control/ProducePetsManager.h"
#include "game/model/GameObjectManager.h"
#include "game/model/Player.h"
#include "game/model/PlayerBarrackBuilding.h"
#include "game/util/icons/IconFactory.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Boxes.h"
#include "game/view/components/bars/ProgressBars.h"
#include "game/view/components/buttons/BasicBitmapButton.h"
#include "game/view/components/list/ScrollTouchList.h"
#include "game/view/popup/training/ProducePetsPopup.h"
#include "platform/tween/Tween.h"
#include "services/config/AppConfig.h"
#include "services/config/MapConfig.h"
#include "services/texture/Image.h"
#include "services/utils/DateUtil.h"

#include <algorithm>
#include <cmath>

namespace tavrenn {
namespace {

constexpr double CARD_SIZE = ProducePetsPanel::SIZE;
constexpr Rect CARD_FACE{-CARD_SIZE / 2, -CARD_SIZE / 2, CARD_SIZE, CARD_SIZE};
// In coordinates about the card's centre: the face runs from -90 to 90, and the strip from y = 42
// to 80, which leaves 10 below it and at either side.
constexpr Rect PRICE_STRIP{CARD_FACE.x + 10, CARD_SIZE / 2 - 48, CARD_SIZE - 20, 38};
constexpr double PRICE_SIZE = 30;
constexpr double MARGIN = 5;
constexpr double PULSE_SCALE = 0.95;
constexpr double PULSE_TIME = 0.1;

constexpr Rect TILE{0, 0, ProduceingPetsPanel::SIZE, ProduceingPetsPanel::SIZE};
constexpr Rgb TILE_COLOR = 0x666666;
// With a tile of 121 the bar starts at y = 96 and ends at 116, keeping the margin of 5 at the
// bottom as at the sides.
constexpr Rect BAR{MARGIN, TILE.height - 25, TILE.width - 2 * MARGIN, 20};

ProducePetsPopup& window() {
    return ProducePetsPopup::instance();
}

Ref<Image> troopPicture(const std::string& key, int side) {
    return make<Image>(MapConfig::getInstance().getPetAssectUrl(key), side, side);
}

/// The two mightiest kinds keep their figures to themselves.
bool hasDetailPage(const Pet& kind) {
    return kind.id != "910109" && kind.id != "910110";
}

} // namespace

void ProducePetsPanel::init() {
    TouchListCell::init();
    // The face shrinks under the finger; the area that takes the press must not.
    const auto reach = add(filledBox({0, 0, SIZE, SIZE}, 0, 0));
    reach->setButtonMode(true);
    _face = add(at(CARD_SIZE / 2, CARD_SIZE / 2, make<Sprite>()));
    // Presses must pass through the face to the still area behind it.
    _face->setInteractive(false);

    const auto onEnd = [this](HoldGesture::End how) {
        // Only a tap queues a unit here. A hold has already queued its units through `onRepeat`,
        // so lifting the finger must not add another.
        if (how == HoldGesture::End::Tap) {
            onClick();
        }
    };
    _hold = make<HoldGesture>(
        *reach, HoldGesture::Handlers{.onRepeat = weakCall(this, &ProducePetsPanel::onClick),
                                      .onEnd = weakCall(this, onEnd)});
}

void ProducePetsPanel::layOut() {
    // Comes first, since the info button's name is built from it.
    setName(kind().base_cache_key);
    refresh();
    if (hasDetailPage(kind())) {
        // The button is a sibling of the area that takes the press, not its child, so pressing it
        // does not start the card's hold.
        const auto info = add(iconButton(IconFactory::instance().getTipIcon(),
                                         weakCall(this, &ProducePetsPanel::showInfo)));
        info->setName(name() + "Info");
        alignIn(*info, {0, 0, SIZE, SIZE}, Anchor::TopRight, MARGIN);
    }
}

void ProducePetsPanel::showInfo() const {
    window().showInfo(kind());
}

ProducePetsPanel::Look ProducePetsPanel::dueLook() const {
    // The level is tested first, so a card that is both too high in level and without room shows
    // as locked.
    if (kind().unlock_level > window().playerbuilding()->level()) {
        return Look::Locked;
    }
    return window().checkMaxPopulation(kind()) ? Look::Bright : Look::Full;
}

void ProducePetsPanel::refresh() {
    // `_look` starts out empty, so the first call always draws. After that the pictures are
    // rebuilt only when the look changes, not on each change of the queue.
    if (const Look due = dueLook(); due != _look) {
        _look = due;
        drawFace();
    }
}

void ProducePetsPanel::drawFace() {
    disposeChildren(*_face);
    const bool isBright = _look == Look::Bright;
    const std::string picture = kind().base_cache_key + (isBright ? "" : "_dark");
    centreIn(*_face->add(guiPicture(isBright ? "petproduce_light" : "petproduce_dark")), CARD_FACE);
    centreIn(*_face->add(troopPicture(picture, SIZE)), CARD_FACE);

    // A full queue gets the dark pictures and no text, where a locked card names the level it
    // needs.
    if (isBright) {
        addPrice();
    } else if (_look == Look::Locked) {
        const std::string level = "Lv. " + std::to_string(kind().unlock_level);
        centreIn(*_face->add(titleText(level, PRICE_SIZE, CCColors::WHITE)), PRICE_STRIP);
    }
}

void ProducePetsPanel::addPrice() {
    const int price = PlayerBuilding::player()->getPlayerPetById(kind().id)->oil_cost();
    const auto line = row({titleText(std::to_string(price), PRICE_SIZE, CCColors::WHITE),
                           IconFactory::instance().getOilIcon(0.62)},
                          MARGIN);
    _face->add(filledBox(PRICE_STRIP, CCColors::BLACK, 0.5, 10));
    alignIn(*_face->add(line), PRICE_STRIP, Anchor::Right, MARGIN);
}

void ProducePetsPanel::pulse() {
    tween(_face, PULSE_TIME).scale(PULSE_SCALE).onComplete(this, [this] {
        tween(_face, PULSE_TIME).scale(1);
    });
}

void ProducePetsPanel::onClick() {
    // Repeats come on successive ticks, faster than a pulse lasts, so a running one is left to
    // finish.
    if (!isTweening(_face)) {
        pulse();
    }
    playButtonClick();
    if (!window().train(kind())) {
        // Stops further repeats after a refusal. When the click came from a tap the press is
        // already over, and this does nothing.
        _hold->cancel();
    }
}

void ProduceingPetsPanel::init() {
    TouchListCell::init();
    setButtonMode(true);
    // The tile itself takes the press, whichever of its pictures lies under the finger.
    setMouseChildren(false);
    add(filledBox(TILE, TILE_COLOR, 0.5, 10));
    _hold = make<HoldGesture>(
        *this, HoldGesture::Handlers{.onPress = weakCall(this, &ProduceingPetsPanel::onPress),
                                     .onRepeat = weakCall(this, &ProduceingPetsPanel::onRepeat),
                                     .onTick = weakCall(this, &ProduceingPetsPanel::onTick),
                                     .onEnd = weakCall(this, &ProduceingPetsPanel::onPressEnd)});
}

void ProduceingPetsPanel::layOut() {
    // An id that the manager doesn't know falls back to a blank kind, so the layout still runs.
    const Pet& kind = orBlank(GameObjectManager::getInstance().getPetById(data()));
    setName("queued" + kind.base_cache_key);

    add(troopPicture(kind.base_cache_key, SIZE));
    _countLabel = add(at(MARGIN, MARGIN, titleText("", 24, CCColors::WHITE)));
    alignIn(*add(IconFactory::instance().getUIIconByName("minus", 0.75)), TILE, Anchor::TopRight,
            2);
    addBar();
    // Last, because it writes to the label and the bar created above.
    refresh();
}

void ProduceingPetsPanel::addBar() {
    const auto trough = IconFactory::instance().getIconWithName("barbg");
    trough->setWidth(BAR.width);
    trough->setHeight(BAR.height);
    _bar = addNew<StandaloneProgressBar>(CCColors::BONUS_YELLOW, BAR.width, BAR.height,
                                         CCColors::BUTTON_BG_GREEN, 0, trough);
    _bar->setPosition(BAR.topLeft());
}

int ProduceingPetsPanel::queuedCount() const {
    return ProducePetsManager::instance().countOf(data(), window().playerbuilding()->dataid());
}

void ProduceingPetsPanel::refresh() {
    const int counted = _countShown ? _counted : 0;
    // With 7 queued and 3 counted the label reads x4. Units can finish training during the press,
    // so the difference is kept from falling below 0.
    _countLabel->setText("x" + std::to_string(std::max(queuedCount() - counted, 0)));

    const int dataid = window().playerbuilding()->dataid();
    const auto& unit = ProducePetsManager::instance().unitInTraining(dataid);
    _bar->setVisible(unit && unit->itemid == data());
    if (_bar->visible()) {
        // The share of the training time gone by on the server's clock: from 1000 to 5000, a
        // present time of 2000 gives 0.25.
        _bar->setProgress((DateUtil::serverNow() - unit->starttime) /
                          (unit->endtime - unit->starttime));
    }
}

bool ProduceingPetsPanel::hasScrolled() const {
    const auto strip = scrollList();
    return strip &&
           std::abs(strip->scrollPosition() - _scrollAtPress) >= ScrollTouchList::TAP_TOLERANCE;
}

// The label shows the count from the next tick on, so that a quick tap goes by without it.
void ProduceingPetsPanel::onPress() {
    const auto strip = scrollList();
    _scrollAtPress = strip ? strip->scrollPosition() : 0;
    // A press is worth one unit from the start, which is what a plain tap takes off.
    _counted = 1;
    _countShown = false;
}

void ProduceingPetsPanel::onTick() {
    // The gesture calls this after any repeat of the same tick, so the label includes the unit
    // just counted.
    _countShown = true;
    refresh();
}

void ProduceingPetsPanel::onRepeat() {
    if (hasScrolled() || _counted >= queuedCount()) {
        // With 3 queued the count climbs to 3, and the next repeat ends the press, which takes
        // them off without waiting for the finger to lift. After a scroll the same call ends the
        // press, but `onPressEnd` then drops the count.
        _hold->release();
    } else {
        ++_counted;
    }
}

void ProduceingPetsPanel::onPressEnd(HoldGesture::End how) {
    // Dragging the strip along is no wish to lose a unit.
    if (how != HoldGesture::End::Cancel && !hasScrolled()) {
        onClick();
    }
    _counted = 0;
    _countShown = false;
    refresh();
}

void ProduceingPetsPanel::onClick() {
    // The count is cleared before the queue changes, as a refresh set off by that change would
    // otherwise subtract it twice: 5 queued less 2 leaves 3, but the label would read x1.
    window().dismiss(data(), std::exchange(_counted, 0));
    playButtonClick();
}

} // namespace tavrenn
