#pragma once

#include "game/view/popup/GenericPopup.h"
#include "platform/core/Scope.h"

#include <vector>

namespace tavrenn {

class CoinUserGraphicBar;
class MoneyUserGraphicBar;
class OilUserGraphicBar;
class ScrollTouchList;
struct ShopItem;

/// The full-screen shop: two rows of categories, or one category's items in a row that is dragged
/// sideways, over the player's oil, coin and gems. `GuiController` opens it.
class ShopPopup : public GenericPopup {
public:
    enum class Edge { Left, Right };

    explicit ShopPopup(SingleKey);
    static ShopPopup& instance() { return single<ShopPopup>(); }

    /// Shows the categories. So does the button "back".
    void back();
    void showListByType(std::string_view type);

    /// Scrolls to that end once the cards that were just asked for are laid out.
    void alignEdge(Edge edge = Edge::Left) { _edge = edge; }

    void close();

    /// The cards, which are `ShopItemPanel`s.
    ScrollTouchList& list() const { return *_list; }

protected:
    void init() override;
    void clickToClose() override;

private:
    void showCards(std::vector<const ShopItem*> rows, bool areCategories);
    void onLaidOut();
    void onPlayerUpdate();

    Ref<ScrollTouchList> _list;
    Ref<BasicBitmapButton> _backButton;
    Ref<OilUserGraphicBar> _oilBar;
    Ref<CoinUserGraphicBar> _coinBar;
    Ref<MoneyUserGraphicBar> _moneyBar;
    Edge _edge = Edge::Left;
};

} // namespace tavrenn
