/*
 * Turns compact database strings into records and lists, and adds a few helpers for templates,
 * searching and comparing. The readers with a fixed number of fields go through one helper that
 * evens out the number of pieces, so they can index them without checks. Nothing is reported for
 * malformed text, and item and effect fields stay strings for the caller to convert.
 */
#include "game/util/TextUtils.h"

#include "platform/value/Convert.h"
#include "platform/value/Strings.h"
#include "platform/value/Value.h"

#include <algorithm>

namespace tavrenn::GameUtils {
namespace {

std::vector<std::string> fields(std::string_view text, std::string_view separator,
                                std::size_t count) {
    auto pieces = split(text, separator);
    // Pads with empty strings or cuts the surplus: "5:12" read as three fields gives "5", "12" and
    // "", and "3_2_1" read as two gives "3" and "2".
    pieces.resize(count);
    return pieces;
}

} // namespace

GridSize parseGrid(std::string_view text) {
    const auto sides = fields(text, "_", 2);
    return {toInt(sides[0]), toInt(sides[1])};
}

std::vector<std::string> splitUnlessLeading(std::string_view text, std::string_view separator) {
    return text.starts_with(separator) ? std::vector{std::string(text)} : split(text, separator);
}

std::vector<std::string> rewordStringToArray(std::string_view text) {
    std::vector<std::string> pieces;
    // The search starts at the second character, so a comma in front does not cause a split by
    // itself: ",a" gives just ",a".
    if (text.find(',', 1) != std::string_view::npos) {
        pieces = split(text, ",");
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<NeededItem> needItemStringToArray(std::string_view text) {
    std::vector<NeededItem> items;
    for (const std::string& piece : split(text, ",")) {
        const auto parts = fields(piece, ":", 3);
        items.push_back({parts[0], parts[1], parts[2]});
    }
    return items;
}

// The dash separates stops, so a coordinate cannot be negative. A stop keeps as many pieces as it
// has, without padding, so check its size before indexing.
std::vector<std::vector<std::string>> routeStringToArray(std::string_view text) {
    std::vector<std::vector<std::string>> stops;
    for (const std::string& piece : split(text, "-")) {
        stops.push_back(split(piece, ","));
    }
    return stops;
}

std::vector<ItemEffect> effectStringToArray(std::string_view text) {
    std::vector<ItemEffect> effects;
    for (const std::string& piece : split(text, ",")) {
        const auto parts = fields(piece, ":", 2);
        effects.push_back({parts[0], parts[1]});
    }
    return effects;
}

std::string replaceFeedObjectBrace(std::string text, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Values go in one by one, so a value that itself contains "{1}" can have that filled by
        // the next one.
        text = replaceFirst(text, "{" + std::to_string(i) + "}", values[i]);
    }
    return text;
}

// The span must be sorted. Bounds are clamped to it, so an empty one gives -1. Searching 2, 5, 8,
// 11 for 8 with bounds 0 and 9 lowers high to 3, tries index 1, then finds index 2. Among
// duplicates, whichever is hit first is returned.
int arraySearch(int value, std::span<const int> ascending, int low, int high) {
    low = std::max(low, 0);
    high = std::min(high, static_cast<int>(ascending.size()) - 1);
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (ascending[middle] == value) {
            return middle;
        }
        if (ascending[middle] > value) {
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    return -1;
}

// Compares rather than subtracts, as the difference of two large integers can overflow.
int sortOnbyInt(const Value& a, const Value& b, std::string_view field) {
    const int first = a[field].toInt();
    const int second = b[field].toInt();
    if (first == second) {
        return 0;
    }
    return first > second ? 1 : -1;
}

} // namespace tavrenn::GameUtils
