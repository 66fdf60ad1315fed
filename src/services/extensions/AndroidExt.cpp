/*
 * Forwards calls to the device extension by name; a purchase is answered later through `onStatus`,
 * which tells listeners first and then the waiting callback.
 */
#include "services/extensions/AndroidExt.h"

namespace tavrenn {

void AndroidExt::pushNotification(std::string_view title, std::string_view text) {
    call("pushNotification", {title, text});
}

void AndroidExt::pay(std::string_view productId, PurchaseCallback callBack) {
    _callBack = std::move(callBack);
    call("pay", {Value(productId)});
}

void AndroidExt::onStatus(const StatusEvent& status) {
    dispatchEvent(AppPurchaseEvent(AppPurchaseEvent::UPDATED_TRANSACTIONS, status.level));
    // Emptied before the call, so a callback that starts another payment keeps its new one.
    if (const auto callBack = std::exchange(_callBack, nullptr)) {
        callBack({status.code == "ok", status.level});
    }
}

} // namespace tavrenn
