/*
 * Opens the native extension once, in `init()`, and guards each later call against its absence.
 */
#include "services/extensions/ExtensionWrapper.h"

#include "platform/device/Device.h"
#include "services/utils/GameLog.h"

namespace tavrenn {

void ExtensionWrapper::init() {
    _context = Device::instance().openExtension(_extensionId);
    if (_context) {
        // `onStatus` is virtual, so this pointer reaches the derived class's override.
        _context->addEventListener(StatusEvent::STATUS, this, &ExtensionWrapper::onStatus);
    } else {
        GameLog::print("[", _logName, "] extCtx is null.");
    }
}

Value ExtensionWrapper::call(std::string_view name, const Value::List& arguments) {
    return _context ? _context->call(name, arguments) : Value();
}

} // namespace tavrenn
