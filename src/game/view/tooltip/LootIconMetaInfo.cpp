/*
 * Finds a loot type in a fixed table and takes from its row the label, the text colour and the HUD
 * bar to fly to. All of it is settled in the constructor; `dispose` lets go of the label and the
 * bar but leaves the colour.
 */
#include "game/view/tooltip/LootIconMetaInfo.h"

#include "game/model/loot/LootItem.h"
#include "game/util/CCColors.h"
#include "game/view/gui/GUI.h"
#include "game/view/gui/bars/UserBars.h"
#include "services/config/AppConfig.h"
#include "services/utils/GameLog.h"

#include <algorithm>

namespace tavrenn {
namespace {

// Stands for a bar without touching the HUD, so that the table can be constant; `barOf` finds the
// object when a drop needs it.
enum class Bar { None, Coin, Oil, Level };

// One row of the table, found by `type`.
struct Look {
    std::string_view type;
    /// Empty for a type without a fixed label.
    std::string_view textKey;
    Rgb color;
    Bar bar;
};

constexpr Look LOOKS[] = {
    {LootItem::RUBY_TYPE, "ruby", CCColors::ENERGY_YELLOW, Bar::None},
    {LootItem::COIN_TYPE, "coin", CCColors::MONEY_LIGHT_GREEN, Bar::Coin},
    {LootItem::DIAMOND_TYPE, "diamond", CCColors::DIAMONDS_LIGHT_BLUE, Bar::Coin},
    {LootItem::TOPAZ_TYPE, "topaz", CCColors::DIAMONDS_LIGHT_BLUE, Bar::Coin},
    {LootItem::CRYSTAL_TYPE, "crystal", CCColors::DIAMONDS_LIGHT_BLUE, Bar::Coin},
    {LootItem::AGATE_TYPE, "agate", CCColors::DIAMONDS_LIGHT_BLUE, Bar::Coin},
    {LootItem::EXP_TYPE, "exp", CCColors::GREY, Bar::Level},
    {LootItem::ENERGY_TYPE, "energy", CCColors::GREY, Bar::Level},
    {LootItem::POWER_TYPE, "energy", CCColors::GREY, Bar::Level},
    {LootItem::oil_TYPE, "oil", CCColors::GREY, Bar::Oil},
    {LootItem::WOOD_TYPE, "wood", CCColors::GREY, Bar::None},
    {LootItem::SOCIALXPGOOD_TYPE, "socialxpgood", CCColors::GREY, Bar::Level},
    {LootItem::SOCIALXPBAD_TYPE, "socialxpbad", CCColors::GREY, Bar::Level},
    {LootItem::GEM_TYPE, "", CCColors::GREY, Bar::None},
    {LootItem::ITEM_TYPE, "", CCColors::WHITE, Bar::None},
    {LootItem::COLLECTION_TYPE, "", CCColors::WHITE, Bar::None},
};

// The bar stays the HUD's own, and the constructor keeps only a weak reference to it. Null means
// that the loot has nowhere to fly.
DisplayObject* barOf(Bar bar) {
    switch (bar) {
    case Bar::Coin:
        return &GUI::instance().coinBar();
    case Bar::Oil:
        return &GUI::instance().oilBar();
    case Bar::Level:
        return &GUI::instance().levelBar();
    case Bar::None:
        break;
    }
    return nullptr;
}

} // namespace

LootIconMetaInfo::LootIconMetaInfo(const LootItem& loot) : _itemTextColor(CCColors::GREY) {
    const std::string type = loot.type();
    const Look* look = std::ranges::find(LOOKS, type, &Look::type);
    if (look == std::end(LOOKS)) {
        // An unknown type is no error: it keeps the grey colour and has neither label nor target.
        GameLog::print("Unrecognized loot item type = ", type);
        return;
    }
    _itemTextColor = look->color;
    _flyToTarget = weakOf(barOf(look->bar));
    if (type == LootItem::ITEM_TYPE) {
        // If `toString` gives "Hammer", one is labelled "Hammer" and three "Hammers"; a quantity
        // of 0 takes the "s" too.
        _itemTextStr = loot.toString() + (loot.quantity == 1 ? "" : "s");
    } else if (!look->textKey.empty()) {
        _itemTextStr = AppConfig::text().getValue(look->textKey);
    }
}

void LootIconMetaInfo::dispose() {
    _itemTextStr.reset();
    _flyToTarget.reset();
}

} // namespace tavrenn
