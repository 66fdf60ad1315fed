#pragma once

#include "engine/iso/map/GridPoint.h"
#include "platform/core/Object.h"

#include <optional>
#include <string>

namespace tavrenn {

class IsoBuilding;
struct ShopItem;

/// Buys a shop row in the way of its kind: a gem pack through the store, coin, oil and shields
/// through the server, and a building by asking the player for its place.
void startPurchase(const ShopItem& item);

/// Puts a new, unpaid building on the map: on that cell, or else on free ground near the middle
/// of the screen. Its model joins the active player's. Null when the item is no building.
Ref<IsoBuilding> putNewBuilding(const std::string& itemid, std::optional<GridPoint> cell = {});

} // namespace tavrenn
