/*
 * Trims, unquotes and title-cases text, always returning a new string. Letters are recognised by
 * their ASCII ranges, not by the locale.
 */
#include "services/utils/StringUtil.h"

#include "platform/value/Strings.h"

namespace tavrenn::StringUtil {
namespace {

constexpr int CASE_DISTANCE = 'a' - 'A';

bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}

// Expects a lower-cased character, since upper-case letters are not tested for.
bool isWordCharacter(char lowered) {
    return isLower(lowered) || (lowered >= '0' && lowered <= '9') || lowered == '_';
}

} // namespace

std::string trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) {
        return {};
    }
    // A character other than a blank was found above, so the search from the end succeeds too.
    return std::string(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

std::string trimQuotes(std::string_view text) {
    // The length check keeps a lone quotation mark from counting as both ends.
    const bool quoted = text.size() >= 2 && text.front() == text.back() &&
                        (text.front() == '\'' || text.front() == '"');
    return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

std::string toTitleCase(std::string_view text) {
    std::string result = toLower(text);
    bool insideWord = false;
    for (char& c : result) {
        const bool startsWord = !insideWord;
        // Digits and underscores belong to words, so "2nd snake_case" becomes "2nd Snake_case":
        // the n and the c do not start a word.
        insideWord = isWordCharacter(c);
        if (startsWord && isLower(c)) {
            c = static_cast<char>(c - CASE_DISTANCE);
        }
    }
    return result;
}

} // namespace tavrenn::StringUtil
