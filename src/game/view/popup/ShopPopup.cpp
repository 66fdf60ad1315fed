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
#include "services/config/AppConfig.h"

#include <algorithm>

namespace tavrenn {
namespace {

/// What the title strip and the bars take of the stage's height.
constexpr double CHROME_HEIGHT = 150;
/// What is left round cards that have had to shrink.
constexpr double SHRUNK_CHROME_HEIGHT = 230;
constexpr double MARGIN = 5;
constexpr double CARD_GAP = 5;
/// The list shows three category cards side by side at their full size, and as much room on their
/// right as the list leaves on their left, so that the third is not clipped.
constexpr int CATEGORY_COLUMNS = 3;
constexpr int CATEGORY_ROWS = 2;
constexpr double LIST_PADDING = 5;
constexpr double LIST_WIDTH = CATEGORY_COLUMNS * ShopItemPanel::TYPE_WIDTH +
                              (CATEGORY_COLUMNS - 1) * CARD_GAP + 2 * LIST_PADDING;

/// Below that, the item cards and the list shrink alike; 1 is their own size.
double cardScale() {
    const double stageHeight = GameLayers::stageHeight();
    const bool fits = stageHeight - CHROME_HEIGHT >= ShopItemPanel::HEIGHT;
    return fits ? 1 : (stageHeight - SHRUNK_CHROME_HEIGHT) / ShopItemPanel::HEIGHT;
}

/// The list is never wider than the stage: its category cards cannot be dragged into sight.
double listWidth() {
    return std::min(LIST_WIDTH * cardScale(), GameLayers::stageWidth() - 2 * MARGIN);
}

/// The categories' two rows and three columns shrink further where the list has no room for them,
/// which begins on a stage lower than 695 px.
double categoryScale() {
    const auto roomFor = [](int count, double length, double room) {
        return (room - (count - 1) * CARD_GAP) / (count * length);
    };
    const double listHeight = GameLayers::stageHeight() - CHROME_HEIGHT;
    return std::min(
        {cardScale(), roomFor(CATEGORY_ROWS, ShopItemPanel::TYPE_HEIGHT, listHeight),
         roomFor(CATEGORY_COLUMNS, ShopItemPanel::TYPE_WIDTH, listWidth() - 2 * LIST_PADDING)});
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
        .width = listWidth(), .height = height() - CHROME_HEIGHT, .gap = CARD_GAP});
    centreIn(*_list, area());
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
    _list->setColumnNum(areCategories ? CATEGORY_ROWS : 1);
    _list->setDragable(!areCategories);
    _list->setData<ShopItemPanel>(std::move(rows), areCategories,
                                  areCategories ? categoryScale() : cardScale());
}

void ShopPopup::onLaidOut() {
    const Edge edge = std::exchange(_edge, Edge::Left);
    _list->setContainerPositionX(
        edge == Edge::Right ? _list->targetWidth() - _list->getContentWidth() : 0);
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
