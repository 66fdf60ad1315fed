#pragma once

#include "platform/device/Extension.h"

#include <deque>

namespace tavrenn {

/// What the launch options say about the user. What is empty is found out from the machine.
struct DeviceIdentity {
    std::string userId;
    std::string language;
};

/// Stands in for the device extension: a user id made once and kept, and the locale's language.
class DeviceStandIn : public Extension {
public:
    explicit DeviceStandIn(DeviceIdentity identity) : _identity(std::move(identity)) {}

    Value call(std::string_view name, const Value::List& arguments) override;

    /// The device's code for a locale name such as "zh_TW.UTF-8": "zh-Hans", "zh-Hant" or "en".
    static std::string languageOfLocale(std::string_view locale);

private:
    DeviceIdentity _identity;
};

/// Stands in for the payment service. It takes no money, and answers on a later turn of the loop
/// with a one-time token, "PRODUCT:UNIQUE".
class PaymentStandIn : public Extension {
public:
    enum class Outcome { Success, Failure, Cancelled };

    Value call(std::string_view name, const Value::List& arguments) override;

    /// How the payments begun from now on end.
    void setOutcome(Outcome outcome) { _outcome = outcome; }

private:
    Outcome _outcome = Outcome::Success;
};

/// Stands in for the analytics service. It keeps the latest events and leaves them in the data
/// folder when the application ends; nothing leaves the machine.
class AnalyticsStandIn : public Extension {
public:
    static constexpr std::size_t MAX_EVENTS = 500;

    AnalyticsStandIn();
    ~AnalyticsStandIn() override;

    Value call(std::string_view name, const Value::List& arguments) override;

    /// Oldest first, each as its id, followed by a blank and its label when it has one.
    const std::deque<std::string>& events() const { return _events; }

private:
    std::string _logPath;
    std::deque<std::string> _events;
};

struct StandIns {
    Ref<DeviceStandIn> device;
    Ref<PaymentStandIn> payment;
    Ref<AnalyticsStandIn> analytics;
};

/// Gives the device the three extensions. Call it at launch, before any of them is used.
StandIns installStandIns(DeviceIdentity identity = {});

} // namespace tavrenn
