#pragma once

#include "platform/value/Value.h"

#include <optional>

namespace tavrenn {

/// The value that a JSON text spells, or nothing when it is malformed or absurdly deep or wide.
std::optional<Value> parseJson(std::string_view text);

/// Compact JSON. Undefined members are left out; undefined items, NaN and infinities are null.
std::string toJson(const Value& value);

} // namespace tavrenn
