#pragma once

#include "game/model/ResourceChange.h"

#include <optional>
#include <string>

namespace tavrenn {

struct ShopItem;

/// What a shop row means for the active player at this moment.
struct ShopOffer {
    static ShopOffer of(const ShopItem& item);

    bool isLocked() const { return !refusal.empty() || isVoid; }

    /// "oil", "coin", "points" or "cash".
    std::string_view currency;
    int price = 0;
    /// What a "Treasure" row hands over.
    std::optional<ResourceAmount> given;

    /// How many stand already, and how many the town hall allows; a maximum of 0 is no limit.
    int count = 0;
    int maximum = 0;

    bool needsHigherHall = false;
    /// The storages have no room for what it gives. Its card ignores taps.
    bool isVoid = false;
    /// Why it cannot be bought, in the player's words; empty when it can.
    std::string refusal;
};

/// How many buildings of an item id the town hall allows; 0 when it does not list them.
int maximumOwnable(const std::string& itemid);
/// How many the active player has paid for. Traps count together, whatever their kind.
int countOwned(const std::string& itemid);

} // namespace tavrenn
