#pragma once

#include "platform/value/Value.h"

#include <optional>

namespace tavrenn {

/// A named table that outlives the run, kept as a JSON file in the data folder.
class LocalStore {
public:
    /// The saved store, or an empty one. A damaged file is set aside and reported. Gives nothing
    /// for a name that is not a plain word, or when a file is in the way that must not be lost.
    static std::optional<LocalStore> open(std::string_view name);

    Value& data() { return _data; }
    const Value& data() const { return _data; }

    /// Writes the table atomically. Returns false, with the file as it was, when it cannot.
    [[nodiscard]] bool flush();

private:
    explicit LocalStore(std::string path) : _path(std::move(path)) {}

    std::string _path;
    Value _data = Value::object();
    /// What the file holds, so that a change to the same value costs no wait for the disk.
    std::string _written;
};

} // namespace tavrenn
