#pragma once

#include <string>

namespace tavrenn {

struct Item;

/// One drop of loot: a quantity of a catalogue item, or of a collection item.
struct LootItem {
    static constexpr char DIAMOND_TYPE[] = "diamond";
    static constexpr char ORE[] = "ore";
    static constexpr char RUBY_TYPE[] = "ruby";
    static constexpr char COIN_TYPE[] = "coin";
    static constexpr char oil_TYPE[] = "oil";
    static constexpr char WOOD_TYPE[] = "wood";
    static constexpr char EXP_TYPE[] = "exp";
    static constexpr char POWER_TYPE[] = "power";
    static constexpr char ENERGY_TYPE[] = "energy";
    static constexpr char AGATE_TYPE[] = "agate";
    static constexpr char CRYSTAL_TYPE[] = "crystal";
    static constexpr char TOPAZ_TYPE[] = "topaz";
    static constexpr char SOCIALXPGOOD_TYPE[] = "socialxpgood";
    static constexpr char SOCIALXPBAD_TYPE[] = "socialxpbad";
    static constexpr char GEM_TYPE[] = "gem0";
    static constexpr char ITEM_TYPE[] = "ITEM_TYPE";
    static constexpr char COLLECTION_TYPE[] = "COLLECTION_TYPE";

    /// Null when the catalogue lacks it.
    const Item* item() const;
    bool isCollection() const { return !collectionItemId.empty(); }
    /// `COLLECTION_TYPE`, or else the item's type; empty without an item.
    std::string type() const;
    /// The item's name, or else the type.
    std::string toString() const;

    int quantity = 0;
    std::string itemId;
    std::string collectionItemId;
};

} // namespace tavrenn
