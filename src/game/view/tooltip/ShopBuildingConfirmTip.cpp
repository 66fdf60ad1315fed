/*
 * Keeps a yes/no row above an unpaid building and carries the purchase from the choice of a cell
 * to payment. show() stores the target and starts follow(), which runs on each frame until hide().
 * A confirmed place goes through buy() and checkResource(): either the price is paid at once, or
 * gems are offered and buyWithGems() finishes later. Started from buy(), both ways end in
 * afterPurchase(), which closes the row or goes on with the next wall. The target is held weakly,
 * so steps that may run later look it up again.
 */
#include "game/view/tooltip/ShopBuildingConfirmTip.h"

#include "engine/iso/map/Tile.h"
#include "game/GameLayers.h"
#include "game/business/building/BuildingCommands.h"
#include "game/business/building/MoveCommands.h"
#include "game/control/CameraController.h"
#include "game/control/GameController.h"
#include "game/control/HomePlayerWorkerManager.h"
#include "game/control/PlacingBuildingController.h"
#include "game/control/PlayerBuildingManager.h"
#include "game/model/GameObjectManager.h"
#include "game/model/Player.h"
#include "game/model/PlayerBuilding.h"
#include "game/model/catalogue/ShopItem.h"
#include "game/view/components/Boxes.h"
#include "game/view/components/Layout.h"
#include "game/view/gui/GUI.h"
#include "game/view/gui/buttons/GuiButtons.h"
#include "game/view/gui/shop/Purchases.h"
#include "game/view/gui/shop/ShopOffer.h"
#include "game/view/gui/shop/Shortfall.h"
#include "game/view/iso/DisplayObjectMouseController.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/IsoBuilding.h"
#include "game/view/popup/PopupManager.h"
#include "platform/time/Loop.h"
#include "services/config/AppConfig.h"

#include <algorithm>

