/*
 * Checks how key=value texts are parsed, how names in braces are filled in from the shared text
 * configuration, and how content addresses are built. Reading adds rules that parsing does not:
 * the stored text stays raw, while the getters drop carriage returns, expand names and supply
 * fallbacks for missing keys.
 */
#include "services/config/AppConfig.h"
#include "services/config/MapConfig.h"
#include "services/proxy/GameSession.h"
#include "services/utils/StringUtil.h"
#include "support/ScopeTest.h"

#include <cmath>

namespace tavrenn::test {
namespace {

using Configuration = ScopeTest;
using Texts = std::vector<std::string>;

TEST_F(Configuration, LinesAreTakenAsTheyStandAndTheLastWins) {
    Config config;
    config.populate("gone=1");
    // The byte order mark is a literal of its own because a hex escape takes in every hex digit
    // after it, and the "f" of "first" is one. This second call also discards what the first one
    // stored.
    config.populate("\xEF\xBB\xBF"
                    "first=1\na=old\n\nnonsense\na=x=y\nb = 宝 \nline=end\r\nempty=");
    EXPECT_EQ(config.getValue("first"), "1");
    EXPECT_EQ(config.getValue("a"), "x=y");
    EXPECT_EQ(config.getValue("b "), " 宝 ");
    // The carriage return is ignored in both the key and the value on reading, though the stored
    // value keeps it.
    EXPECT_EQ(config.getValue("line\r"), "end");
    EXPECT_EQ(config.getAllProperties().at("line"), "end\r");
    EXPECT_EQ(config.getValue("empty"), "");
    EXPECT_EQ(config.getText("empty"), "unkown");
    EXPECT_EQ(config.getValue("gone"), "gone");
    EXPECT_EQ(config.getText("gone", 1), "gone");
    // Each character is listed once, in order of first use. Those of the overwritten value "old"
    // are still included.
    EXPECT_EQ(config.characters(),
              (Texts{"1", "o", "l", "d", "x", "=", "y", " ", "宝", "e", "n", "\r"}));
}

TEST_F(Configuration, NamesAndArgumentsAreFilledIn) {
    AppConfig::text().populate("coin=Gold\noil={coin} oil\nvip=<{vipInfo}>\nvipInfo=({vip})");
    Config& game = AppConfig::game();
    game.populate(
        "names={coin} {coin} {oil} {wood} {essence}\ncycle={vip}\ncost={0} {coin} {1} {0}");
    EXPECT_EQ(game.getValue("names"), "Gold Gold Gold oil wood {essence}");
    // Expansion stops when vip turns up inside itself, and that inner name stays in braces.
    // Without this the two entries would expand each other forever.
    EXPECT_EQ(game.getValue("cycle"), "<({vip})>");
    // Only the first {0} is replaced. An inserted argument is not expanded again, so "{oil}" stays
    // as given, and surplus arguments are ignored.
    EXPECT_EQ(game.getText("cost", 2.5, "{oil}", "unused"), "2.5 Gold {oil} {0}");
}

TEST_F(Configuration, TypedReadingsOfGoodBadAndMissingValues) {
    Config config;
    config.populate("on=TRue\none=1\nminus= -7.9 \nlist= 'a , b,c' \nnumbers=1, 2.5\nempty=");
    EXPECT_TRUE(config.getBooleanValue("on"));
    EXPECT_FALSE(config.getBooleanValue("one"));
    EXPECT_EQ(config.getIntValue("minus"), -7);
    // The value is cut to -7 and then wraps: 4294967296 - 7 = 4294967289.
    EXPECT_EQ(config.getUintValue("minus"), 4294967289u);
    EXPECT_TRUE(std::isnan(config.getNumberValue("missing")));
    EXPECT_EQ(config.getIntValue("missing"), 0);
    EXPECT_EQ(config.getStringArray("list"), (Texts{"a", "b", "c"}));
    // An empty value gives no elements, not one empty text.
    EXPECT_EQ(config.getStringArray("empty"), Texts{});
    EXPECT_EQ(config.getNumberArray("numbers"), (std::vector{1.0, 2.5}));
}

TEST_F(Configuration, TextHelpers) {
    // Only the outer tabs and spaces go; a line break stops the trimming.
    EXPECT_EQ(StringUtil::trim("\t a b\n "), "a b\n");
    EXPECT_EQ(StringUtil::trim("  "), "");
    // Quotes are removed only as a matching pair, so a lone quote character is kept too.
    EXPECT_EQ(StringUtil::trimQuotes("'a\""), "'a\"");
    EXPECT_EQ(StringUtil::trimQuotes("\""), "\"");
    EXPECT_EQ(StringUtil::toTitleCase("it's A 2nd tOWN"), "It'S A 2nd Town");
}

TEST_F(Configuration, ContentUrlsStayInTheirFolder) {
    GameSession::activeSession().cdnUrl = "/assets/";
    MapConfig& map = MapConfig::getInstance();
    map.populate({{"url", "http://host/../$/$.png\r"}});
    EXPECT_EQ(map.getValue("tilesets_url"), "");
    // Only the first $ is filled, and the ".." of the template itself is left alone. The limits
    // below apply to the key.
    EXPECT_EQ(fillUrl(map.getValue("url"), "a"), "http://host/../a/$.png");
    EXPECT_EQ(map.getHeroXmlAssectUrl("Worker"), "/assets/avatar/Worker.xml");
    EXPECT_EQ(map.getTechIconAssetUrl(3, false), "/assets/tech/tech3_disable.png");
    // The keys cover parent folders written plainly, percent-encoded, with a backslash and with a
    // carriage return between the dots, as well as absolute paths and full addresses. Each gives
    // an empty URL.
    for (const char* key : {"../x", "a/../../x", "%2e%2e/x", "/x", "..\\x", ".\r./x", "http://x"}) {
        EXPECT_EQ(map.getPetAssectUrl(key), "") << key;
    }
}

} // namespace
} // namespace tavrenn::test
