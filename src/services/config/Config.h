#pragma once

#include "platform/value/Value.h"

#include <cstdint>
#include <map>

namespace tavrenn {

/// A store of settings or texts, filled from lines of the form `key=value`. A key that is absent
/// reads as itself. Words such as "{coin}" in a value stand for the text of that name.
class Config {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static constexpr char DELIMITER[] = "_";
    /// The spot in a URL template that a name takes; see `fillUrl`.
    static constexpr char PLACEHOLDER[] = "$";

    virtual ~Config() = default;

    /// Replaces every entry. Nothing is trimmed, there are no comments, and the last line wins.
    void populate(std::string_view fileText);

    std::string getValue(std::string_view key) const;

    /// The value with the first "{0}", the first "{1}" and so on replaced by the arguments (texts
    /// or numbers). An empty value reads as "unkown".
    template <class... Args>
    std::string getText(std::string_view key, const Args&... args) const {
        return textWith(key, {Value(args).toText()...});
    }

    /// True only for "true", in any letter case.
    bool getBooleanValue(std::string_view key) const;
    /// NaN when the key is absent or its value is no number.
    double getNumberValue(std::string_view key) const;
    int getIntValue(std::string_view key) const;
    std::uint32_t getUintValue(std::string_view key) const;

    /// A comma-separated list, which may stand in quotes.
    std::vector<double> getNumberArray(std::string_view key) const;
    std::vector<std::string> getStringArray(std::string_view key) const;

    /// The entries as they stood in the file.
    const Table& getAllProperties() const { return _configParams; }

    /// Every distinct character of every value stored so far: what a font has to cover.
    const std::vector<std::string>& characters() const { return _characters; }

protected:
    /// What a derived store makes of each value as it is stored.
    virtual std::string applyValueTransform(std::string value) const { return value; }

private:
    /// One bit for each named placeholder whose text is being expanded.
    using OpenNames = unsigned;

    std::string valueOf(std::string_view key, OpenNames open) const;
    std::string textWith(std::string_view key, const std::vector<std::string>& arguments) const;
    static std::string expandNames(std::string value, OpenNames open);

    Table _configParams;
    std::vector<std::string> _characters;
};

} // namespace tavrenn
