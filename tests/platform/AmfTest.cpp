/*
 * Checks the AMF reader and writer against hand-written bytes, given as hex text that bytesOf
 * turns into a byte string. Single values go through written and read, while whole packets go
 * through encodePacket and decodePacket. Expected values are mostly given as JSON and compared as
 * JSON text. Bytes that make no sense must end in an AmfError and in nothing else.
 */
#include "platform/amf/AmfPacket.h"
#include "platform/time/Random.h"
#include "platform/value/Json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavrenn {
namespace {

using enum AmfEncoding;

// Spaces only group the digits for the reader and are dropped first. The rest is taken in pairs,
// so "04 7f" gives the two bytes 4 and 127. The number of digits must be even, or the last one
// alone becomes a byte.
std::string bytesOf(std::string hex) {
    std::erase(hex, ' ');
    std::string bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
    }
    return bytes;
}

std::string repeated(const std::string& text, int count) {
    // Calls itself once for each copy and stops only at zero, so a negative count would never end.
    return count == 0 ? "" : text + repeated(text, count - 1);
}

std::string written(const Value& value, AmfEncoding encoding) {
    ByteWriter out;
    writeAmf(out, value, encoding);
    return out.written();
}

Value read(const std::string& bytes, AmfEncoding encoding) {
    ByteReader in(bytes);
    AmfAllowance allowance;
    Value value = readAmf(in, encoding, allowance);
    // A value must use up its bytes exactly. When readAmf throws, this line is not reached, so the
    // refusal tests see only the AmfError.
    EXPECT_EQ(in.remaining(), 0U);
    return value;
}

struct Case {
    AmfEncoding encoding;
    const char* json;
    std::string hex;
};

Value sample() {
    const Value row = Value::object({{"id", "200001"}, {"level", 3}, {"gone", {}}});
    return Value::object({{"rows", Value::list({row, row, nullptr})},
                          {"name", "你好"},
                          {"time", 1.7e12},
                          {"ok", true}});
}

TEST(Amf, ValuesHaveTheirPublishedBytes) {
    // AMF3 integers hold seven bits a byte, the high bit meaning that more follow, but a fourth
    // byte gives all its eight. So 81 00 is 1 * 128 + 0 = 128. Outside -268435456 to 268435455 a
    // number is written as a double, marker 05. A text seen before becomes a reference, as 06 00
    // for the second "a".
    const Case cases[] = {
        {Amf3, "127", "04 7f"},
        {Amf3, "128", "04 81 00"},
        {Amf3, "16384", "04 81 80 00"},
        {Amf3, "2097152", "04 80 c0 80 00"},
        {Amf3, "268435455", "04 bf ff ff ff"},
        {Amf3, "-1", "04 ff ff ff ff"},
        {Amf3, "-268435456", "04 c0 80 80 00"},
        {Amf3, "268435456", "05 41b0 0000 0000 0000"},
        {Amf3, "1.5", "05 3ff8 0000 0000 0000"},
        {Amf3, R"(["a", "", "a", null, true])", "09 0b 01  06 03 61  06 01  06 00  01  03"},
        {Amf3, R"([{"a": 1}, {"a": 2}])",
         "09 05 01  0a 0b 01 03 61 04 01 01  0a 0b 01 00 04 02 01"},
        {Amf0, R"({"a": [true, "b"]})", "03 0001 61 0a 00000002 01 01 02 0001 62 0000 09"},
        {Amf0, "1.5", "00 3ff8 0000 0000 0000"},
    };
    for (const auto& [encoding, json, hex] : cases) {
        EXPECT_EQ(written(*parseJson(json), encoding), bytesOf(hex)) << json;
        EXPECT_EQ(toJson(read(bytesOf(hex), encoding)), toJson(*parseJson(json)));
    }
    // JSON text is no sure witness for the sign of zero, so it is checked by itself. Written as an
    // integer, -0.0 would lose it.
    EXPECT_TRUE(std::signbit(read(written(-0.0, Amf3), Amf3).toNumber()));
}

TEST(Amf, ReadsWhatOnlyOtherWritersProduce) {
    // In AMF3 the low bit tells new content from a reference. Thus 0a 02 is object 1, the list
    // itself being object 0, and 0a 01 is a new object with traits 0. An array's named part comes
    // before its plain items: the name "3" places 5 at index 3, while "k" turns the whole into an
    // object.
    const Case cases[] = {
        // A class with a sealed member; an object that shares its traits; the first again.
        {Amf3, R"([{"a":1},{"a":2},{"a":1}])",
         "09 07 01  0a 13 03 43 03 61 04 01  0a 01 04 02  0a 02"},
        // Arrays with names: a sparse list, and one that is really an object.
        {Amf3, R"([7,null,null,5])", "09 03 03 33 04 05 01 04 07"},
        {Amf3, R"({"k":5,"0":7})", "09 03 03 6b 04 05 01 04 07"},
        // A date, raw bytes, a vector and a dictionary.
        {Amf3, R"([2,"ab",[-1],{"1":true}])",
         "09 09 01  08 01 4000000000000000  0c 05 6162  0d 03 00 ffffffff  11 03 00 04 01 03"},
        {Amf0, R"([{"a":null},{"a":null}])", "0a 00000002  10 0001 43 0001 61 05 0000 09  07 0001"},
        {Amf0, R"([null,5])", "08 00000002 0001 31 11 04 05 0000 09"},
    };
    for (const auto& [encoding, json, hex] : cases) {
        EXPECT_EQ(toJson(read(bytesOf(hex), encoding)), json);
    }
}

