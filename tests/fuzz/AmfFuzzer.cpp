// The AMF reader: any bytes give a packet or an `AmfError`, and what was read can be written and
// read again unchanged.

#include "fuzz/Fuzz.h"
#include "platform/amf/AmfPacket.h"
#include "platform/value/Json.h"

namespace tavrenn::test::fuzz {

std::vector<std::string> seeds() {
    using namespace std::string_literals;
    const Value body =
        parseJson(R"({"a": [1, -1, 300000000, 0.5, null, true, "a", "名"], "b": {"a": {}}})")
            .value();
    std::vector<std::string> packets;
    for (const AmfEncoding version : {AmfEncoding::Amf0, AmfEncoding::Amf3}) {
        packets.push_back(encodePacket({version, {{"header", true, 1}}, {{"a.b", "/0", body}}}));
    }
    // What the writer never writes: references, sealed members and arrays with named members.
    const std::string envelope = "\0\3\0\0\0\1\0\0\0\0\0\0\0\0"s;
    packets.push_back(envelope + "\x11\x09\x07\x01\x0A\x13\x01\x03x\x02\x0A\x01\x03\x0A\x02");
    packets.push_back(envelope + "\x0A\0\0\0\2\x08\0\0\0\0\0\1"s + "7\x05\0\0\x09\x07\0\1"s);
    return packets;
}

void run(std::string_view input) {
    std::string written;
    try {
        written = encodePacket(decodePacket(input));
    } catch (const AmfError&) {
        return;
    }
    try {
        check(encodePacket(decodePacket(written)) == written, "a packet survives the round trip");
    } catch (const AmfError& error) {
        // The writer spells references out, which may cost more to read than they did.
        check(std::string_view(error.what()).ends_with("too much"), error.what());
    }
}

} // namespace tavrenn::test::fuzz
