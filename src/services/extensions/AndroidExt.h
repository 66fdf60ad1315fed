#pragma once

#include "platform/core/Scope.h"
#include "services/extensions/ExtensionWrapper.h"

namespace tavrenn {

/// News from the device's own store.
struct AppPurchaseEvent : Event {
    static constexpr EventType<AppPurchaseEvent> PRODUCTS_RECEIVED{"productsReceived"};
    static constexpr EventType<AppPurchaseEvent> UPDATED_TRANSACTIONS{"updatedTransactions"};
    static constexpr EventType<AppPurchaseEvent> REMOVED_TRANSACTIONS{"removedTransactions"};
    static constexpr EventType<AppPurchaseEvent> RESTORE_FAILED{"restoreFailed"};
    static constexpr EventType<AppPurchaseEvent> RESTORE_COMPLETE{"restoreComplete"};

    AppPurchaseEvent(EventName type, std::string prodid) : Event(type), prodid(std::move(prodid)) {}

    std::string prodid;
};

/// The device extension: who the user is, their language, and the device's own store.
class AndroidExt : public ExtensionWrapper {
public:
    static constexpr char EXTENSION_ID[] = "com.norv.extensions.android";

    explicit AndroidExt(SingleKey) : ExtensionWrapper(EXTENSION_ID) {}
    static AndroidExt& instance() { return single<AndroidExt>(); }

    std::string getUid() { return call("getUid").textOr(); }
    std::string getLanguage() { return call("getLanguage").textOr(); }
    /// Asks for a shortcut on the home screen.
    void creatShotIcon() { call("creatShotIcon"); }
    void pushNotification(std::string_view title, std::string_view text);
    void initGooglePayKey(std::string_view key) { call("initGooglePayKey", {Value(key)}); }
    /// The callback hears of the next status, after `UPDATED_TRANSACTIONS` has been sent.
    void pay(std::string_view productId, PurchaseCallback callBack);

private:
    void onStatus(const StatusEvent& status) override;

    PurchaseCallback _callBack;
};

} // namespace tavrenn
