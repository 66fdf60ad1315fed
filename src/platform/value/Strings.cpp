/*
 * Edits text byte by byte, so only ASCII letters change case. Both case changes share one letter
 * shift, and replacing every occurrence is a split followed by a join. The results own their
 * characters, except for the trimmed text, which is a view.
 */
#include "platform/value/Strings.h"

namespace tavrenn {
namespace {

constexpr auto NOWHERE = std::string_view::npos;

std::string shiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= from && letter < from + 26) {
            letter = static_cast<char>(letter - from + to);
        }
    }
    return result;
}

} // namespace

std::string_view trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(SPACE);
    // With nothing but white space there is no character to start from, and `substr` would throw
    // on that position.
    return first == NOWHERE ? "" : text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator is found at 0 without ever shortening the text, so it must stop the loop;
    // the whole text is then the one piece.
    for (auto at = text.find(separator); at != NOWHERE && !separator.empty();
         at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece that equals the first still gets its
        // separator.
        if (&piece != &pieces.front()) {
            text += separator;
        }
        text += piece;
    }
    return text;
}

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    // An empty `from` is found at 0, so `to` goes in front; `replaceAll` leaves the text unchanged
    // in that case.
    if (const std::size_t at = text.find(from); at != NOWHERE) {
        result.replace(at, from.size(), to);
    }
    return result;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

} // namespace tavrenn
