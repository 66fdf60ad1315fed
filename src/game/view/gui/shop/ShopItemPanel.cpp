/*
 * Draws a shop card and answers its taps. `layOut` clears the old faces, takes a fresh `ShopOffer`
 * for an item, and draws the front from it; that stored offer then decides the card's tint,
 * whether it can be tapped, and what `onClick` does. The back is drawn only when it is first asked
 * for. A turn is two tweens of `_faces`, with `swapFaces` between them at the moment when the card
 * is edge on.
 */
#include "game/view/gui/shop/ShopItemPanel.h"

#include "game/model/GameObjectManager.h"
#include "game/model/catalogue/ShopItem.h"
#include "game/util/CCColors.h"
#include "game/util/icons/IconFactory.h"
#include "game/util/text/DurationText.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Boxes.h"
#include "game/view/components/Layout.h"
#include "game/view/gui/shop/Purchases.h"
#include "game/view/popup/ShopPopup.h"
#include "game/view/tooltip/BaseScrollingTextSprite.h"
#include "platform/tween/Tween.h"
#include "services/config/AppConfig.h"
#include "services/texture/Image.h"
#include "services/utils/DateUtil.h"

#include <fmt/core.h>

namespace tavrenn {
namespace {

constexpr ColorTransform LIGHTER{.redOffset = 20, .greenOffset = 20, .blueOffset = 20};
constexpr ColorTransform DARKER{.redOffset = -60, .greenOffset = -60, .blueOffset = -60};

constexpr double HEADING_SIZE = 30;
constexpr double TEXT_SIZE = 20;
constexpr double DESCRIPTION_SIZE = 24;
constexpr double HALF_TURN_SECONDS = 0.25;

/// The parts of the cards' pictures.
constexpr Rect NAME_BAND{14, 10, 288, 40};
constexpr Rect WINDOW{18, 56, 280, 290};
constexpr Rect PRICE_BAND{14, 352, 288, 57};
constexpr Rect CATEGORY_WINDOW{0, 14, ShopItemPanel::TYPE_WIDTH, 190};
constexpr double RIBBON_TOP = 196;
constexpr Rect RIBBON_BAND{40, RIBBON_TOP + 3, 280, 38};

void addHeading(Container& face, std::string_view text, Rgb color, const Rect& band) {
    const auto heading = face.add(titleText(text, HEADING_SIZE, color));
    // Shrinks before centring, because the centre depends on the final width.
    shrinkToFit(*heading, band.width);
    centreIn(*heading, band);
}

Ref<DisplayObject> amountLine(std::string_view currency, double iconScale, int amount, Rgb color) {
    return row({IconFactory::instance().getResourceIconByType(currency, iconScale),
                titleText(std::to_string(amount), HEADING_SIZE, color)},
               5);
}

} // namespace

void ShopItemPanel::init() {
    TouchListCell::init();
    setScale(_scale);
    setSelectCallBack(weakCall(this, &ShopItemPanel::onClick));
    // Holds the card's place, and takes its taps, while it is turned edge on.
    graphics().beginFill(0, 0).drawRect(area()).endFill();
    // The shift right by half the width is undone for the pictures by `addFace`: an item's card,
    // 316 wide, has `_faces` at 158 and its face at -158, so its left edge is at 0.
    _faces = add(at(area().width / 2, 0, make<Sprite>()));
    _faces->setInteractive(false);
    // The first `layOut` calls `dispose`, which needs a front face to exist.
    _front = addFace();
}

Rect ShopItemPanel::area() const {
    return _isCategory ? Rect{0, 0, TYPE_WIDTH, TYPE_HEIGHT} : Rect{0, 0, WIDTH, HEIGHT};
}

Ref<Sprite> ShopItemPanel::addFace() {
    auto face = _faces->add(at(-area().width / 2, 0, make<Sprite>()));
    face->add(guiPicture(_isCategory ? "shopitempanel" : "shopitempanel_2_light"));
    return face;
}

std::string ShopItemPanel::itemName() const {
    return AppConfig::text().getValue(data()->name + "_Name");
}

const AbstractStaticMapObject* ShopItemPanel::building() const {
    const std::string& itemid = data()->itemid;
    return GameObjectManager::getInstance().getBuildingByIdAndType(itemid,
                                                                   getBuildingTypeById(itemid));
}

void ShopItemPanel::layOut() {
    // A cell without a row is hidden and left as it is, since everything below reads the row.
    setVisible(data() != nullptr);
    if (!data()) {
        return;
    }
    setName(data()->name);
    // Has to come before `addFace`, as it removes the faces of the row shown before.
    dispose();
    _front = addFace();
    if (_isCategory) {
        drawCategory();
    } else {
        _offer = ShopOffer::of(*data());
        drawItem();
    }
    // A void offer takes no taps. One that is only refused is darkened too, but stays clickable so
    // that a tap can show the reason. A category keeps the default offer, which is neither.
    setClickable(!_offer.isVoid);
    _faces->setColorTransform(_offer.isLocked() ? DARKER : ColorTransform{});
}

void ShopItemPanel::drawCategory() {
    centreIn(*_front->add(IconFactory::getShopItemIcon(data()->name, 249, 190)), CATEGORY_WINDOW);
    _front->add(at(0, RIBBON_TOP, guiPicture("shop_type_name_bg")));
    addHeading(*_front, itemName(), CCColors::WHITE, RIBBON_BAND);
}

void ShopItemPanel::drawItem() {
    // An item that needs a higher town hall has a dark picture of its own.
    const std::string picture = data()->name + (_offer.needsHigherHall ? "_dark" : "");
    centreIn(*_front->add(IconFactory::getShopItemIcon(picture)), WINDOW);
    addHeading(*_front, itemName(), CCColors::BLACK, NAME_BAND);
    centreIn(*_front->add(amountLine(_offer.currency, 0.8, _offer.price, CCColors::BLACK)),
             PRICE_BAND);

    // A treasure card shows the amount it gives in place of the facts. It therefore has no "info"
    // icon to turn it over.
    if (data()->type != ShopItem::TREASURE) {
        drawFacts();
    } else if (_offer.given) {
        const auto given = amountLine(rules::resourceName(_offer.given->prop), 0.6,
                                      _offer.given->num, CCColors::WHITE);
        alignIn(*_front->add(given), WINDOW, Anchor::Top, 4);
    }
}

void ShopItemPanel::drawFacts() {
    const IconFactory& icons = IconFactory::instance();
    if (const auto* record = building(); record && record->buildtime > 0) {
        const auto time = titleText("", TEXT_SIZE, CCColors::WHITE);
        // The build time is in seconds and the converter takes milliseconds: 90 becomes 90000.
        showDuration(*time, DateUtil::convertMillisToHHMMSS(record->buildtime * 1000.0));
        const auto line = row({icons.getClockIcon(0.6), time}, 2);
        alignIn(*_front->add(line), WINDOW, Anchor::BottomLeft);
    }
    // A maximum of 0 means no limit, so there is no count to show.
    if (_offer.maximum != 0) {
        const std::string caption = AppConfig::text().getValue("shop_panel_number_info");
        const auto count = titleText(fmt::format("{}{}/{}", caption, _offer.count, _offer.maximum),
                                     TEXT_SIZE, CCColors::WHITE);
        alignIn(*_front->add(count), WINDOW, Anchor::BottomRight, Point{0, 2});
    }

    const auto info = _front->add(icons.getTipIcon());
    info->setName("info");
    alignIn(*info, WINDOW, Anchor::TopRight, Point{0, 2});
    registerClickObject(info, weakCall(this, &ShopItemPanel::flip));
}

void ShopItemPanel::drawBack() {
    _back = addFace();
    // Stays hidden until `swapFaces`, since the first half of the turn still shows the front.
    _back->setVisible(false);
    addHeading(*_back, itemName(), CCColors::BLACK, NAME_BAND);
    // A building's description is looked up by the name in its own record, anything else's by the
    // name of the shop row.
    const std::string& subject = building() ? building()->name : data()->name;
    const auto description =
        titleText(AppConfig::text().getValue(subject + "_info_text"), DESCRIPTION_SIZE,
                  CCColors::WHITE, TextAlign::Center, WINDOW.width - 10);
    centreIn(*_back->add(description), WINDOW);
    centreIn(*_back->add(IconFactory::instance().getBackIcon(0.7)), PRICE_BAND);
}

void ShopItemPanel::flip() {
    // A turn under way runs to its end. Starting another would set two tweens against each other
    // on the same scale.
    if (isTweening(_faces)) {
        return;
    }
    if (!_back) {
        drawBack();
    }
    // Narrows the card to nothing, swaps the faces while neither can be seen, and widens it again:
    // 0.25 + 0.25 = 0.5 seconds in all.
    tween(_faces, HALF_TURN_SECONDS).scaleX(0).onComplete(this, &ShopItemPanel::swapFaces);
}

void ShopItemPanel::swapFaces() {
    // The back is set first because both lines read the front's visibility. With the front on
    // show, the back becomes visible and then the front hidden; the other way round, both would
    // end up hidden.
    _back->setVisible(isShowingFront());
    _front->setVisible(!isShowingFront());
    tween(_faces, HALF_TURN_SECONDS).scaleX(1);
}

void ShopItemPanel::onTouchDown(MouseEvent& event) {
    TouchListCell::onTouchDown(event);
    // A locked card keeps its dark tint through the touch, and `onTouchUp` makes the same test so
    // as not to clear it.
    if (!_offer.isLocked()) {
        _faces->setColorTransform(LIGHTER);
    }
}

void ShopItemPanel::onTouchUp(MouseEvent& event) {
    if (!_offer.isLocked()) {
        _faces->setColorTransform({});
    }
    TouchListCell::onTouchUp(event);
}

void ShopItemPanel::onClick() {
    ShopPopup& shop = ShopPopup::instance();
    // With the back on show, a tap anywhere turns the card round again. During a turn `flip`
    // returns at once, so the tap has no effect and cannot buy anything.
    if (!isShowingFront() || isTweening(_faces)) {
        flip();
    } else if (_isCategory) {
        shop.showListByType(data()->name);
    } else if (!_offer.refusal.empty()) {
        showRisingMessage(shop, shop.area().centre(), _offer.refusal, CCColors::WHITE);
    } else {
        // Uses the row before the shop is closed.
        startPurchase(*data());
        shop.close();
    }
}

void ShopItemPanel::dispose() {
    // Comes first, so that a turn cut short cannot call `swapFaces` once `_back` is null.
    killTweensOf(_faces);
    disposeChildren(*_front);
    _faces->removeChildren();
    // A stopped turn may have left the card narrowed, and the next row must start at full width.
    _faces->setScaleX(1);
    _back = nullptr;
}

} // namespace tavrenn
