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
    /// The same, without waiting for the replies that are on their way.
    void pickAtOnce(std::string_view category, std::string_view name);

    /// Coin, oil and gems.
    static std::vector<int> stock() { return {player().coin(), player().oil(), player().points()}; }
    void setStock(int coin, int oil, int gems);
    /// These fail unless stock, experience, buildings, jobs and troops, queued ones included, stay
    /// as they are.
    void expectReloadAgrees();
    void expectRestartAgrees();
};

} // namespace tavrenn::test
