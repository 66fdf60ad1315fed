#pragma once

#include "platform/core/Scope.h"
#include "services/extensions/ExtensionWrapper.h"

namespace tavrenn {

/// The payment service. It passes on the service's `StatusEvent`s, whose code is one of the
/// constants here; the level of `PaySuccess` is the token that the server checks.
class NorvPayNativeExtension : public ExtensionWrapper {
public:
    static constexpr char EXTENSION_ID[] = "com.norv.pay";

    static constexpr char PaySuccess[] = "PaySuccess";
    static constexpr char PayFailed[] = "PayFailed";
    static constexpr char PayCancelled[] = "PayCancelled";
    static constexpr char PayPending[] = "PayPending";
    static constexpr char PayInit[] = "PayInit";

    explicit NorvPayNativeExtension(SingleKey) : ExtensionWrapper(EXTENSION_ID) {}
    static NorvPayNativeExtension& manager() { return single<NorvPayNativeExtension>(); }

    void initNorvPay(std::string_view appId) { call("initNorvPay", {Value(appId)}); }
    void setUserId(std::string_view userId) { call("setUserId", {Value(userId)}); }
    void beginPay(std::string_view userId, int vamount, std::string_view description,
                  std::string_view gross, std::string_view currency, std::string_view productId);

    /// Passes on those members of `parameters` that are texts and not empty, and says how it went.
    std::string initMM(std::string_view appId, std::string_view appKey, const Value& parameters);

private:
    void onStatus(const StatusEvent& status) override { forwardEvent(status); }
};

} // namespace tavrenn
