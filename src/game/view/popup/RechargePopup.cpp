/*
 * Builds the gem pack window and the window that lists missing resources. The first fills a paged
 * list with cards from the payment command, and a click on a card reports it, starts the payment
 * and closes the window. Its activate() and deactivate() are a pair around the stage's touch mode:
 * one stores it and switches to gestures, the other gives it back. The second window lays out its
 * needs in init() and answers its caller through confirm().
 */
#include "game/view/popup/RechargePopup.h"

#include "game/business/pay/PaymentProxyCommand.h"
#include "game/model/catalogue/Rows.h"
#include "game/util/icons/IconFactory.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Boxes.h"
#include "game/view/components/Layout.h"
#include "game/view/components/PanelBackground.h"
#include "game/view/components/Skins.h"
#include "game/view/components/buttons/GameSkinButton.h"
#include "game/view/components/list/ScrollList.h"
#include "platform/clip/MovieClip.h"
#include "platform/input/InputEvents.h"
#include "platform/value/Convert.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/EventActionDef.h"
#include "services/config/AppConfig.h"

#include <algorithm>

namespace tavrenn {
namespace {

constexpr Rect GRID{35, 90, 500, 290};
constexpr int COLUMNS = 3;
constexpr int ROWS = 2;
constexpr double ARROW_DROP = 100;
constexpr Point CASH_ICON{9, 105};
constexpr double CASH_ICON_SCALE = 0.65;

/// A gem pack's card, named "pack" followed by the pack's id.
class RechargePanel : public ListPanelItem<PayInfo> {
protected:
    void init() override {
        const IconFactory& icons = IconFactory::instance();
        _skin = add(Skins::create("RechargePanel"));
        add(icons.getCashIcon(icons.paymentChanel(), CASH_ICON_SCALE))->setPosition(CASH_ICON);
        setMouseChildren(false);
        addEventListener(MouseEvent::CLICK, this, &RechargePanel::onClick);
    }

    void layOut() override {
        // A place without a pack hides its card, and with it the click handler that would read
        // absent data.
        setVisible(data().has_value());
        if (data()) {
            setName("pack" + std::to_string(data()->id));
            _skin->textField("points")->setText(toText(data()->redgemnum));
            _skin->textField("cash")->setText(toText(data()->cashnum));
        }
    }

private:
    void onClick() {
        playButtonClick();
        AnalyticsManager::instance().reportEvent(EventActionDef::GAME_ACTION,
                                                 "payment" + std::to_string(data()->id));
        PaymentProxyCommand::doPayment(*data());
        RechargePopup::instance().onClickClose();
    }

    Ref<MovieClip> _skin;
};

} // namespace

void RechargePopup::init() {
    GeneralPopup::init();
    setTitle(AppConfig::text().getValue("recharge"));

    std::vector<PayInfo> packs = PaymentProxyCommand::getPayInfo();
    // Counted before the packs are moved into the list.
    _takesSwipes = packs.size() > COLUMNS;
    _list = add(at(GRID.x, GRID.y, make<ScrollList>(GRID.width, GRID.height, COLUMNS, ROWS)));
    _list->setData<RechargePanel>(std::move(packs));
    _list->setOffsety(ARROW_DROP);
    _list->stepLeftButton().setVisible(false);
    _list->stepRightButton().setVisible(false);
}

void RechargePopup::activate() {
    // The stored mode also marks the gestures as switched on. Without this check a second call
    // would save Gestures as the mode to go back to.
    if (_takesSwipes && !_previousTouchMode) {
        Stage& stage = Stage::instance();
        _previousTouchMode = stage.touchMode();
        stage.setTouchMode(Stage::TouchMode::Gestures);
        stage.addEventListener(GestureEvent::GESTURE_SWIPE, this, &RechargePopup::onSwipe);
    }
}

void RechargePopup::deactivate() {
    // Emptied as it is read, so the second of two deactivations changes nothing.
    if (const auto mode = std::exchange(_previousTouchMode, std::nullopt)) {
        Stage::instance().setTouchMode(*mode);
        Stage::instance().removeEventListeners(GestureEvent::GESTURE_SWIPE, this);
    }
}

void RechargePopup::onSwipe(const GestureEvent& swipe) {
    // From page 0 an offset of -1 gives page -1, which is ignored; with a last page of 1, an
    // offset of 1 turns to page 1.
    const int page = _list->scrollIndex() + swipe.offsetX;
    if (swipe.offsetX != 0 && page >= 0 && page <= _list->lastPage()) {
        _list->changePageIndex(page);
    }
}

void NeedResourcePopup::init() {
    constexpr double AMOUNT_SIZE = 32;
    GenericPopup::init();
    _defaultBackground->setGeneralPopupBitmap();
    const auto lines = addNew<VBox>();
    for (const auto& [resource, amount] : _needs) {
        lines->add(
            row({IconFactory::instance().getResourceIconByType(rules::resourceName(resource)),
                 tipText(std::to_string(amount), AMOUNT_SIZE)}));
    }
    // Centred only after the rows are in, as they decide its size.
    centreIn(*lines, area());
    // The title names the first need only. With no needs there is no front() to read, and the
    // title is left alone.
    if (!_needs.empty()) {
        const std::string lacking(rules::resourceName(_needs.front().prop));
        setTitle(AppConfig::text().getValue("not_enough_" + lacking));
    }
}

void NeedResourcePopup::confirm() {
    // Taken out before the call, so a confirm() from within the callback does not call it again.
    if (const Confirmed callback = std::exchange(_callback, {})) {
        callback(0);
    }
    close();
}

} // namespace tavrenn
