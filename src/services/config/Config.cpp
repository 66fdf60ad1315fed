/*
 * Parses `key=value` lines into a table and reads entries back as texts, numbers and lists. The
 * typed getters build on `getValue`, while `textWith` also fills in numbered arguments. Named
 * placeholders are expanded at each read from the shared text store, not while parsing, so a store
 * can be filled before the texts that it mentions.
 */
#include "services/config/Config.h"

#include "platform/value/Convert.h"
#include "platform/value/Strings.h"
#include "services/config/AppConfig.h"
#include "services/utils/GameLog.h"
#include "services/utils/MissingContent.h"
#include "services/utils/StringUtil.h"

#include <unordered_set>

namespace tavrenn {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
// The position of a name decides its bit in `OpenNames`: "{coin}" is 1, "{wood}" 2, "{oil}" 4.
constexpr std::string_view NAMED_PLACEHOLDERS[] = {"{coin}",   "{wood}", "{oil}",    "{energy}",
                                                   "{points}", "{vip}",  "{vipInfo}"};

std::string withoutCarriageReturn(std::string_view text) {
    return replaceFirst(text, "\r", "");
}

/// Takes the first UTF-8 character off a text that is not empty.
std::string takeCharacter(std::string_view& text) {
    std::size_t length = 1;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the two bytes C3 A9 come off
    // together.
    while (length < text.size() && (text[length] & 0xC0) == 0x80) {
        ++length;
    }
    std::string character(text.substr(0, length));
    text.remove_prefix(length);
    return character;
}

} // namespace

void Config::populate(std::string_view fileText) {
    if (fileText.starts_with(BYTE_ORDER_MARK)) {
        fileText.remove_prefix(BYTE_ORDER_MARK.size());
    }
    const auto lines = split(fileText, "\n");
    GameLog::print("populate: number of config lines = ", lines.size());

    _configParams.clear();
    // Starts from the characters of earlier fills, which are kept although the entries are
    // cleared, so none is listed twice.
    std::unordered_set<std::string> seen(_characters.begin(), _characters.end());
    for (const std::string& line : lines) {
        // The first equals sign splits the line, so "url=a?b=c" has the value "a?b=c".
        const auto equals = line.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        std::string value = applyValueTransform(line.substr(equals + 1));
        for (std::string_view rest = value; !rest.empty();) {
            if (const auto [character, isNew] = seen.insert(takeCharacter(rest)); isNew) {
                _characters.push_back(*character);
            }
        }
        // Moved only after the loop, whose `rest` looks into `value`.
        _configParams[line.substr(0, equals)] = std::move(value);
    }
    GameLog::printError(join(_characters, ""));
}

std::string Config::getValue(std::string_view key) const {
    return valueOf(key, 0);
}

std::string Config::valueOf(std::string_view key, OpenNames open) const {
    const auto entry = _configParams.find(withoutCarriageReturn(key));
    if (entry == _configParams.end()) {
        reportMissing("key", key);
        return std::string(key);
    }
    return withoutCarriageReturn(expandNames(entry->second, open));
}

std::string Config::expandNames(std::string value, OpenNames open) {
    OpenNames bit = 1;
    for (const std::string_view placeholder : NAMED_PLACEHOLDERS) {
        // A placeholder met again inside its own text stays as written.
        if (!(open & bit) && contains(value, placeholder)) {
            const auto name = placeholder.substr(1, placeholder.size() - 2);
            // Each nested call has one more bit set, so texts that mention each other come to an
            // end: if the text of "coin" contains "{coin}", the inner one is left alone. A name
            // without a text expands to itself, "{coin}" to "coin".
            value = replaceAll(value, placeholder, AppConfig::text().valueOf(name, open | bit));
        }
        bit <<= 1;
    }
    return value;
}

std::string Config::textWith(std::string_view key,
                             const std::vector<std::string>& arguments) const {
    const auto entry = _configParams.find(key);
    if (entry == _configParams.end()) {
        GameLog::print("ConfigKeyNotFoundError = ", key);
        reportMissing("key", key);
        return std::string(key);
    }
    if (entry->second.empty()) {
        return "unkown";
    }
    // Names are expanded before the arguments go in, so a "{coin}" inside an argument is not
    // replaced.
    std::string text = expandNames(entry->second, 0);
    for (std::size_t position = 0; position < arguments.size(); ++position) {
        text = replaceFirst(text, "{" + std::to_string(position) + "}", arguments[position]);
    }
    return text;
}

bool Config::getBooleanValue(std::string_view key) const {
    return toLower(getValue(key)) == "true";
}

double Config::getNumberValue(std::string_view key) const {
    return toNumber(getValue(key));
}

int Config::getIntValue(std::string_view key) const {
    return toInt(getNumberValue(key));
}

std::uint32_t Config::getUintValue(std::string_view key) const {
    return toUint(getNumberValue(key));
}

std::vector<double> Config::getNumberArray(std::string_view key) const {
    std::vector<double> numbers;
    for (const std::string& item : getStringArray(key)) {
        numbers.push_back(toNumber(item));
    }
    return numbers;
}

std::vector<std::string> Config::getStringArray(std::string_view key) const {
    const std::string value = getValue(key);
    // Without this check an empty value could yield one empty item instead of no items.
    if (value.empty()) {
        return {};
    }
    // Outer spaces go first so that the quotes stand at the ends, then each item is trimmed by
    // itself.
    auto items = split(StringUtil::trimQuotes(StringUtil::trim(value)), ",");
    for (std::string& item : items) {
        item = StringUtil::trim(item);
    }
    return items;
}

} // namespace tavrenn
