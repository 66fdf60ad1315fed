/*
 * Fills the records of things for sale and carries out a purchase. Each record type tries its own
 * property table first and hands other keys down to `AbstractStaticGameObject`, which in turn
 * passes them to the named base record. For a purchase, `ShopItem::price` turns the cost fields
 * into negative resource deltas, and `doBuy` has the shared `GameObjectManager` check and then
 * apply those same deltas. The image methods build addresses from the record's own keys.
 */
#include "game/model/catalogue/ShopItem.h"

#include "game/model/GameObjectManager.h"
#include "game/model/catalogue/RecordTable.h"
#include "platform/value/Convert.h"
#include "services/config/AppConfig.h"
#include "services/config/ContentUrl.h"

namespace tavrenn {

// Holds the costs and display fields that shop rows, items and products share, so their own tables
// need not list them.
bool AbstractStaticGameObject::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<AbstractStaticGameObject> TABLE{
        {"coin_cost", &AbstractStaticGameObject::coin_cost},
        {"oil_cost", &AbstractStaticGameObject::oil_cost},
        {"cash_cost", &AbstractStaticGameObject::cash_cost},
        {"point_cost", &AbstractStaticGameObject::point_cost},
        {"unlock_level", &AbstractStaticGameObject::unlock_level},
        {"display_order", &AbstractStaticGameObject::display_order},
        {"second_to_output", &AbstractStaticGameObject::second_to_output},
    };
    return TABLE.set(*this, key, value) || AbstractNamedGameObject::setProperty(key, value);
}

// The comparison includes equality: an `unlock_level` of 5 is met at level 5, and the default of 0
// is met from level 0.
bool AbstractStaticGameObject::isUnlocked(const Player& player) const {
    return unlock_level <= player.level();
}

bool ShopItem::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<ShopItem> TABLE{
        {"itemid", &ShopItem::itemid},         {"amount", &ShopItem::amount},
        {"in_store", &ShopItem::in_store},     {"sell_index", &ShopItem::sell_index},
        {"max_amount", &ShopItem::max_amount},
    };
    // The `||` stops at the first table that takes the key, so a name listed in both would be set
    // in the derived record alone.
    return TABLE.set(*this, key, value) || AbstractStaticGameObject::setProperty(key, value);
}

// Costs of zero or less add no entry: a row with a `coin_cost` of 100 and no other cost yields the
// single delta of -100 coin. `cash_cost` is money and never enters the list.
ResourceChange ShopItem::price() const {
    ResourceChange deltas;
    if (coin_cost > 0) {
        deltas.push_back({Resource::Coin, -coin_cost});
    }
    if (oil_cost > 0) {
        deltas.push_back({Resource::Oil, -oil_cost});
    }
    if (point_cost > 0) {
        const auto& player = GameObjectManager::getInstance().activePlayer();
        // Without an active player the count is 0, so a price can still be worked out. The count
        // matters for a hut alone, whose price depends on how many huts the player has.
        const int huts = player ? static_cast<int>(player->workerBuildings().size()) : 0;
        const bool isHut = itemid == rules::WORKER_HUT_ID;
        // `point_cost` is fractional while a delta is whole, so the amount is converted here.
        // Every other row pays its own `point_cost`, whatever the number of huts.
        const int gems = isHut ? rules::hutPrice(point_cost, huts) : toInt(point_cost);
        deltas.push_back({Resource::Points, -gems});
    }
    return deltas;
}

bool ShopItem::doBuy() const {
    GameObjectManager& manager = GameObjectManager::getInstance();
    // The price is worked out once, so the amount checked is the amount taken, even for a hut,
    // whose price moves with the hut count.
    const ResourceChange deltas = price();
    // The check must come before the change: a refusal returns here with the resources untouched.
    if (!manager.checkUserStatus(deltas, false)) {
        return false;
    }
    manager.changeResources(deltas);
    return true;
}

bool Item::setProperty(std::string_view key, const Value& value) {
    // The flags go through converters because their values are numbers. `is_streamable` is set by
    // exactly 1, whereas the other flags are set by a nonzero whole number, so 2 sets `is_limited`
    // but leaves `is_streamable` false.
    static const PropertyTable<Item> TABLE{
        {"base_cache_key", &Item::base_cache_key},
        {"ratio_cash", &Item::ratio_cash},
        {"in_store", numericFlag<Item>(&Item::inStore)},
        {"is_consumable", numericFlag<Item>(&Item::isConsumable)},
        {"is_loot", numericFlag<Item>(&Item::isLoot)},
        {"is_streamable",
         [](Item& item, const Value& flag) { item.isStreamable = flag.toNumber() == 1; }},
        {"is_limited", numericFlag<Item>(&Item::isLimited)},
        {"start_date", &Item::startDate},
        {"duration", &Item::duration},
        {"effective_level", &Item::effectiveLevel},
        {"attack", &Item::attack},
        {"defense", &Item::defense},
        {"sell_coin", &Item::sell_coin},
        {"number", &Item::number},
        {"data_type", &Item::data_type},
    };
    return TABLE.set(*this, key, value) || AbstractStaticGameObject::setProperty(key, value);
}

// The item's `type` serves as the folder and `base_cache_key` as the picture's name within it.
std::string Item::getShopImage() const {
    return shopImageUrl(type, base_cache_key);
}

// The address pattern is read from the configuration at each call, and the item's key is filled
// into it.
std::string Item::getLootImage() const {
    return fillUrl(AppConfig::env().getValue("loot_icons_url"), base_cache_key);
}

bool Product::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<Product> TABLE{
        {"map_itemid", &Product::map_itemid},
        {"output_item1_id", &Product::output_item1_id},
        {"output_item1_qty", &Product::output_item1_qty},
        {"output_item2_id", &Product::output_item2_id},
        {"output_item2_qty", &Product::output_item2_qty},
        {"output_qty_wither", &Product::output_qty_wither},
        {"output_exp", &Product::output_exp},
        {"output_coin", &Product::output_coin},
        {"output_energy", &Product::output_energy},
        {"output_wood", &Product::output_wood},
        {"output_gem", &Product::output_gem},
        {"unlock_battleid", &Product::unlock_battleid},
        {"unlock_cash_cost", &Product::unlock_cash_cost},
        {"unlock_population", &Product::unlock_population},
        {"building_level", &Product::building_level},
        {"power_cost", &Product::power_cost},
    };
    return TABLE.set(*this, key, value) || AbstractStaticGameObject::setProperty(key, value);
}

} // namespace tavrenn
