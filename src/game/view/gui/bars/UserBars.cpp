/*
 * Draws the framed bars for the player's resources, cups, level and builders. The base class
 * builds and arranges the parts, while each subclass supplies a Look and may add a button or a
 * fill. A new value takes two paths: the label counts to it, and in the stock and level bars
 * fillTo tweens the progress, whose setter redraws the trough. The parts are created in init, so
 * it must run before the setters are used, and a subclass's init calls the base one first.
 */
#include "game/view/gui/bars/UserBars.h"

#include "game/control/gui/GuiController.h"
#include "game/model/GameObjectManager.h"
#include "game/model/Player.h"
#include "game/model/catalogue/Rows.h"
#include "game/model/catalogue/ShopItem.h"
#include "game/util/icons/IconFactory.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Layout.h"
#include "game/view/components/buttons/BasicBitmapButton.h"
#include "game/view/components/labels/Labels.h"
#include "game/view/popup/ShopPopup.h"
#include "platform/tween/Tween.h"
#include "services/config/AppConfig.h"

#include <algorithm>

namespace tavrenn {
namespace {

constexpr Rgb GOLD_FILL = 0xE3AB21;
constexpr Rgb BLUE_FILL = 0x1882E6;
constexpr Rgb GREEN_FILL = 0x79BA3C;

constexpr double TEXT_SIZE = 20;
constexpr double FRAME_HEIGHT = 30;
constexpr Point FILL_INSET{4.5, 5};
// Half of the fill's height, 30 - 2 * 5 = 20, which gives a full fill round ends.
constexpr double FILL_RADIUS = 10;
constexpr double FILL_SECONDS = 1;

/// How far the frame lies from the bar's left edge and from its top, without a caption and with
/// one. The icon and the plus button hang over the frame into this room.
constexpr double OVERHANG = 32;
constexpr double BARE_TOP = 16;
constexpr double CAPTIONED_TOP = 24;
/// The height of the bar below the frame's top.
constexpr double BODY_HEIGHT = 43;

} // namespace

// The order of adding is the order of drawing: the fill covers the frame, and the number lies on
// the fill. The caption's visibility is set before layOut, which chooses the frame's top by it.
void AbstractGraphicUserBar::init() {
    _frame = add(guiPanel("gui_bar_border", _look.width, FRAME_HEIGHT));
    _barContent = addNew<Shape>();
    _numLabel = addNew<BasicCostLabel>(CCColors::WHITE);
    _icon = add(IconFactory::instance().getUIIconByName(_look.icon));
    _label = add(titleText("", TEXT_SIZE, CCColors::WHITE));
    _label->setVisible(_look.hasLabel);
    layOut();
}

void AbstractGraphicUserBar::addPlusButton(Callback action) {
    _plusButton =
        add(iconButton(IconFactory::instance().getButtonWithName("plus"), std::move(action)));
    _plusButton->setName("plus");
    // The first layout ran without this button, so it is repeated to put the button in its place.
    layOut();
}

void AbstractGraphicUserBar::setLabel(std::string_view text) {
    _label->setText(text);
    layOut();
}

void AbstractGraphicUserBar::hideLabel() {
    _label->setVisible(false);
    // Without the caption the frame moves up from 24 to 16, and the measured height falls from 67
    // to 59.
    layOut();
}

void AbstractGraphicUserBar::setValueLabel(std::string_view text) {
    _numLabel->setLabel(text);
    centreNumber();
}

void AbstractGraphicUserBar::setValue(double value) {
    constexpr double COUNT_SECONDS = 0.5;
    // centreNumber goes along because the number's width changes as it counts, for example from 99
    // to 100.
    _numLabel->tweenValue(value, COUNT_SECONDS,
                          weakCall(this, &AbstractGraphicUserBar::centreNumber));
}

const std::string& AbstractGraphicUserBar::labelText() const {
    return _label->text();
}

const std::string& AbstractGraphicUserBar::valueText() const {
    return _numLabel->label().text();
}

void AbstractGraphicUserBar::setProgress(double progress) {
    // Redraws just on a change. The value is kept as given; reDraw limits it to 0 to 1.
    if (std::exchange(_progress, progress) != progress) {
        reDraw();
    }
}

void AbstractGraphicUserBar::fillTo(double part, double whole) {
    // 150 of 200 gives 0.75 and 300 of 200 gives 1. A whole of 0 or less counts as empty, which
    // also avoids a division by zero.
    const double share = whole > 0 ? std::clamp(part / whole, 0.0, 1.0) : 0;
    tween(this, FILL_SECONDS)
        .to(&AbstractGraphicUserBar::progress, &AbstractGraphicUserBar::setProgress, share);
}

std::optional<Rect> AbstractGraphicUserBar::measure() const {
    // Fixed, so that the boxes round the bar stay as they are while its number counts.
    return Rect{0, 0, _look.width + 2 * OVERHANG, _frame->y() + BODY_HEIGHT};
}

// The frame is placed first, since the fill, caption, icon, button and number all take their
// positions from it. Icon and button are centred on the frame's ends, so half of each hangs over.
void AbstractGraphicUserBar::layOut() {
    _frame->setPosition(OVERHANG, _label->visible() ? CAPTIONED_TOP : BARE_TOP);
    _barContent->setPosition(_frame->position() + FILL_INSET);
    placeAbove(*_label, *_frame, -TextField::GUTTER);

    const Rect frame = frameOf(*_frame);
    const Point left{frame.left(), frame.centre().y};
    const Point right{frame.right(), frame.centre().y};
    const bool isIconLeft = _look.iconEnd == End::Left;
    centreAt(*_icon, isIconLeft ? left : right);
    if (_plusButton) {
        centreAt(*_plusButton, isIconLeft ? right : left);
    }
    centreNumber();
}

void AbstractGraphicUserBar::centreNumber() {
    centreOn(*_numLabel, *_frame);
}

// At width 200 the room is 191, so a progress of 0.5 draws 95.5. With the icon at the right the
// fill starts at 95.5 and grows leftwards from the icon; otherwise it starts at 0. At zero width
// the shape is left cleared.
void AbstractGraphicUserBar::reDraw() {
    const double room = _look.width - 2 * FILL_INSET.x;
    const double height = FRAME_HEIGHT - 2 * FILL_INSET.y;
    const double width = room * std::clamp(_progress, 0.0, 1.0);
    Graphics& pen = _barContent->graphics().clear();
    if (width > 0) {
        const Rgb color = _look.fill;
        const double left = _look.iconEnd == End::Right ? room - width : 0;
        // For a height of 20 the gradient runs from 10 to 30, so the fill ends at its middle stop:
        // the upper half is plain and the lower half fades towards 0.6.
        pen.beginLinearGradientFill({0, height / 2}, {0, height * 1.5},
                                    {{0, color}, {0.5, color, 0.6}, {1, color}});
        pen.drawRoundRect(left, 0, width, height, 2 * FILL_RADIUS).endFill();
    }
}

StockUserGraphicBar::StockUserGraphicBar(Resource resource, Rgb fill)
    : AbstractGraphicUserBar(
          {.fill = fill, .icon = rules::resourceName(resource), .hasLabel = true}),
      _resource(resource) {}

void StockUserGraphicBar::init() {
    AbstractGraphicUserBar::init();
    setLabel(AppConfig::text().getValue(rules::resourceName(_resource)));
}

// The limit is read anew with each value, so a changed limit shows in the fill at the next call.
void StockUserGraphicBar::setValue(double value) {
    AbstractGraphicUserBar::setValue(value);
    fillTo(value, GameObjectManager::getInstance().getMaxLimitByProduceType(_resource));
}

CoinUserGraphicBar::CoinUserGraphicBar() : StockUserGraphicBar(Resource::Coin, GOLD_FILL) {}

OilUserGraphicBar::OilUserGraphicBar() : StockUserGraphicBar(Resource::Oil, BLUE_FILL) {}

MoneyUserGraphicBar::MoneyUserGraphicBar()
    : AbstractGraphicUserBar({.width = 150, .fill = GREEN_FILL, .icon = "points"}) {}

void MoneyUserGraphicBar::init() {
    AbstractGraphicUserBar::init();
    addPlusButton([] { GuiController::getInstance().openShopCategory(ShopItem::TREASURE); });
}

CupUserGraphicBar::CupUserGraphicBar()
    : AbstractGraphicUserBar(
          {.width = 150, .fill = GOLD_FILL, .icon = "goldcup", .iconEnd = End::Left}) {}

LevelUserGraphicBar::LevelUserGraphicBar()
    : AbstractGraphicUserBar({.fill = BLUE_FILL, .icon = "exp", .iconEnd = End::Left}) {}

void LevelUserGraphicBar::init() {
    AbstractGraphicUserBar::init();
    _levelText = add(titleText("", TEXT_SIZE, CCColors::WHITE));
}

void LevelUserGraphicBar::setValue(double experience) {
    AbstractGraphicUserBar::setValue(experience);
    const GameObjectManager& objects = GameObjectManager::getInstance();
    // Level 1 stands in while there is no active player.
    const int level = objects.activePlayer() ? objects.activePlayer()->level() : 1;
    _levelText->setText("Lv." + std::to_string(level));
    // Centred again each time, because the text's width changes with the level.
    centreOn(*_levelText, *_icon);
    fillTo(experience, orBlank(objects.getlevelById(level)).levelupexp);
}

const std::string& LevelUserGraphicBar::levelText() const {
    return _levelText->text();
}

WorkerUserGraphicBar::WorkerUserGraphicBar()
    : AbstractGraphicUserBar({.width = 150, .icon = "worker", .iconEnd = End::Left}) {}

void WorkerUserGraphicBar::init() {
    AbstractGraphicUserBar::init();
    addPlusButton([] {
        // The category is opened first, so that the alignment applies to the list it brings up.
        GuiController::getInstance().openShopCategory(ShopItem::RESOURCES);
        ShopPopup::instance().alignEdge(ShopPopup::Edge::Right);
    });
}

} // namespace tavrenn
