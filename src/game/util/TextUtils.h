#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrenn {
class Value;
}

/// Readers of the small notations that the database uses. A missing field is empty.
namespace tavrenn::GameUtils {

struct GridSize {
    int width = 0;
    int length = 0;

    bool operator==(const GridSize&) const = default;
};

struct NeededItem {
    std::string type;
    std::string id;
    std::string count;
};

struct ItemEffect {
    std::string type;
    std::string num;
};

/// Splits the text, unless it begins with the separator: then it is one piece.
std::vector<std::string> splitUnlessLeading(std::string_view text, std::string_view separator);

/// "3_2".
GridSize parseGrid(std::string_view text);
/// "a,b" gives "a", "b" and then the whole text, which is always last.
std::vector<std::string> rewordStringToArray(std::string_view text);
/// "type:id:count,type:id:count".
std::vector<NeededItem> needItemStringToArray(std::string_view text);
/// "1,2-3,4": the stops of a route, each with its coordinates.
std::vector<std::vector<std::string>> routeStringToArray(std::string_view text);
/// "type:num,type:num".
std::vector<ItemEffect> effectStringToArray(std::string_view text);

/// Puts the values in place of the first "{0}", the first "{1}" and so on.
std::string replaceFeedObjectBrace(std::string text, const std::vector<std::string>& values);

/// The index of the value between `low` and `high`, both included, or -1.
int arraySearch(int value, std::span<const int> ascending, int low, int high);
/// Compares a field of two records as integers: -1, 0 or 1.
int sortOnbyInt(const Value& a, const Value& b, std::string_view field);

} // namespace tavrenn::GameUtils
