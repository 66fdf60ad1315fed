#pragma once

#include "platform/core/Object.h"
#include "platform/storage/LocalStore.h"

namespace tavrenn {

class BitmapData;

/// A local store that writes every change through and turns every failure into a log line.
/// The writers answer whether the store reached the disk; the change stays in memory either way.
class SharedObjectManager {
public:
    explicit SharedObjectManager(std::string_view hostName);

    bool add(std::string_view key, Value value);
    /// Undefined when the key is absent, null when the store could not be opened.
    Value get(std::string_view key) const;
    bool clearKey(std::string_view key);
    bool clear();

    void saveBitmapData(const BitmapData& bitmap, std::string_view key = "bit");
    /// Null unless the key holds a picture.
    Ref<BitmapData> getBtimapData(std::string_view key) const;

private:
    bool flush();

    std::optional<LocalStore> _storage;
};

} // namespace tavrenn
