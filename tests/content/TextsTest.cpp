/*
 * Checks the built-in texts in two ways: the languages must agree with each other in keys and
 * placeholders, and the English texts must cover the rows of the database. Text files are read
 * into maps from key to text. The keys that a database row needs are put together from its
 * attributes by keysOf().
 */
#include "platform/core/Files.h"
#include "platform/value/Convert.h"
#include "platform/value/Strings.h"
#include "platform/value/Xml.h"
#include "services/config/ContentFile.h"
#include "support/ScopeTest.h"

#include <fmt/core.h>
#include <map>
#include <set>

namespace tavrenn::test {
namespace {

Xml readXml(const std::string& path) {
    return Xml::parse(readFile(builtInFile(path)).value()).value();
}

std::map<std::string, std::string> readTexts(const std::string& language) {
    std::map<std::string, std::string> texts;
    for (const std::string& line : split(readXml("local/text_" + language + ".xml").text, "\n")) {
        if (!line.empty()) {
            const std::size_t equals = line.find('=');
            // A line without "=" fails too, because find() then gives the largest size there is.
            // "key=" fails since its "=" is the last character.
            EXPECT_LT(equals, line.size() - 1) << language << " has no text on the line " << line;
            // emplace() keeps the first text of a repeated key and reports false for the second.
            EXPECT_TRUE(texts.emplace(line.substr(0, equals), line.substr(equals + 1)).second)
                << language << " repeats the key of " << line;
        }
    }
    return texts;
}

// A multiset leaves the order open, as a translation may move its placeholders, but still counts
// how often each occurs.
std::multiset<std::string> placeholdersOf(const std::string& text) {
    std::multiset<std::string> found;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        // The closing brace is left out: "{0}" is kept as "{0". Without a closing brace the rest
        // of the text is taken.
        found.insert(text.substr(open, text.find('}', open) - open));
    }
    return found;
}

/// The keys under which the game looks for the texts of a database row.
std::vector<std::string> keysOf(const Xml& row) {
    const std::string& name = row.attribute("name");
    const std::string& type = row.attribute("type");
    if (row.name == "BattleMap") {
        return {name};
    }
    if (row.name == "ShopItem") {
        // A treasure asks for its name again in place of an info text.
        return {name + "_Name", type + "_Name",
                name + (type == "Treasure" ? "_Name" : "_info_text")};
    }
    if (row.name == "Pet") {
        return {name + "_Name", name + "_info_text", "favoritetarget_" + type, "damage_" + type,
                "target_" + type};
    }
    std::vector<std::string> keys;
    if (row.name == "Achievement") {
        keys.push_back("achieve_name_" + row.attribute("id"));
        // Levels count from 1: id 3 with maxLevel 2 needs "achieve_description_3_1" and
        // "achieve_description_3_2".
        for (int level = 1; level <= toInt(row.attribute("maxLevel")); ++level) {
            keys.push_back(fmt::format("achieve_description_{}_{}", row.attribute("id"), level));
        }
    } else if (row.hasAttribute("grid")) {
        // Such a row needs texts under its name and also under its cache key, which may differ.
        for (const std::string& stem : {name, row.attribute("base_cache_key")}) {
            keys.insert(keys.end(), {stem + "_Name", stem + "_info_text"});
        }
    }
    // Not part of the chain above, so that a defence with a grid gets these keys in addition.
    if (row.name == "DefenceEntity") {
        keys.insert(keys.end(), {"Damagetype_" + row.attribute("firetype"),
                                 "Targettype_" + row.attribute("firetype"),
                                 "Targettype_" + row.attribute("targetType")});
    }
    return keys;
}

using Texts = ScopeTest;

TEST_F(Texts, AllLanguagesHoldTheSameKeysAndPlaceholders) {
    const auto english = readTexts("en");
    for (const char* language : {"zh_CN", "zh_TW"}) {
        // A fresh copy for each language, because the loop takes entries out of it.
        auto translated = readTexts(language);
        for (const auto& [key, text] : english) {
            const auto entry = translated.extract(key);
            ASSERT_FALSE(entry.empty()) << language << " lacks " << key;
            EXPECT_EQ(placeholdersOf(entry.mapped()), placeholdersOf(text))
                << language << " " << key;
        }
        // What extract() has left over are keys that English does not have. The message is only
        // built on failure, when there is a first entry to name.
        EXPECT_TRUE(translated.empty()) << "en lacks " << translated.begin()->first;
    }
}

TEST_F(Texts, EveryRowOfTheCatalogueHasItsTexts) {
    const auto texts = readTexts("en");
    const Xml database = readXml("database.local.xml");
    std::set<std::string> keys;
    for (const Xml& group : database.children) {
        for (const Xml& row : group.children) {
            for (const std::string& key : keysOf(row)) {
                EXPECT_TRUE(texts.contains(key)) << key;
                keys.insert(key);
            }
        }
    }
    // Guards against a loop that passes because keysOf() returned nothing for the buildings.
    EXPECT_TRUE(keys.contains("Senate_info_text")) << "The buildings were not recognised";
}

} // namespace
} // namespace tavrenn::test
