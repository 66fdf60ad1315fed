#pragma once

#include "platform/core/Scope.h"

#include <string_view>

namespace tavrenn {

/// Opens the windows that the home screen's buttons lead to.
class GuiController {
public:
    explicit GuiController(SingleKey) {}
    static GuiController& getInstance() { return single<GuiController>(); }

    void openSettingPopup() const;
    void openAchievePopup() const;
    void openBattlePopup() const;

    /// On the page of categories.
    void openShopPopup() const;
    /// On one category's items, such as `ShopItem::TREASURE`.
    void openShopCategory(std::string_view type) const;

    /// Opens the social platform's payment page.
    void showAddGoldTab() const;
    /// Rebuilds the map for the active player.
    void loadHome() const;
};

} // namespace tavrenn
