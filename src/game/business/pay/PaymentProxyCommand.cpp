/*
 * Takes a gem purchase from the store to the player's account and tells listeners of its progress
 * through events. `begin` opens the store; a successful outcome leads to a check with the server,
 * and only the reply to that check credits gems. Failure at either stage ends in the same event.
 */
#include "game/business/pay/PaymentProxyCommand.h"

#include "game/business/user/LogCommands.h"
#include "game/model/GameObjectManager.h"
#include "platform/display/Stage.h"
#include "platform/value/Convert.h"
#include "services/extensions/Platform.h"

#include <fmt/core.h>

namespace tavrenn {

void PaymentProxyCommand::doPayment(const PayInfo& pack) {
    instance().begin(pack);
}

std::vector<PayInfo> PaymentProxyCommand::getPayInfo() {
    std::vector<PayInfo> packs;
    for (const auto& [id, pack] : GameObjectManager::getInstance().getPayInfoAll()) {
        packs.push_back(pack);
    }
    return packs;
}

void PaymentProxyCommand::begin(const PayInfo& pack) {
    const std::string report =
        fmt::format("{0}::{1}::{1}::{2}", pack.id, toText(pack.cashnum), toText(pack.redgemnum));
    // The report is captured by value because the outcome arrives after `begin` has returned. A
    // pack with id 7, price 5 and 50 gems gives "7::5::5::50".
    const auto onOutcome = [this, report](const PurchaseResult& outcome) {
        onStoreOutcome(outcome, report);
    };
    Platform::buy(pack.cashnum, toInt(pack.redgemnum), weakCall(this, onOutcome));
    dispatchEvent(PaymentEvent::STAR_PAYMENT);
    Stage::instance().addEventListener(Stage::ACTIVATE, this, &PaymentProxyCommand::onActivate);
}

void PaymentProxyCommand::onActivate() {
    // Listens for one activation only, or every later return to the app would announce a finished
    // payment. This event doesn't depend on the store's outcome and credits nothing.
    Stage::instance().removeEventListener(Stage::ACTIVATE, this, &PaymentProxyCommand::onActivate);
    dispatchEvent(PaymentEvent::FINISHED_PAYMENT);
}

void PaymentProxyCommand::onStoreOutcome(const PurchaseResult& outcome, const std::string& report) {
    if (outcome.result) {
        dispatchEvent(PaymentEvent::CHECKING_PAYMENT);
        make<CheckPayPlix>(outcome.data, weakCall(this, &PaymentProxyCommand::onChecked))
            ->execute();
        make<ServerLog>("payPlix-ok", report)->execute();
    } else {
        make<ServerLog>("payPlix-failed", report)->execute();
        dispatchEvent(PaymentEvent::FAILED_PAYMENT);
    }
}

void PaymentProxyCommand::onChecked(const Value& data) {
    GameObjectManager& objects = GameObjectManager::getInstance();
    const Ref<Player> player = objects.activePlayer();
    // A missing player counts as a failure too, since there is no one to credit.
    if (!player || data["status"].toNumber() != 1) {
        dispatchEvent(PaymentEvent::FAILED_PAYMENT);
        return;
    }
    // The number of gems comes from the server's reply, not from the pack that was chosen.
    const int gems = data["points"].toInt();
    objects.changeResources({{Resource::Points, gems}});
    // Added as doubles, so that the sum can't overflow an int before `toInt` converts it.
    player->setPayNum(toInt(static_cast<double>(player->payNum()) + gems));
    dispatchEvent(PaymentEvent::FINISHED_PAYMENT);
}

CheckPayPlix::CheckPayPlix(const std::string& token, ReplyCallback completion)
    : AbstractSynchronousAmfCommand("NorvPay",
                                    Value::object({{"Act", "checkpaysuccess"}, {"token", token}})),
      _completion(std::move(completion)) {}

} // namespace tavrenn