TEST(Amf, RefusesHostileBytes) {
    // Forty lists, each holding the one before it twice.
    std::string doubling = "09 51 01  09 01 01";
    for (int index = 1; index < 40; ++index) {
        // Makes the reference to the list before, which is its index doubled: index 9 gives "12",
        // or 18. The outer list is object 0 and the empty one object 1. The largest, 39, gives
        // "4e" and still fits one byte. Unfolded, the last list would hold 2^39 empty ones.
        const char hex[] = {"01234567"[index / 8], "02468ace"[index % 8], 0};
        doubling += "09 05 01" + repeated(std::string("09") + hex, 2);
    }
    const Case cases[] = {
        {Amf3, "a list in itself", "09 03 01 09 00"},
        {Amf0, "an object in itself", "03 0001 61 07 0000 0000 09"},
        {Amf3, "a reference to no text", "06 02"},
        {Amf3, "a reference to no traits", "0a 05"},
        {Amf3, "a text longer than the bytes", "06 ff ff ff ff 61"},
        {Amf0, "a list longer than the bytes", "0a ffffffff 05"},
        {Amf3, "an index of four thousand million", "09 01 15 34303030303030303030 01 01"},
        {Amf3, "an object with its own format", "0a 07 03 43"},
        {Amf3, "an unknown marker", "12 01"},
        {Amf3, "deep nesting", repeated("09 03 01", 1000) + "01"},
        {Amf3, "a value that unfolds without end", doubling},
    };
    for (const auto& [encoding, what, hex] : cases) {
        EXPECT_THROW(read(bytesOf(hex), encoding), AmfError) << what;
    }
}

TEST(AmfPacket, CarriesHeadersAndMessagesInEitherVersion) {
    // More than the 65535 bytes that a 16-bit length can count, so the AMF0 text needs its long
    // form.
    const std::string longText(70000, 'x');
    for (const AmfEncoding version : {Amf0, Amf3}) {
        const AMFPacket packet = decodePacket(encodePacket(
            {version, {{"note", true, longText}}, {{"Service.call", "/0", sample()}}}));
        EXPECT_EQ(packet.version, version);
        EXPECT_TRUE(packet.headers.at(0).mustUnderstand);
        EXPECT_EQ(packet.headers.at(0).data.toText(), longText);
        EXPECT_EQ(packet.messages.at(0).targetURI, "Service.call");
        EXPECT_EQ(packet.messages.at(0).body, sample());
    }
    // A packet that names no version is written as version 3. The length ffffffff stands for
    // unknown, and 11 switches the body from AMF0 to AMF3.
    EXPECT_EQ(encodePacket({.messages = {{"a", "/0", 1}}}),
              bytesOf("0003 0000 0001 0001 61 0002 2f30 ffffffff 11 04 01"));
}

TEST(AmfPacket, ItsValuesShareOneAllowanceOfMemory) {
    // A list with one item, at index 150000.
    const std::string message = "0000 0000 ffffffff 11 09 01 0d 313530303030 01 01";
    // About twenty bytes ask for 150001 places. One such message is accepted, but eight in one
    // packet are not, so the allowance must not start afresh with each message.
    EXPECT_EQ(decodePacket(bytesOf("0003 0000 0001" + message)).messages[0].body.size(), 150001U);
    EXPECT_THROW(decodePacket(bytesOf("0003 0000 0008" + repeated(message, 8))), AmfError);
}

TEST(AmfPacket, DamageNeverDoesWorseThanAnAmfError) {
    Random random(1);
    for (const AmfEncoding version : {Amf0, Amf3}) {
        const std::string whole = encodePacket({version, {}, {{"a", "/0", sample()}}});
        for (std::size_t length = 0; length < whole.size(); ++length) {
            EXPECT_THROW(decodePacket(whole.substr(0, length)), AmfError);
        }
        int refused = 0;
        for (int round = 0; round < 3000; ++round) {
            std::string damaged = whole;
            // Even rounds draw from 0 to 17, which is 0x11, the highest marker read in these
            // tests, so that more of the damage looks like another kind of value. Odd rounds draw
            // from all byte values.
            damaged[random.between(0, static_cast<int>(whole.size()) - 1)] =
                static_cast<char>(random.between(0, round % 2 == 0 ? 17 : 255));
            try {
                // Damage may still decode, to another value or even the same one, and that is
                // accepted. Any exception but AmfError leaves the loop and fails the test.
                decodePacket(damaged);
            } catch (const AmfError&) {
                ++refused;
            }
        }
        EXPECT_GT(refused, 0);
    }
}

} // namespace
} // namespace tavrenn
