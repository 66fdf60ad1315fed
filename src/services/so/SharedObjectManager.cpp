#include "services/so/SharedObjectManager.h"

#include "services/utils/GameLog.h"

namespace tavrenn {

SharedObjectManager::SharedObjectManager(std::string_view hostName)
    : _storage(LocalStore::open(hostName)) {
    if (!_storage) {
        GameLog::print("Was unable to retrive a shared object with name [", hostName, "]");
    }
}

bool SharedObjectManager::add(std::string_view key, Value value) {
    if (_storage) {
        _storage->data().set(key, std::move(value));
    } else {
        GameLog::print("Error adding key = ", key, ", value = ", value);
    }
    return flush();
}

Value SharedObjectManager::get(std::string_view key) const {
    if (!_storage) {
        GameLog::print("Error getting key = ", key);
        return nullptr;
    }
    return _storage->data()[key];
}

bool SharedObjectManager::clearKey(std::string_view key) {
    if (_storage) {
        _storage->data().remove(key);
    } else {
        GameLog::print("Error deleting key = ", key);
    }
    return flush();
}

bool SharedObjectManager::clear() {
    if (_storage) {
        _storage->data() = Value::object();
    } else {
        GameLog::print("Error clearing all shared objects");
    }
    return flush();
}

bool SharedObjectManager::flush() {
    const bool written = _storage && _storage->flush();
    if (!written) {
        GameLog::print("Failed to flush shared object.");
    }
    return written;
}

} // namespace tavrenn
