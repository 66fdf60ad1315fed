#pragma once

#include "services/extensions/ExtensionWrapper.h"

namespace tavrenn {

/// The battery and the device id on iOS.
class IOSExt : public ExtensionWrapper {
public:
    static constexpr char EXTENSION_ID[] = "com.norv.extensions.ios";

    IOSExt() : ExtensionWrapper(EXTENSION_ID) {}

    std::string getBatteryLife() { return call("GetBatteryLife").textOr(); }
    std::string getBatteryState() { return call("GetBatteryInfo").textOr(); }
    std::string getUDIDInfo() { return call("GetUDIDInfo").textOr(); }
};

} // namespace tavrenn
