#pragma once

#include "game/view/gui/shop/ShopItemPanel.h"
#include "play/Play.h"

namespace tavrenn::test {

/// A player who knows the way through the shop.
class Shopping : public Launch {
public:
    void openCategory(std::string_view category);
    /// Drags the open list until the card is on screen.
    ShopItemPanel& card(std::string_view name);
    /// From the home screen to a tap on the card.
    void pick(std::string_view category, std::string_view name);

    void setStock(int coin, int oil, int gems);
    /// Fails unless a reload leaves the stock and every building as they are.
    void expectReloadAgrees();
};

} // namespace tavrenn::test
