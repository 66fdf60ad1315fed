/*
 * Settles with gems a cost that the player cannot meet. offerGemsForShortfall puts the price in a
 * dialog, whose OK masks the screen and polls until the command queue is idle; only then does pay
 * settle the cost and call onPaid. The shortfall is worked out afresh at each stage, so what is
 * charged is the price at the moment of payment, which may differ from the one in the dialog.
 */
#include "game/view/gui/shop/Shortfall.h"

#include "game/Game.h"
#include "game/business/CommandController.h"
#include "game/model/GameObjectManager.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/popup/ConfirmPopup.h"
#include "platform/time/Loop.h"
#include "services/config/AppConfig.h"

namespace tavrenn {
namespace {

/// Takes what the player has of the cost, and gems for the rest.
void pay(const ResourceChange& cost, const Callback& onPaid) {
    GameObjectManager& objects = GameObjectManager::getInstance();
    if (const auto lack = objects.getNeedBuys(cost)) {
        const ResourceChange gems{{Resource::Points, -gemsForShortfall(cost)}};
        // The balance may have changed since the dialog, so gems that are short by now end the
        // purchase with nothing taken and onPaid not called.
        if (!objects.checkUserStatus(gems)) {
            return;
        }
        objects.changeResources(gems);
        // Gems buy only the missing part: for a cost of 500 with 300 in stock they cover 200, and
        // the 300 go as well, which leaves 0.
        objects.updatePlayerMulit({{lack->prop, 0}});
    } else {
        objects.changeResources(cost);
    }
    onPaid();
}

void payWhenIdle(const ResourceChange& cost, const Callback& onPaid, const Weak<Player>& payer) {
    // Another player may have become active since OK, and must not be charged for this cost.
    if (payer.lock() != GameObjectManager::getInstance().activePlayer()) {
        return;
    }
    if (CommandController::instance().isIdle()) {
        Game::hideMask();
        pay(cost, onPaid);
    } else {
        // The lambda copies its captures, as the references it is given will be gone by the next
        // round.
        Loop::instance().schedule(Loop::FRAME_TIME, [=] { payWhenIdle(cost, onPaid, payer); });
    }
}

/// The server counts a refund that is still on its way to us, and would find another shortfall.
void payOnceAnswered(const ResourceChange& cost, const Callback& onPaid) {
    Game::showMask();
    payWhenIdle(cost, onPaid, GameObjectManager::getInstance().activePlayer());
}

} // namespace

int gemsForShortfall(const ResourceChange& cost) {
    const auto lack = GameObjectManager::getInstance().getNeedBuys(cost);
    return lack ? rules::gemsForResource(lack->num, lack->prop) : 0;
}

bool offerGemsForShortfall(const ResourceChange& cost, Callback onPaid) {
    const GameObjectManager& objects = GameObjectManager::getInstance();
    const int gems = gemsForShortfall(cost);
    // Past this test a lack is certain to exist, which the dereference below needs.
    if (gems == 0 || !objects.checkUserStatus({{Resource::Points, -gems}}, false)) {
        return false;
    }
    const auto [resource, missing] = *objects.getNeedBuys(cost);
    const Config& texts = AppConfig::text();
    const std::string name(rules::resourceName(resource));
    showLackConfirmDlg(
        texts.getText("not_enough_" + name),
        texts.getText("start_upgrade_regardless_lack_tip", gems, missing) + texts.getText(name),
        resource, [cost, onPaid = std::move(onPaid)] { payOnceAnswered(cost, onPaid); });
    return true;
}

void showLackConfirmDlg(std::string title, std::string message, Resource resource,
                        Callback action) {
    ConfirmPopup::showImmediately({
        .title = std::move(title),
        .message = std::move(message),
        .icon = IconFactory::instance().getResourceIconByType(rules::resourceName(resource)),
        .width = 500,
        .height = 250,
        .onOk = std::move(action),
        .okText = AppConfig::text().getText("ok"),
    });
}

} // namespace tavrenn
