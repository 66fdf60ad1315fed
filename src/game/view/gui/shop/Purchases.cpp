/*
 * Turns a tap on a shop row into the matching purchase. `startPurchase` picks the route by cost,
 * item id and type; gem purchases become server commands, while a building is first put on the map
 * by `putNewBuilding` and then handed to the game controller for placing.
 */
#include "game/view/gui/shop/Purchases.h"

#include "game/business/user/GemCommands.h"
#include "game/control/GameController.h"
#include "game/model/GameObjectManager.h"
#include "game/model/Player.h"
#include "game/model/PlayerBuilding.h"
#include "game/model/catalogue/ShopItem.h"
#include "game/util/GameUtils.h"
#include "game/view/gui/shop/ShopOffer.h"
#include "game/view/iso/DisplayObjectMouseController.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/IsoBuilding.h"
#include "game/view/popup/ConfirmPopup.h"
#include "game/view/tooltip/ShopBuildingConfirmTip.h"
#include "platform/value/Convert.h"

namespace tavrenn {
namespace {

void buyShield(const ShopItem& item) {
    // Copies the id and the price, because the popup may call this after the reference to the item
    // has gone.
    const auto buy = [id = item.id, price = item.price()] {
        make<BuyShieldByPointsCommand>(id, price)->execute();
    };
    const auto& player = GameObjectManager::getInstance().activePlayer();
    if (player && player->isShielded()) {
        ConfirmPopup::showImmediately(
            {.message = "you are in protected do you want buy", .onOk = buy});
    } else {
        buy();
    }
}

void buyResource(const ShopItem& item) {
    const ShopOffer offer = ShopOffer::of(item);
    // What is paid is negative and what is gained is positive: a price of 40 for 1000 coin becomes
    // -40 points and +1000 coin.
    ResourceChange offered{{Resource::Points, -offer.price}};
    if (offer.given) {
        offered.push_back(*offer.given);
    }
    make<BuySouceByPointsCommand>(item.id, std::move(offered))->execute();
}

void buyBuilding(const ShopItem& item) {
    // Drops the open confirmation and the selection before another building comes onto the map.
    ShopBuildingConfirmTip::instance().cancel();
    DisplayObjectMouseController::getInstance().deselect();
    if (const auto view = putNewBuilding(item.itemid)) {
        GameController::getInstance().tryPurchaseObjectPlacing(*view);
    }
}

} // namespace

void startPurchase(const ShopItem& item) {
    // The order matters: a cash cost wins over the type, so a treasure row priced in cash goes to
    // payment and not to `buyResource`. A row that fits no branch does nothing.
    if (item.cash_cost > 0) {
        GameUtils::readyToPay(toInt(item.id));
    } else if (isTypeOfBUildingById(item.itemid)) {
        buyBuilding(item);
    } else if (item.type == ShopItem::TREASURE) {
        buyResource(item);
    } else if (item.type == ShopItem::SHIELD) {
        buyShield(item);
    }
}

Ref<IsoBuilding> putNewBuilding(const std::string& itemid, std::optional<GridPoint> cell) {
    GameObjectManager& objects = GameObjectManager::getInstance();
    const BuildingType type = getBuildingTypeById(itemid);
    // The record shows that the item exists as a building, and gives the footprint for the search
    // for free ground. Without it no model is created.
    const auto* record = objects.getBuildingByIdAndType(itemid, type);
    const auto model = record ? objects.createBuildingFromType(type, itemid) : nullptr;
    if (!model) {
        return nullptr;
    }
    if (!cell) {
        cell = GameMap::getIdleGridPoint(record->iso_width, record->iso_length);
    }
    // The model gets its cell before the view is made from it and joins the map.
    model->setGridX(cell->gridX);
    model->setGridY(cell->gridY);
    auto view = IsoBuilding::create(model);
    GameMap::instance().addObject(view);
    return view;
}

} // namespace tavrenn
