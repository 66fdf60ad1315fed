#pragma once

#include "engine/iso/map/GridPoint.h"
#include "platform/core/Callback.h"
#include "platform/core/Scope.h"
#include "platform/display/Sprite.h"

#include <optional>

namespace tavrenn {

class BasicBitmapButton;
class IsoBuilding;
struct ShopItem;

/// The buttons "yes" and "no" that float over a new building while the player chooses its place.
/// Yes buys it and no drops it. A bought wall is followed by the next one along the line, until
/// the town hall allows no more.
class ShopBuildingConfirmTip : public Sprite {
public:
    explicit ShopBuildingConfirmTip(SingleKey) {}
    static ShopBuildingConfirmTip& instance() { return single<ShopBuildingConfirmTip>(); }

    /// Yes first calls `yesAction`, if there is one, and with `stopAfterYesAction` does no more.
    void show(const Ref<IsoBuilding>& building, Callback yesAction = {},
              bool stopAfterYesAction = false);
    void hide();
    bool isShowing() const { return parent() != nullptr; }

    /// Abandons the purchase that is being placed, if there is one.
    void cancel();
    void onNo();

    /// Whether the target's price can be paid now. If not, the player is told, or is offered to
    /// pay the rest in gems; the continuation follows a purchase made that way.
    bool checkResource(Callback continuation = {});
    /// Takes the price, starts the construction and tells the server.
    void purchasePlayerBuilding(IsoBuilding& building);
    void continueBuyWall();

    /// Whether the row's oil, and its cash counted as gems, can be paid. If not, says so.
    static bool checkShopItem(const ShopItem& item);

protected:
    void init() override;

private:
    /// Null once its map has been cleared.
    Ref<IsoBuilding> target() const;
    void follow();
    void onYes();
    void buy(IsoBuilding& building);
    void buyWithGems(const Callback& continuation);
    void afterPurchase();
    void stepAside(IsoBuilding& wall);

    Weak<IsoBuilding> _target;
    Callback _yesAction;
    bool _stopAfterYesAction = false;
    /// Where the chain's previous wall stands, which gives the line its direction.
    std::optional<GridPoint> _lastWallCell;
    Ref<BasicBitmapButton> _yesButton;
};

} // namespace tavrenn
