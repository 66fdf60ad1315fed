/*
 * Turns the payment service's anonymous statuses into answers for individual purchases. `buy`
 * queues its callback and then begins the payment; each status goes to the head of the queue,
 * which moves on only at a final one.
 */
#include "services/extensions/Platform.h"

#include "platform/time/Loop.h"
#include "platform/value/Convert.h"
#include "services/extensions/AndroidExt.h"
#include "services/extensions/ExtensionSettings.h"
#include "services/extensions/NorvPayNativeExtension.h"
#include "services/proxy/GameSession.h"

#include <deque>

namespace tavrenn::Platform {
namespace {

using Pay = NorvPayNativeExtension;

/// The purchases that wait for their outcome, oldest first. A status names no purchase, so it is
/// the oldest one's.
class PendingPurchases : public Object {
public:
    void add(PurchaseCallback callback) {
        _callbacks.push_back(std::move(callback));
        if (!Pay::manager().hasContext()) {
            // Without the service no status would ever come, so a failure is made up, on a later
            // turn to keep the answer outside `buy`.
            setTimeout(0, this, [this] { onStatus({Pay::PayFailed, ""}); });
        }
    }

private:
    void init() override {
        Pay::manager().addEventListener(StatusEvent::STATUS, this, &PendingPurchases::onStatus);
    }

    void onStatus(const StatusEvent& status) {
        if (_callbacks.empty()) {
            return;
        }
        const PurchaseCallback callback = _callbacks.front();
        // Any code but these two ends the purchase, unknown ones included.
        const bool isFinal = status.code != Pay::PayPending && status.code != Pay::PayInit;
        if (isFinal) {
            _callbacks.pop_front();
        }
        // An empty callback is still queued, so that later statuses stay matched to their
        // purchases.
        if (callback) {
            callback({status.code == Pay::PaySuccess, status.level, isFinal});
        }
    }

    std::deque<PurchaseCallback> _callbacks;
};

} // namespace

void initPlatform() {
    Pay::manager().initNorvPay(ExtensionSettings::instance().payAppId);
}

void creatShotIcon() {
    AndroidExt::instance().creatShotIcon();
}

void buy(double grossPrice, int gems, PurchaseCallback callback) {
    single<PendingPurchases>().add(std::move(callback));
    const std::string amount = std::to_string(gems);
    // For 60 gems the product is "coin_id_60" and the description "60 宝石".
    Pay::manager().beginPay(GameSession::activeSession().gameuid, gems, amount + " 宝石",
                            toText(grossPrice), "CNY", "coin_id_" + amount);
}

} // namespace tavrenn::Platform
