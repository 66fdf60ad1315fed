/*
 * Checks how texts, numbers, JSON and XML are converted, what input is refused, and how a table of
 * named fields fills a plain struct from an object value.
 */
#include "platform/value/Convert.h"
#include "platform/value/Json.h"
#include "platform/value/PropertyTable.h"
#include "platform/value/Xml.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavrenn {
namespace {

TEST(Convert, TextsReadAsNumbersAndBack) {
    const std::pair<const char*, const char*> cases[] = {{"", "0"},
                                                         {" 12.50 ", "12.5"},
                                                         {"-0x1F", "-31"},
                                                         {"1e21", "1e+21"},
                                                         {"1e-7", "1e-7"},
                                                         {"12px", "NaN"},
                                                         {"nan", "NaN"},
                                                         {"--1", "NaN"},
                                                         {"1e999", "Infinity"},
                                                         {".1", "0.1"},
                                                         {"1700000000000", "1700000000000"}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(toText(toNumber(text)), expected) << text;
    }
    // These two stop at the first character that does not fit, where toNumber() turns the whole
    // text into NaN.
    EXPECT_EQ(parseInt("12.9px"), 12);
    EXPECT_EQ(parseFloat("-1.5em"), -1.5);
}

TEST(Convert, IntegersTruncateWrapAndSurviveNaN) {
    EXPECT_EQ(toInt(-2.9), -2);
    // 2^32 + 1 wraps to 1, and 2^31 on the next line wraps to the lowest int; NaN and infinity
    // become 0.
    EXPECT_EQ(toInt(4294967297.0), 1);
    EXPECT_EQ(toInt(2147483648.0), INT32_MIN);
    EXPECT_EQ(toInt(std::nan("")), 0);
    EXPECT_EQ(toInt(HUGE_VAL), 0);
    // Halves round upwards, unlike std::round, which gives -3 here.
    EXPECT_EQ(roundToInt(-2.5), -2);
    EXPECT_EQ(roundToInt(2.5), 3);
}

TEST(Json, KeepsOrderAndRefusesBadDeepOrWideInput) {
    // z stands before a so that sorting the keys would show up in the output.
    const std::string text = R"({"z":[1,2.5,null,true],"a":{"名":"x\n"}})";
    EXPECT_EQ(toJson(parseJson(text).value()), text);
    EXPECT_FALSE(parseJson("{\"a\":"));
    // The brackets balance, so it is the depth that is refused. Likewise the 2001 members below
    // make valid JSON, refused for their number.
    EXPECT_FALSE(parseJson(std::string(100000, '[') + std::string(100000, ']')));
    std::string wide = "{";
    for (int key = 0; key < 2000; ++key) {
        wide += '"' + std::to_string(key) + "\":0,";
    }
    EXPECT_FALSE(parseJson(wide + "\"last\":0}"));
}

TEST(Xml, ReadsElementsAndRefusesBadInput) {
    const Xml root = Xml::parse("<a n='2'> hi <b><c/></b><c/></a>").value();
    EXPECT_EQ(root.text, "hi");
    EXPECT_EQ(root.number("n"), 2);
    EXPECT_EQ(root.descendants("c").size(), 2U);
    EXPECT_FALSE(Xml::parse("<a><b></a>"));
    EXPECT_FALSE(Xml::parse(""));
}

TEST(PropertyTable, ConvertsToTheFieldsTypeAndSkipsUnknownNames) {
    struct Hut {
        void setName(const std::string& value) { name = value + "!"; }
        int level = 0;
        std::string name;
    };
    const PropertyTable<Hut> table{{"level", &Hut::level}, {"name", &Hut::setName}};
    Hut hut;
    // The text 3.7 is converted and cut to 3, and the number 12 becomes text and passes through
    // the setter, which adds the mark.
    table.apply(hut, Value::object({{"other", 1}, {"level", "3.7"}, {"name", 12}}));
    EXPECT_EQ(hut.level, 3);
    EXPECT_EQ(hut.name, "12!");
}

} // namespace
} // namespace tavrenn
