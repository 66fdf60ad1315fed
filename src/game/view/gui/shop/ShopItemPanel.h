#pragma once

#include "game/view/components/list/TouchListPanelItem.h"
#include "game/view/gui/shop/ShopOffer.h"

namespace tavrenn {

struct AbstractStaticMapObject;

/// A card of the shop, named after its row. A category's card opens the category. An item's card
/// buys the item or says why it cannot, and its icon "info" turns it over to the description.
class ShopItemPanel : public TouchListCell<const ShopItem*> {
public:
    static constexpr double WIDTH = 316;
    static constexpr double HEIGHT = 420;
    static constexpr double TYPE_WIDTH = 360;
    static constexpr double TYPE_HEIGHT = 270;

    ShopItemPanel(ScrollTouchList& list, bool isCategory, double scale)
        : TouchListCell(list), _isCategory(isCategory), _scale(scale) {}

    /// As it stood when the card was laid out.
    const ShopOffer& offer() const { return _offer; }
    bool isShowingFront() const { return _front->visible(); }

    void dispose() override;

protected:
    void init() override;
    void layOut() override;
    void onTouchDown(MouseEvent& event) override;
    void onTouchUp(MouseEvent& event) override;

private:
    Rect area() const;
    Ref<Sprite> addFace();
    std::string itemName() const;
    const AbstractStaticMapObject* building() const;
    void drawCategory();
    void drawItem();
    void drawFacts();
    void drawBack();

    void flip();
    void swapFaces();
    void onClick();

    bool _isCategory;
    double _scale;
    ShopOffer _offer;
    /// Its origin is the middle of the card's top edge, so that it turns about its axis.
    Ref<Sprite> _faces;
    Ref<Sprite> _front;
    Ref<Sprite> _back;
};

} // namespace tavrenn
