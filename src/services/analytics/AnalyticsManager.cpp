/*
 * Forwards analytics calls to an extension that the constructor opens and then starts. Every
 * report and switch passes through `call`, which drops it when there is no extension, so callers
 * need not check.
 */
#include "services/analytics/AnalyticsManager.h"

#include "platform/device/Device.h"
#include "platform/value/Convert.h"
#include "services/extensions/ExtensionSettings.h"
#include "services/proxy/GameSession.h"

namespace tavrenn {
namespace {

constexpr int REPORT_POLICY = 0;
constexpr char CHANNEL[] = "voviva";

} // namespace

AnalyticsManager::AnalyticsManager(SingleKey)
    : _context(Device::instance().openExtension(EXTENSION_ID)) {
    call("start", {ExtensionSettings::instance().analyticsKey, REPORT_POLICY, CHANNEL});
    setEnableLog(true);
    setReportCrash(true);
}

void AnalyticsManager::reportEvent(std::string_view id, std::string_view label) {
    if (id.empty()) {
        return;
    }
    if (label.empty()) {
        call("event", {Value(id)});
    } else {
        call("labelledEvent", {id, label});
    }
}

void AnalyticsManager::reportLogin() {
    // The user id becomes part of the event id, so the active session must already hold it.
    reportEvent("user login:" + GameSession::activeSession().userId());
}

void AnalyticsManager::reportLoadingTime(double seconds) {
    const double whole = roundHalfUp(seconds);
    // Ranges apply to the rounded time: 4.4 seconds count as "<5", 4.5 as "5-8" and 8.5 as ">8".
    reportEvent("loading_time", whole < 5 ? "<5" : whole <= 8 ? "5-8" : ">8");
}

void AnalyticsManager::setEnableLog(bool enabled) {
    call("setLogEnabled", {Value(enabled)});
}

void AnalyticsManager::setReportCrash(bool enabled) {
    call("setCrashReportEnabled", {Value(enabled)});
}

void AnalyticsManager::call(std::string_view name, const Value::List& arguments) {
    if (_context) {
        _context->call(name, arguments);
    }
}

} // namespace tavrenn
