#pragma once

#include "game/model/ResourceChange.h"
#include "game/model/catalogue/AbstractGameObject.h"

/// The catalogue's records of what can be bought.
namespace tavrenn {

class Player;

struct AbstractStaticGameObject : AbstractNamedGameObject {
    bool setProperty(std::string_view key, const Value& value) override;

    /// Whether the player's level has reached `unlock_level`.
    bool isUnlocked(const Player& player) const;

    int coin_cost = 0;
    int oil_cost = 0;
    /// The price in money.
    int cash_cost = 0;
    /// The price in gems. On a row that sells coin or oil, the share of the cap that it sells.
    double point_cost = 0;
    int unlock_level = 0;
    int display_order = 0;
    int second_to_output = 0;
};

/// A row of the shop. Its `type` is its category, and its `unlock_level` a town-hall level.
struct ShopItem : AbstractStaticGameObject {
    static constexpr char TREASURE[] = "Treasure";
    static constexpr char RESOURCES[] = "Resources";
    static constexpr char DECORATIONS[] = "Decorations";
    static constexpr char ARMY[] = "Army";
    static constexpr char DEFENCE[] = "Defence";
    static constexpr char SHIELD[] = "Shield";

    bool setProperty(std::string_view key, const Value& value) override;

    /// The deltas that buying it costs the active player. A hut being bought is already counted
    /// among the player's huts.
    ResourceChange price() const;

    /// Takes the price from the active player, or takes nothing and returns false. Shows no dialog.
    bool doBuy() const;

    /// A mark that lasts for the run, whatever `unlock_level` says.
    bool isUnlock() const { return _isUnlock; }
    void unLockItem() const { _isUnlock = true; }

    /// What it sells: the id of a building or of an `Item`.
    std::string itemid;
    /// The gems in a pack.
    int amount = 0;
    /// On a category's first row, the category's place among the tabs.
    int in_store = 0;
    /// The row's place within its category.
    int sell_index = 0;
    std::string max_amount;

private:
    mutable bool _isUnlock = false;
};

/// Something that a shop row or a loot drop hands over: its `type` is "coin", "oil", "points" or
/// one of the constants.
struct Item : AbstractStaticGameObject, LimitedOffer {
    static constexpr char EQUIPMENT_TYPE[] = "equipment";
    static constexpr char VEHICLE_TYPE[] = "car";
    static constexpr char WEAPON_TYPE[] = "weapon";
    static constexpr char ARMOR_TYPE[] = "armor";
    static constexpr char FICTIONAL_TYPE[] = "fictional";
    static constexpr char ACCOUNT_TYPE[] = "Account";
    static constexpr char PACKAGE_TYPE[] = "Package";

    bool setProperty(std::string_view key, const Value& value) override;

    bool isVehicle() const { return type == VEHICLE_TYPE; }
    bool isWeapon() const { return type == WEAPON_TYPE; }
    bool isArmor() const { return type == ARMOR_TYPE; }
    bool isFictional() const { return type == FICTIONAL_TYPE; }
    const std::string& toString() const { return name; }
    std::string getShopImage() const;
    std::string getLootImage() const;

    /// Items are used up as they are handed over, so a player holds none and has no limit.
    static constexpr int getQuantityForPlayer(const Player& /*player*/) { return 0; }
    static constexpr bool canPlayerBuyMore(const Player& /*player*/, int /*count*/ = 1) {
        return true;
    }

    std::string base_cache_key;
    /// Gems for one unit.
    double ratio_cash = 0;
    bool inStore = false;
    bool isConsumable = false;
    bool isLoot = false;
    bool isStreamable = false;
    int effectiveLevel = 0;
    int attack = 0;
    int defense = 0;
    int sell_coin = 0;
    double number = 0;
    std::string data_type;
};

/// What a map object can be set to produce.
struct Product : AbstractStaticGameObject {
    static constexpr char COIN_TYPE[] = "coin";
    static constexpr char PET_TYPE[] = "pet";
    static constexpr char WOOD_TYPE[] = "wood";
    static constexpr char oil_TYPE[] = "oil";
    static constexpr char GEM0_TYPE[] = "gem0";

    bool setProperty(std::string_view key, const Value& value) override;

    /// The item id of the map object that produces it.
    std::string map_itemid;
    int output_item1_id = 0;
    int output_item1_qty = 0;
    int output_item2_id = 0;
    int output_item2_qty = 0;
    int output_qty_wither = 0;
    int output_exp = 0;
    int output_coin = 0;
    int output_energy = 0;
    int output_wood = 0;
    int output_gem = 0;
    int unlock_battleid = 0;
    int unlock_cash_cost = 0;
    int unlock_population = 0;
    int building_level = 0;
    int power_cost = 0;
};

} // namespace tavrenn
