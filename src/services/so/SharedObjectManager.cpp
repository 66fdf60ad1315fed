/*
 * Keeps named values in a local store and writes the store out after each change. The constructor
 * opens the store once; if that fails, the object stays usable, but reads give null and writers
 * log the problem and return false. Pictures take the same path through `add` and `get`, packed as
 * a record of width, height and hexadecimal text.
 */
#include "services/so/SharedObjectManager.h"

#include "platform/display/BitmapData.h"
#include "services/utils/GameLog.h"

#include <fmt/core.h>

#include <charconv>

namespace tavrenn {
namespace {

/// A stored picture is a text of hexadecimal digits: alpha, red, green and blue, row by row.
constexpr std::size_t DIGITS_PER_PIXEL = 8;

} // namespace

SharedObjectManager::SharedObjectManager(std::string_view hostName)
    : _storage(LocalStore::open(hostName)) {
    if (!_storage) {
        GameLog::print("Was unable to retrive a shared object with name [", hostName,
                       "] and localPath [/]");
    }
}

bool SharedObjectManager::add(std::string_view key, Value value) {
    GameLog::print("Adding shared object with key = ", key);
    if (_storage) {
        _storage->data().set(key, std::move(value));
    } else {
        GameLog::print("Error adding key = ", key, ", value = ", value);
    }
    // `flush` runs even without a store, where it logs a second line and supplies the false
    // result.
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

void SharedObjectManager::saveBitmapData(const BitmapData& bitmap, std::string_view key) {
    std::string digits;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            // The padding to eight digits keeps the pixels aligned for reading back: opaque red
            // becomes "ffff0000", and a pixel of 0 becomes "00000000".
            digits += fmt::format("{:08x}", bitmap.pixel(x, y));
        }
    }
    add(key, Value::object({{"w", bitmap.width()}, {"h", bitmap.height()}, {"data", digits}}));
}

Ref<BitmapData> SharedObjectManager::getBtimapData(std::string_view key) const {
    const Value record = get(key);
    const int width = record["w"].toInt();
    const int height = record["h"].toInt();
    const std::string digits = record["data"].textOr();
    // The text must fit the size exactly: 2 by 3 pixels need 48 digits. Starting with 1.0 makes
    // the product a double, so large stored sizes cannot overflow an int. This check also keeps
    // the loop below from reading past the end of `digits`.
    if (width < 1 || height < 1 ||
        1.0 * width * height * DIGITS_PER_PIXEL != static_cast<double>(digits.size())) {
        return nullptr;
    }
    auto bitmap = make<BitmapData>(width, height);
    const char* next = digits.data();
    for (double y = 0; y < height; ++y) {
        for (double x = 0; x < width; ++x, next += DIGITS_PER_PIXEL) {
            // The colour stays 0 when its eight characters do not begin with a hexadecimal digit,
            // because `from_chars` then leaves it untouched.
            Argb color = 0;
            std::from_chars(next, next + DIGITS_PER_PIXEL, color, 16);
            bitmap->fillRect({x, y, 1, 1}, color);
        }
    }
    return bitmap;
}

bool SharedObjectManager::flush() {
    // Without a store the second half is not evaluated and the result is false.
    const bool written = _storage && _storage->flush();
    if (!written) {
        GameLog::print("Failed to flush shared object.");
    }
    return written;
}

} // namespace tavrenn
