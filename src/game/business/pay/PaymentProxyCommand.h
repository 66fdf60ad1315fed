#pragma once

#include "game/business/AbstractAmfCommand.h"
#include "game/model/catalogue/Rows.h"
#include "platform/core/Scope.h"
#include "platform/events/EventDispatcher.h"

namespace tavrenn {

struct PurchaseResult;

/// How a purchase of gems stands. Dispatched by `PaymentProxyCommand::instance()`.
struct PaymentEvent {
    /// The store's payment has begun.
    static constexpr EventType<> STAR_PAYMENT{"PaymentEvent.STAR_PAYMENT"};
    /// The store reports success, and the server is checking.
    static constexpr EventType<> CHECKING_PAYMENT{"PaymentEvent.CHECKING_PAYMENT"};
    /// The gems are credited, or the player has come back from the store's screen.
    static constexpr EventType<> FINISHED_PAYMENT{"PaymentEvent.FINISHED_PAYMENT"};
    static constexpr EventType<> FAILED_PAYMENT{"PaymentEvent.FAILED_PAYMENT"};
};

/// Buys gems for money: the store's payment, the server's check of it, and the credit of what the
/// server confirms. Several purchases may be under way at once.
class PaymentProxyCommand : public EventDispatcher {
public:
    explicit PaymentProxyCommand(SingleKey) {}
    static PaymentProxyCommand& instance() { return single<PaymentProxyCommand>(); }

    static void doPayment(const PayInfo& pack);
    static std::vector<PayInfo> getPayInfo();

private:
    void begin(const PayInfo& pack);
    void onActivate();
    void onStoreOutcome(const PurchaseResult& outcome, const std::string& report);
    void onChecked(const Value& data);
};

/// Asks the server to check the store's token of a payment.
class CheckPayPlix : public AbstractSynchronousAmfCommand {
public:
    CheckPayPlix(const std::string& token, ReplyCallback completion);

private:
    void onSuccess(const Value& data) override { complete(_completion, data); }

    ReplyCallback _completion;
};

} // namespace tavrenn
