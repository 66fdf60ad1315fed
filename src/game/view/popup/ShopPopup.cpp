#include "game/view/popup/ShopPopup.h"

#include "game/GameLayers.h"
#include "game/model/GameObjectManager.h"
#include "game/model/ModelEvents.h"
#include "game/model/Player.h"
#include "game/model/catalogue/ShopItem.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/components/Boxes.h"
#include "game/view/components/Layout.h"
#include "game/view/components/PanelBackground.h"
#include "game/view/components/buttons/BasicBitmapButton.h"
#include "game/view/components/list/ScrollTouchList.h"
#include "game/view/gui/bars/UserBars.h"
#include "game/view/gui/shop/ShopItemPanel.h"
#include "platform/value/Convert.h"
#include "services/config/AppConfig.h"

#include <algorithm>

namespace tavrenn {
namespace {

/// What the title strip and the bars take of the stage's height.
constexpr double CHROME_HEIGHT = 150;
constexpr double TITLE_HEIGHT = 76;
/// What is left round cards that have had to shrink.
constexpr double SHRUNK_CHROME_HEIGHT = 230;
constexpr double MARGIN = 5;
/// Wide enough for the screen's edge to cut a card, which shows that there are more.
constexpr double CARD_GAP = 22;

double cardScale(bool areCategories) {
    const double stageHeight = GameLayers::stageHeight();
    if (areCategories) {
        const double rowRoom = (stageHeight - CHROME_HEIGHT) / 2 - CARD_GAP;
        return std::min(1.0, rowRoom / ShopItemPanel::TYPE_HEIGHT);
    }
    const bool fits = stageHeight - CHROME_HEIGHT >= ShopItemPanel::HEIGHT;
    return fits ? 1 : (stageHeight - SHRUNK_CHROME_HEIGHT) / ShopItemPanel::HEIGHT;
}

std::vector<const ShopItem*> inSellingOrder(const Catalogue::ByText<ShopItem>& rows) {
    std::vector<const ShopItem*> sorted;
    for (const auto& [key, item] : rows) {
        sorted.push_back(&item);
    }
    std::ranges::stable_sort(sorted, {}, &ShopItem::sell_index);
    return sorted;
}

} // namespace

ShopPopup::ShopPopup(SingleKey)
    : GenericPopup(GameLayers::stageWidth(), GameLayers::stageHeight()) {}

void ShopPopup::init() {
    GenericPopup::init();
    _defaultBackground->setShopPopupBitmap();

    _backButton =
        add(iconButton(IconFactory::instance().getBackIcon(), weakCall(this, &ShopPopup::back)));
    _backButton->setName("back");
    alignIn(*_backButton, area(), Anchor::TopLeft, Point{MARGIN, 2});

    _list = addNew<ScrollTouchList>(ScrollTouchList::Options{
        .width = width() - MARGIN, .height = height() - CHROME_HEIGHT, .gap = CARD_GAP});
    _list->setY(TITLE_HEIGHT);
    _list->addEventListener(ScrollTouchList::LAYOUTED_EVENT, this, &ShopPopup::onLaidOut);

    _oilBar = make<OilUserGraphicBar>();
    _coinBar = make<CoinUserGraphicBar>();
    _moneyBar = make<MoneyUserGraphicBar>();
    _oilBar->hideLabel();
    _coinBar->hideLabel();
    alignIn(*add(row({_oilBar, _coinBar, _moneyBar})), area(), Anchor::Bottom, 2 * MARGIN);

    GameObjectManager::getInstance().addEventListener(ActivePlayerUpdateEvent::UPDATE, this,
                                                      &ShopPopup::onPlayerUpdate);
    onPlayerUpdate();
    back();
}

void ShopPopup::back() {
    setTitle(AppConfig::text().getValue("gui_shop"));
    showCards(inSellingOrder(GameObjectManager::getInstance().shopItemTypeMap()), true);
}

void ShopPopup::showListByType(std::string_view type) {
    setTitle(AppConfig::text().getValue(std::string(type) + "_Name"));
    const auto* rows = findRecord(GameObjectManager::getInstance().shopItemMap(), type);
    showCards(inSellingOrder(orBlank(rows)), false);
}

void ShopPopup::showCards(std::vector<const ShopItem*> rows, bool areCategories) {
    _backButton->setVisible(!areCategories);
    _list->stopTween();
    _list->setColumnNum(areCategories ? 2 : 1);
    _list->setData<ShopItemPanel>(std::move(rows), areCategories, cardScale(areCategories));
}

void ShopPopup::onLaidOut() {
    centreRows();
    const double spare = _list->targetWidth() - _list->getContentWidth();
    const Edge edge = std::exchange(_edge, Edge::Left);
    // Cards that all fit stand still in the middle.
    _list->setDragable(spare < 0);
    if (spare >= 0) {
        _list->setContainerPositionX(roundHalfUp(spare / 2));
    } else if (edge == Edge::Right) {
        _list->setContainerPositionX(spare);
    }
}

void ShopPopup::centreRows() {
    // The cards fill a column before the next, so a row that is short of one ends further left.
    std::vector<std::vector<DisplayObject*>> rows(std::max(_list->columnNum(), 1));
    const auto& cards = _list->panelItems();
    for (std::size_t index = 0; index < cards.size(); ++index) {
        rows[index % rows.size()].push_back(cards[index].get());
    }
    const Rect widest = frameOf(rows.front());
    for (const auto& row : rows) {
        centreXIn(row, widest);
    }
}

void ShopPopup::onPlayerUpdate() {
    if (const auto& player = GameObjectManager::getInstance().activePlayer()) {
        _oilBar->setValue(player->oil());
        _coinBar->setValue(player->coin());
        _moneyBar->setValue(player->points());
    }
}

void ShopPopup::close() {
    onClickClose();
}

void ShopPopup::clickToClose() {
    _list->dispose();
    close();
}

} // namespace tavrenn
