#pragma once

#include "platform/core/Scope.h"
#include "services/extensions/ExtensionWrapper.h"

namespace tavrenn {

/// The device's settings: its ids, its own key-value store and its log.
class AndroidNativeSetting : public ExtensionWrapper {
public:
    static constexpr char EXTENSION_ID[] = "com.norv.nativeExtensions";

    explicit AndroidNativeSetting(SingleKey) : ExtensionWrapper(EXTENSION_ID, "AndroidUid") {}
    static AndroidNativeSetting& getInstance() { return single<AndroidNativeSetting>(); }

    std::string generateUUID() { return call("generateUUID").textOr(); }
    std::string getValue(std::string_view key) { return call("getValue", {Value(key)}).textOr(); }
    void setValue(std::string_view key, std::string_view value) { call("setValue", {key, value}); }
    std::string getTelephonyId() { return call("getTelephonyId").textOr(); }
    std::string getWifiId() { return call("getWifiId").textOr(); }
    bool isWifiEnabled() { return call("isWifiEnabled").toBool(); }
    void createShortCut() { call("createShortCut"); }

    /// Only a text or a list is passed on.
    void writeLog(const Value& theLog) {
        if (theLog.isText() || theLog.isList()) {
            call("writeLog", Value::List(1, theLog));
        }
    }
};

} // namespace tavrenn
