/*
 * Describes a drop by looking up its catalogue item at each call. The collection test comes first
 * in `type`, so a drop with both ids reports `COLLECTION_TYPE`, though its text is still the
 * item's name.
 */
#include "game/model/loot/LootItem.h"

#include "game/model/GameObjectManager.h"
#include "game/model/catalogue/ShopItem.h"

namespace tavrenn {

const Item* LootItem::item() const {
    return GameObjectManager::getInstance().getItemById(itemId);
}

std::string LootItem::type() const {
    if (isCollection()) {
        return COLLECTION_TYPE;
    }
    const Item* row = item();
    return row ? row->type : "";
}

std::string LootItem::toString() const {
    const Item* row = item();
    return row ? row->toString() : type();
}

} // namespace tavrenn
