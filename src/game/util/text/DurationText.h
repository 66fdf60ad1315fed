#pragma once

#include <string_view>

namespace tavrenn {

class TextField;

/// Shows a duration such as "2M 5S" with its units in small capitals. At the digits' own size,
/// "5S" passes for 55.
void showDuration(TextField& field, std::string_view duration);

} // namespace tavrenn
