#pragma once

#include "platform/device/Extension.h"

namespace tavrenn {

/// The base of the typed faces of the native extensions. When the device lacks the extension,
/// calls do nothing and their results read as empty or false.
class ExtensionWrapper : public EventDispatcher {
public:
    bool hasContext() const { return _context != nullptr; }

protected:
    /// In the log it goes by its id, unless it is given a name.
    explicit ExtensionWrapper(const char* extensionId, const char* logName = nullptr)
        : _extensionId(extensionId), _logName(logName ? logName : extensionId) {}

    void init() override;
    Value call(std::string_view name, const Value::List& arguments = {});
    virtual void onStatus(const StatusEvent&) {}

private:
    const char* _extensionId;
    const char* _logName;
    Ref<Extension> _context;
};

/// How a purchase went. On success `data` is the payment's token: never log it.
struct PurchaseResult {
    bool result = false;
    std::string data;
    /// False for news of a payment that is still under way: the callback will be called again.
    bool isFinal = true;
};

using PurchaseCallback = std::function<void(const PurchaseResult&)>;

} // namespace tavrenn