namespace tavrenn {
namespace {

PlacingBuildingController& placing() {
    return PlacingBuildingController::instance();
}

bool isWall(const IsoBuilding& building) {
    return building.model()->type() == BuildingType::Wall;
}

/// The cell on which a line of walls through `before` and `cell` goes on, or else another one next
/// to `cell`. Nothing when walls stand all round it.
std::optional<GridPoint> nextWallCell(GridPoint cell, std::optional<GridPoint> before) {
    GameMap& map = GameMap::instance();
    const Tile* tile = map.getTileAt(cell);
    const Tile* next =
        tile ? tile->getStretchNeighbour(before ? map.getTileAt(*before) : nullptr) : nullptr;
    return next ? std::optional(next->gridPoint()) : std::nullopt;
}

/// Ends the placement with the building on the ground where it shows.
void putDown(IsoBuilding& building) {
    // With the flag down, a later cancel() leaves the building alone instead of dropping one that
    // is being paid for.
    placing().setTryingPurchasePlacing(false);
    GameController::getInstance().startPurchaseObject(building);
}

void startConstruction(PlayerBuilding& model) {
    if (!hasNoBuildTime(model.type())) {
        model.startConstruction();
    }
}

/// A window ends the selection, and the player must see afterwards what is on offer.
void keepSelected(const Ref<IsoBuilding>& building) {
    DisplayObjectMouseController& input = DisplayObjectMouseController::getInstance();
    // The first test keeps the collision check from running on every frame; the second leaves the
    // selection alone while a window is up.
    if (input.lastSelectedIsoBuilding() != building && !PopupManager::instance().isActive()) {
        input.select(building);
        GameMap::instance().checkPlaceCollision(*building, building->shownCell());
    }
}

/// Takes an unpaid building off the map and out of the player's lists.
void drop(const Ref<IsoBuilding>& building) {
    const auto model = building->model();
    PlayerBuildingManager::instance().remove(*model);
    if (const auto& player = GameObjectManager::getInstance().activePlayer()) {
        player->flushBuilding(model->type());
    }
    // A dialog in between has ended the selection, and it is the selected building that goes.
    DisplayObjectMouseController::getInstance().setCurIsoBuilding(building);
    GameController::getInstance().cancelPurchaseObject();
    // A hut on offer counts as a builder.
    GUI::instance().updateWorkerInfo();
}

} // namespace

void ShopBuildingConfirmTip::init() {
    const auto button = [this](const std::string& name, void (ShopBuildingConfirmTip::*action)()) {
        // The name yields both keys: "yes" takes the text "gui_place_yes" and the picture
        // "yes_button".
        auto made = make<GuiBitmapButton>(AppConfig::text().getValue("gui_place_" + name),
                                          weakCall(this, action), guiPicture(name + "_button"));
        made->setName(name);
        return made;
    };
    _yesButton = button("yes", &ShopBuildingConfirmTip::onYes);
    add(row({_yesButton, button("no", &ShopBuildingConfirmTip::onNo)}));
}

void ShopBuildingConfirmTip::show(const Ref<IsoBuilding>& building, Callback yesAction,
                                  bool stopAfterYesAction) {
    _target = building;
    _yesAction = std::move(yesAction);
    _stopAfterYesAction = stopAfterYesAction;
    // Outside the map's layers the buttons keep their size at every zoom.
    GameLayers::instance().topContainer().addChild(refOf(this));
    // The listener is added before the first follow(), so that a hide() in there takes it off
    // again. Calling follow() at once puts the row in place without waiting for a frame.
    addFrameListener(this, &ShopBuildingConfirmTip::follow);
    follow();
}

void ShopBuildingConfirmTip::hide() {
    // Forgets the target, so a caller that still needs the building must fetch it first.
    // _lastWallCell stays, because the row is hidden between two walls of one chain.
    _target.reset();
    removeFromParent();
    removeFrameListener(this, &ShopBuildingConfirmTip::follow);
}

Ref<IsoBuilding> ShopBuildingConfirmTip::target() const {
    // Somebody else may still hold a building that is already disposed, so a successful lock is
    // not enough.
    const auto building = _target.lock();
    return building && !building->isDisposed() ? building : nullptr;
}

void ShopBuildingConfirmTip::follow() {
    const auto building = target();
    if (!building) {
        hide();
        return;
    }
    keepSelected(building);

    // The row is centred over the top of the building. With the top at (500, 300) and a row of 120
    // by 50 it goes to (440, 250). The clamps need a stage no smaller than the row.
    const Point top = building->container()->localToGlobal({0, -building->overlayHeight()});
    const Rect size = localBounds();
    // It never leaves the screen, so that a purchase can be ended from anywhere on the map.
    setPosition(std::clamp(top.x - size.width / 2, 0.0, GameLayers::stageWidth() - size.width),
                std::clamp(top.y - size.height, 0.0, GameLayers::stageHeight() - size.height));

    // A wall can be confirmed even on a blocked cell, because onYes() then moves it on instead of
    // buying it.
    const bool canConfirm = placing().isOkToPlace() || isWall(*building);
    if (_yesButton->enabled() != canConfirm) {
        _yesButton->setEnabled(canConfirm);
    }
}

void ShopBuildingConfirmTip::onYes() {
    // Works on a copy, so that the action may call show() and replace _yesAction while it runs.
    if (const Callback action = _yesAction) {
        action();
        if (_stopAfterYesAction) {
            return;
        }
    }
    // Looked up only now, since the action may have hidden the row or disposed of the building.
    const auto building = target();
    if (!building) {
        return;
    }
    if (placing().isOkToPlace()) {
        buy(*building);
    } else if (isWall(*building)) {
        stepAside(*building);
    }
}

void ShopBuildingConfirmTip::buy(IsoBuilding& building) {
    // Walls need no builder, so the search for one is skipped for them. The continuation given to
    // checkResource() serves the gem route only; when the price can be paid directly,
    // afterPurchase() is called below. Either way it runs once.
    const Callback abandon = weakCall(this, &ShopBuildingConfirmTip::onNo);
    const bool hasBuilder =
        isWall(building) ||
        HomePlayerWorkerManager::instance().hasFreeWorkerBuilding(abandon, true, abandon);
    if (hasBuilder && checkResource(weakCall(this, &ShopBuildingConfirmTip::afterPurchase))) {
        // Putting the building down comes first, because the purchase passes on gridPoint() and
        // not the cell shown during placement.
        putDown(building);
        purchasePlayerBuilding(building);
        afterPurchase();
    }
}

bool ShopBuildingConfirmTip::checkResource(Callback continuation) {
    const auto building = target();
    const ShopItem* item = building ? building->model()->shopItem() : nullptr;
    if (!item) {
        return false;
    }
    const GameObjectManager& objects = GameObjectManager::getInstance();
    const ResourceChange cost = item->price();
    // A price in gems gets no offer to fill the gap with gems, so its result is returned as it is.
    const bool isPricedInGems = item->point_cost > 0;
    const bool canPay = objects.checkUserStatus(cost, isPricedInGems);
    if (canPay || isPricedInGems) {
        return canPay;
    }
    // The answer is false even when the player accepts, because buyWithGems() then completes the
    // purchase and the caller must not buy a second time.
    const auto onPaid = weakCall(this, [this, continuation] { buyWithGems(continuation); });
    if (!offerGemsForShortfall(cost, onPaid)) {
        // Called for the message, not the result. Costs are negative changes: a gap worth 30 gems
        // is checked as -30 points. After that the purchase is abandoned.
        objects.checkUserStatus({{Resource::Points, -gemsForShortfall(cost)}});
        onNo();
    }
    return false;
}

void ShopBuildingConfirmTip::purchasePlayerBuilding(IsoBuilding& building) {
    const Ref<PlayerBuilding>& model = building.model();
    const ShopItem* item = model->shopItem();
    const bool hasBuilder = isWall(building) || HomePlayerWorkerManager::hasBuilderToSpare();
    // The order matters: doBuy() takes the price, so it is reached only with a shop item and,
    // except for walls, a builder to spare.
    if (!item || !hasBuilder || !item->doBuy()) {
        return;
    }
    if (item->type == ShopItem::ARMY || item->type == ShopItem::DEFENCE ||
        item->type == ShopItem::RESOURCES) {
        MoveCommand::showEffectPlaing();
    }
    startConstruction(*model);
    make<BuyBuildingCommand>(item->id, model, building.gridPoint())->execute();
}

void ShopBuildingConfirmTip::buyWithGems(const Callback& continuation) {
    // The building may have gone while the offer was open; then nothing is bought and the
    // continuation is not run.
    const auto building = target();
    if (!building) {
        return;
    }
    const Ref<PlayerBuilding>& model = building->model();
    putDown(*building);
    startConstruction(*model);
    // The item is used unchecked here, because checkResource() makes the offer only for a target
    // that has one. This route does not go through doBuy().
    make<StartConstructRegardlessLackResources>(model->shopItem()->id, model, building->gridPoint())
        ->execute();
    complete(continuation);
}

void ShopBuildingConfirmTip::afterPurchase() {
    if (const auto building = target(); building && isWall(*building)) {
        continueBuyWall();
    } else {
        hide();
        CameraController::instance().cancelDrag();
    }
}

void ShopBuildingConfirmTip::continueBuyWall() {
    // Taken before hide(), which forgets the target.
    const auto bought = target();
    hide();
    if (!bought) {
        return;
    }
    const std::string& itemid = bought->model()->itemid();
    if (countOwned(itemid) >= maximumOwnable(itemid)) {
        return;
    }
    DisplayObjectMouseController::getInstance().clearLastSelectedME();
    const GridPoint cell = bought->gridPoint();
    // Hands over the previous wall's cell and stores this one in its place. After walls at (4,5)
    // and (5,5), the search runs from (5,5) with (4,5) as the direction, and (5,5) is kept for the
    // next round. The first wall of all has no direction yet.
    const auto next = nextWallCell(cell, std::exchange(_lastWallCell, cell));
    if (const auto wall = next ? putNewBuilding(itemid, next) : nullptr) {
        GameController::getInstance().tryPurchaseObjectPlacing(*wall);
    }
}

void ShopBuildingConfirmTip::stepAside(IsoBuilding& wall) {
    const GridPoint taken = wall.shownCell();
    // The cell is given as its own predecessor, so the chain's earlier direction plays no part.
    // With no neighbour to go to, the wall stays and the row remains open.
    const auto next = nextWallCell(taken, taken);
    if (!next) {
        return;
    }
    // The occupied cell counts as the previous wall, so that a line joined to an existing wall
    // goes on in the direction of this step.
    _lastWallCell = taken;
    wall.setGridPoint(*next);
    placing().setMoving(false);
    GameController::getInstance().tryPurchaseObjectPlacing(wall);
}

void ShopBuildingConfirmTip::cancel() {
    if (placing().isTryingPurchasePlacing()) {
        onNo();
    }
}

void ShopBuildingConfirmTip::onNo() {
    // Lowered before the drop, so that a cancel() arriving meanwhile does not come back in here.
    // The row is hidden even if the building has already gone.
    placing().setTryingPurchasePlacing(false);
    if (const auto building = target()) {
        drop(building);
    }
    hide();
    CameraController::instance().cancelDrag();
}

bool ShopBuildingConfirmTip::checkShopItem(const ShopItem& item) {
    // Costs turn into negative changes: 200 oil and 5 cash are checked as -200 oil and -5 points.
    return GameObjectManager::getInstance().checkUserStatus(
        {{Resource::Oil, -item.oil_cost}, {Resource::Points, -item.cash_cost}});
}

} // namespace tavrenn
