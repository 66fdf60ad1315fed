/*
 * Turns a packet into bytes and back: version, counted headers, then counted messages, with each
 * value passed to the AMF reader or writer. Each value gets reference tables of its own, while one
 * memory allowance covers a whole decoded packet.
 */
#include "platform/amf/AmfPacket.h"

#include "platform/amf/AmfMarkers.h"

namespace tavrenn {
namespace {

constexpr std::uint32_t UNKNOWN_CONTENT_LENGTH = 0xFFFFFFFF;
constexpr std::size_t MAX_ENTRIES = 8;

void writeBody(ByteWriter& out, const Value& value, AmfEncoding version) {
    out.u32(UNKNOWN_CONTENT_LENGTH);
    // A body starts out as AMF0 even in a version 3 packet, so this marker has to announce the
    // change.
    if (version == AmfEncoding::Amf3) {
        out.u8(static_cast<std::uint8_t>(Amf0Marker::SwitchToAmf3));
    }
    writeAmf(out, value, version);
}

/// The length in front is often not given, so it is never relied on.
Value readBody(ByteReader& in, AmfAllowance& allowance) {
    in.u32();
    // Starting in AMF0 covers both encodings, since the switch marker leads on to AMF3.
    return readAmf(in, AmfEncoding::Amf0, allowance);
}

std::size_t readCount(ByteReader& in) {
    const std::size_t count = in.u16();
    // Checked before the caller resizes its vector to this count.
    if (count > MAX_ENTRIES) {
        throw AmfError("a packet has too many headers or messages");
    }
    return count;
}

} // namespace

std::string encodePacket(const AMFPacket& packet) {
    ByteWriter out;
    out.u16(static_cast<std::uint16_t>(packet.version));
    out.count16(packet.headers.size());
    for (const AMFHeader& header : packet.headers) {
        out.utf(header.name);
        out.u8(header.mustUnderstand);
        writeBody(out, header.data, packet.version);
    }
    out.count16(packet.messages.size());
    for (const AMFMessage& message : packet.messages) {
        out.utf(message.targetURI);
        out.utf(message.responseURI);
        writeBody(out, message.body, packet.version);
    }
    return out.written();
}

AMFPacket decodePacket(std::string_view bytes) {
    ByteReader in(bytes);
    // Shared by all entries, so that many bodies cannot each unfold to the full limit.
    AmfAllowance allowance;
    AMFPacket packet;
    // Any version other than 3 is taken as AMF0.
    const bool isAmf3 = in.u16() == static_cast<std::uint16_t>(AmfEncoding::Amf3);
    packet.version = isAmf3 ? AmfEncoding::Amf3 : AmfEncoding::Amf0;
    packet.headers.resize(readCount(in));
    for (AMFHeader& header : packet.headers) {
        header.name = in.utf();
        header.mustUnderstand = in.u8() != 0;
        header.data = readBody(in, allowance);
    }
    packet.messages.resize(readCount(in));
    for (AMFMessage& message : packet.messages) {
        message.targetURI = in.utf();
        message.responseURI = in.utf();
        message.body = readBody(in, allowance);
    }
    return packet;
}

} // namespace tavrenn
