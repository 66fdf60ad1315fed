#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrenn {

/// The text without the white space at its ends. The result points into the argument.
std::string_view trim(std::string_view text);

/// The pieces between the separators, empty ones included: the empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);

std::string join(const std::vector<std::string>& pieces, std::string_view separator);

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Changes the case of ASCII letters only.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

inline bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

} // namespace tavrenn
