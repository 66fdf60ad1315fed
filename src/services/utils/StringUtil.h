#pragma once

#include <string>
#include <string_view>

/// Small text helpers. All work on UTF-8 and leave characters outside ASCII as they are.
namespace tavrenn::StringUtil {

/// Drops spaces and tabs at both ends; other white space stays.
std::string trim(std::string_view text);

/// Drops one matching pair of apostrophes or double quotation marks round the text.
std::string trimQuotes(std::string_view text);

/// Upper-cases the first character of every word and lower-cases the rest.
std::string toTitleCase(std::string_view text);

} // namespace tavrenn::StringUtil
