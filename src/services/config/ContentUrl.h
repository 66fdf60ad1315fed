#pragma once

#include <string>
#include <string_view>

namespace tavrenn {

/// Puts a key from the database or the server in place of the first "$" of a URL template:
/// `fillUrl("/assets/shop/images/$.png", name)`. A key that could lead out of the template's
/// folder gives the empty URL, which fails to load.
std::string fillUrl(std::string_view urlTemplate, std::string_view key);

} // namespace tavrenn
