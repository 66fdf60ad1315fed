/*
 * Works out what a shop row costs the active player, what it gives and why it may be refused.
 * `ShopOffer::of` starts from the listed price, then treasure rows go one way and other goods
 * another. The result is a snapshot: it reads the player's stock, buildings and town hall level at
 * the time of the call and does not follow later changes.
 */
#include "game/view/gui/shop/ShopOffer.h"

#include "game/model/GameObjectManager.h"
#include "game/model/Player.h"
#include "game/model/PlayerBuilding.h"
#include "game/model/catalogue/Rows.h"
#include "game/model/catalogue/ShopItem.h"
#include "platform/value/Convert.h"
#include "services/config/AppConfig.h"

#include <algorithm>

namespace tavrenn {
namespace {

const GameObjectManager& objects() {
    return GameObjectManager::getInstance();
}

int stockOf(Resource resource) {
    const auto& player = objects().activePlayer();
    return player ? player->amountOf(resource) : 0;
}

void setListedPrice(ShopOffer& offer, const ShopItem& item) {
    // The hut that is on offer counts towards its own price.
    const int gems = item.itemid == rules::WORKER_HUT_ID
                         ? rules::hutPrice(item.point_cost, countOwned(item.itemid) + 1)
                         : toInt(item.point_cost);
    const std::pair<std::string_view, int> prices[] = {{"oil", item.oil_cost},
                                                       {"coin", item.coin_cost},
                                                       {"points", gems},
                                                       {"cash", item.cash_cost}};
    // The first cost that is not 0 wins, in the order of the table: with no oil cost, 500 coin and
    // 20 gems, the price is 500 coin. A row with no cost at all is shown as 0 coin.
    const auto* first = std::ranges::find_if(prices, [](auto price) { return price.second != 0; });
    offer.currency = first == std::end(prices) ? "coin" : first->first;
    offer.price = first == std::end(prices) ? 0 : first->second;
}

/// A row of coin or oil sells a share of the storages' room or, without a share, what fills them.
void offerResource(ShopOffer& offer, const ShopItem& item, Resource resource) {
    const int cap = objects().getMaxLimitByProduceType(resource);
    // Stock above the cap counts as no room, not as negative room.
    const int room = std::max(cap - stockOf(resource), 0);
    const bool isShare = item.point_cost > 0;
    // With a cap of 10000, a stock of 7000 and a share of 0.5, the amount is 5000 but the room
    // only 3000, so the offer is void. Without a share the amount would be the 3000 that is free.
    const int amount = isShare ? toInt(item.point_cost * cap) : room;
    offer.given = {resource, amount};
    offer.currency = "points";
    // The gem price follows from the amount and replaces the listed one, as `point_cost` is a
    // share here and not a price.
    offer.price = rules::gemsForResource(amount, resource);
    offer.isVoid = isShare && (amount == 0 || amount > room);
    if (offer.price > stockOf(Resource::Points)) {
        offer.refusal = AppConfig::text().getText("not_enough_points");
    }
}

void offerTreasure(ShopOffer& offer, const ShopItem& item) {
    // When the item's type names no resource, `given` stays empty and the listed price stands.
    const auto resource = rules::resourceFromName(orBlank(objects().getItemById(item.itemid)).type);
    if (resource && *resource != Resource::Points) {
        offerResource(offer, item, *resource);
        return;
    }
    // Only coin and oil have storages to sell a share of.
    offer.isVoid = item.point_cost != 0;
    if (resource) {
        offer.given = {Resource::Points, item.amount};
        offer.price = item.cash_cost;
    }
}

void offerGoods(ShopOffer& offer, const ShopItem& item) {
    offer.count = countOwned(item.itemid);
    offer.maximum = maximumOwnable(item.itemid);
    offer.needsHigherHall = objects().getTownBuildingLevel() < item.unlock_level;

    const Config& texts = AppConfig::text();
    // Only the first reason that applies is given, so a town hall that is too low hides a limit
    // already reached. The player's means are checked here for shields alone.
    if (offer.needsHigherHall) {
        offer.refusal = texts.getText("need_upgrade_tip", item.unlock_level);
    } else if (offer.maximum != 0 && offer.count >= offer.maximum) {
        offer.refusal = texts.getText("reach_max_build_amount_tip");
    } else if (item.type == ShopItem::SHIELD && !objects().checkUserStatus(item.price(), false)) {
        offer.refusal = texts.getText("not_enough_resource");
    }
}

} // namespace

ShopOffer ShopOffer::of(const ShopItem& item) {
    ShopOffer offer;
    // Has to come first, because `offerTreasure` may overwrite the currency and the price.
    setListedPrice(offer, item);
    if (item.type == ShopItem::TREASURE) {
        offerTreasure(offer, item);
    } else {
        offerGoods(offer, item);
    }
    return offer;
}

int maximumOwnable(const std::string& itemid) {
    const BuildingMaxNum* limits = objects().getBuldingMaxNumById(objects().getTownBuildingLevel());
    // Where the town hall's level has no row of limits, the 0 reads as no limit in `offerGoods`.
    return limits ? limits->getNumByItemId(itemid) : 0;
}

int countOwned(const std::string& itemid) {
    const auto& player = objects().activePlayer();
    if (!player) {
        return 0;
    }
    // Bombs are gathered by type and not by id: two of one kind and three of another count as five
    // for either.
    const auto models = getBuildingTypeById(itemid) == BuildingType::Bomb
                            ? player->buildingsOfType(BuildingType::Bomb)
                            : player->getBuildingsByItemId(itemid);
    // One that is still being placed is in the lists already.
    const auto isPaid = [](const auto& model) { return !model->isOnOffer(); };
    return static_cast<int>(std::ranges::count_if(models, isPaid));
}

} // namespace tavrenn
