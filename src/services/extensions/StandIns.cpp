/*
 * Answers the device, payment and analytics extensions' calls on the local machine.
 * `installStandIns` registers one object under each extension id, and calls then arrive here by
 * method name. Some are answered by the returned value, payments by a status sent through
 * `sendStatus`. A name that is not handled gives an empty value.
 */
#include "services/extensions/StandIns.h"

#include "platform/core/Environment.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/LocalStore.h"
#include "platform/time/Random.h"
#include "platform/value/Strings.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/extensions/AndroidExt.h"
#include "services/extensions/NorvPayNativeExtension.h"

#include <cstdlib>

namespace tavrenn {
namespace {

/// Sixteen hexadecimal digits. They must differ between runs, so not from the seedable source.
std::string uniqueText() {
    Random random;
    std::string text(16, '0');
    for (char& digit : text) {
        digit = "0123456789abcdef"[random.between(0, 15)];
    }
    return text;
}

// Reads the saved id or makes and saves a new one. Without a store, or when the flush fails, the
// new id lasts for this run only, hence the log line that tells the user how to get it back.
std::string keptUserId() {
    auto store = LocalStore::open("device");
    std::string userId = store ? store->data()["uid"].textOr() : "";
    if (userId.empty()) {
        userId = uniqueText();
        if (store) {
            store->data().set("uid", userId);
        }
        if (!store || !store->flush()) {
            logLine("Cannot save the user id: to return to this base, pass --user " + userId);
        }
    }
    return userId;
}

// The usual POSIX precedence: LC_ALL beats LC_MESSAGES, which beats LANG. A variable set to
// nothing counts as unset. The view points into the environment, so use it before the environment
// changes.
std::string_view messageLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) {
            return locale;
        }
    }
    return {};
}

} // namespace

Value DeviceStandIn::call(std::string_view name, const Value::List&) {
    if (name == "getUid") {
        // An id from the launch options wins and is not saved. A found or new one is remembered
        // here, so it stays the same for the run even if it could not be stored.
        if (_identity.userId.empty()) {
            _identity.userId = keptUserId();
        }
        return _identity.userId;
    }
    if (name == "getLanguage") {
        return languageOfLocale(_identity.language.empty() ? messageLocale() : _identity.language);
    }
    if (name == "pay") {
        // Any code but "ok" makes `AndroidExt` report the purchase as failed.
        sendStatus("error", "This device has no store");
    }
    return {};
}

// "zh_TW.UTF-8" gives "zh-Hant", "zh_CN.UTF-8" gives "zh-Hans", and "fr_FR" or an empty locale
// gives "en".
std::string DeviceStandIn::languageOfLocale(std::string_view locale) {
    if (!locale.starts_with("zh")) {
        return "en";
    }
    const bool traditional = contains(locale, "TW") || contains(locale, "HK") ||
                             contains(locale, "MO") || contains(locale, "Hant");
    return traditional ? "zh-Hant" : "zh-Hans";
}

Value PaymentStandIn::call(std::string_view name, const Value::List& arguments) {
    if (name != "beginPay" || arguments.empty()) {
        return {};
    }
    switch (_outcome) {
    case Outcome::Success:
        // The product id must stay the last argument of `beginPay`: the token is built from it, as
        // in "coin_id_60:" and sixteen digits.
        sendStatus(NorvPayNativeExtension::PaySuccess,
                   arguments.back().toText() + ":" + uniqueText());
        break;
    case Outcome::Failure:
        sendStatus(NorvPayNativeExtension::PayFailed, "");
        break;
    case Outcome::Cancelled:
        sendStatus(NorvPayNativeExtension::PayCancelled, "");
        break;
    }
    return {};
}

AnalyticsStandIn::AnalyticsStandIn()
    : _logPath(Environment::instance().dataDir + "/analytics.log") {}

AnalyticsStandIn::~AnalyticsStandIn() {
    // Events reach the disk only here, so the object must be destroyed for the log to appear. With
    // no events nothing is written.
    std::string log;
    for (const std::string& event : _events) {
        log += event + "\n";
    }
    if (!log.empty() && !writeFileAtomically(_logPath, log)) {
        logLine("Cannot write " + _logPath);
    }
}

Value AnalyticsStandIn::call(std::string_view name, const Value::List& arguments) {
    if (name != "event" && name != "labelledEvent") {
        return {};
    }
    std::vector<std::string> words;
    for (const Value& argument : arguments) {
        words.push_back(argument.toText());
    }
    _events.push_back(join(words, " "));
    // Each call adds one event, so dropping one is enough to hold the limit: the 501st pushes out
    // the first.
    if (_events.size() > MAX_EVENTS) {
        _events.pop_front();
    }
    return {};
}

StandIns installStandIns(DeviceIdentity identity) {
    StandIns standIns{make<DeviceStandIn>(std::move(identity)), make<PaymentStandIn>(),
                      make<AnalyticsStandIn>()};
    Device& device = Device::instance();
    // `ExtensionWrapper` looks up its id once, in `init()`, so what is installed after that is not
    // found by it.
    device.installExtension(AndroidExt::EXTENSION_ID, standIns.device);
    device.installExtension(NorvPayNativeExtension::EXTENSION_ID, standIns.payment);
    device.installExtension(AnalyticsManager::EXTENSION_ID, standIns.analytics);
    return standIns;
}

} // namespace tavrenn
