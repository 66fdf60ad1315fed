/*
 * Turns a tree of values into AMF0 or AMF3 bytes, appended to a ByteWriter as the tree is walked
 * depth first. Each encoding has its own writer, whose write() picks the marker for a value's kind
 * and calls itself for list items and object members. An AmfError can come halfway through, and
 * the bytes written until then stay in the output.
 */
#include "platform/amf/Amf.h"
#include "platform/amf/AmfMarkers.h"
#include "platform/value/Convert.h"
#include "platform/value/Value.h"

#include <cmath>
#include <limits>
#include <unordered_map>

namespace tavrenn {
namespace {

/// Both encodings end an object with an empty name.
const std::string& nameOf(const Value::Member& member) {
    // Written out, such a name would be taken for the end of the object, and the members after it
    // misread.
    if (member.key.empty()) {
        throw AmfError("a member has no name");
    }
    return member.key;
}

class Amf0Writer {
public:
    explicit Amf0Writer(ByteWriter& out) : _out(out) {}

    void write(const Value& value) {
        using enum Amf0Marker;
        switch (value.kind()) {
        case Value::Kind::Undefined:
            return mark(Undefined);
        case Value::Kind::Null:
            return mark(Null);
        case Value::Kind::Boolean:
            mark(Boolean);
            return _out.u8(value.toBool());
        case Value::Kind::Number:
            mark(Number);
            return _out.f64(value.toNumber());
        case Value::Kind::Text:
            return writeText(value.toText());
        case Value::Kind::List:
            return writeList(value.items());
        case Value::Kind::Object:
            return writeObject(value.members());
        }
    }

private:
    void mark(Amf0Marker marker) { _out.u8(static_cast<std::uint8_t>(marker)); }

    void writeText(const std::string& text) {
        // A text of 65535 bytes still gets the 16-bit length; one byte more needs the long form.
        if (text.size() <= std::numeric_limits<std::uint16_t>::max()) {
            mark(Amf0Marker::String);
            _out.utf(text);
        } else {
            mark(Amf0Marker::LongString);
            _out.u32(static_cast<std::uint32_t>(text.size()));
            _out.bytes(text);
        }
    }

    void writeList(const Value::List& items) {
        mark(Amf0Marker::StrictArray);
        _out.u32(static_cast<std::uint32_t>(items.size()));
        for (const Value& item : items) {
            write(item);
        }
    }

    void writeObject(const Value::Members& members) {
        mark(Amf0Marker::Object);
        for (const Value::Member& member : members) {
            _out.utf(nameOf(member));
            write(member.value);
        }
        _out.utf("");
        mark(Amf0Marker::ObjectEnd);
    }

    ByteWriter& _out;
};

/// Values have no identity, so only texts are ever written as references.
class Amf3Writer {
public:
    explicit Amf3Writer(ByteWriter& out) : _out(out) {}

    void write(const Value& value) {
        using enum Amf3Marker;
        switch (value.kind()) {
        case Value::Kind::Undefined:
            return mark(Undefined);
        case Value::Kind::Null:
            return mark(Null);
        case Value::Kind::Boolean:
            return mark(value.toBool() ? True : False);
        case Value::Kind::Number:
            return writeNumber(value.toNumber());
        case Value::Kind::Text:
            mark(String);
            return writeText(value.toText());
        case Value::Kind::List:
            return writeList(value.items());
        case Value::Kind::Object:
            return writeObject(value.members());
        }
    }

private:
    void mark(Amf3Marker marker) { _out.u8(static_cast<std::uint8_t>(marker)); }

    /// Seven bits a byte, the high bit saying that more follow; a fourth byte holds eight.
    void writeU29(std::size_t value) {
        if (value >= AMF3_INTEGER_RANGE) {
            throw AmfError("a length does not fit in 29 bits");
        }
        // From 2^21 on all four bytes are written, even when the first group is zero, because only
        // the four-byte form ends in eight bits. Below that, leading zero groups are skipped: 300
        // gives 0x82 0x2C.
        const bool isLong = value >= 1 << 21;
        for (int shift = isLong ? 22 : 14; shift >= 7; shift -= 7) {
            if (isLong || value >> shift != 0) {
                _out.u8(static_cast<std::uint8_t>(value >> shift | 0x80));
            }
        }
        _out.u8(static_cast<std::uint8_t>(isLong ? value : value & 0x7F));
    }

    // The shift frees the low bit for the flag that tells inline data from a reference.
    void writeInline(std::size_t header) { writeU29(header << 1 | AMF3_INLINE); }

    void writeNumber(double number) {
        const std::int32_t whole = toInt(number);
        const bool fits = whole >= -AMF3_INTEGER_RANGE / 2 && whole < AMF3_INTEGER_RANGE / 2;
        // Fractions and NaN fail the comparison, and the sign test keeps -0.0 a double, since an
        // integer zero would lose its sign.
        if (fits && whole == number && std::signbit(number) == (whole < 0)) {
            mark(Amf3Marker::Integer);
            // The mask keeps 29 bits of the two's complement, so -1 becomes 0x1FFFFFFF. Unmasked,
            // a negative number would turn into a huge size and be refused.
            writeU29(whole & (AMF3_INTEGER_RANGE - 1));
        } else {
            mark(Amf3Marker::Double);
            _out.f64(number);
        }
    }

    void writeText(const std::string& text) {
        // The format keeps the empty text out of the table; counting it would shift later indexes.
        if (!text.empty()) {
            // The size before the insertion is the new text's index: 0, then 1. Member names and
            // text values share this numbering.
            const auto [entry, isNew] = _texts.try_emplace(text, _texts.size());
            if (!isNew) {
                writeU29(entry->second << 1);
                return;
            }
        }
        writeInline(text.size());
        _out.bytes(text);
    }

    void writeList(const Value::List& items) {
        mark(Amf3Marker::Array);
        writeInline(items.size());
        // The empty name closes the array's part for named entries, which comes before the items.
        writeText("");
        for (const Value& item : items) {
            write(item);
        }
    }

    /// Every object is anonymous and dynamic, and spells its traits out: a reference would
    /// save one byte, and packet analysers cannot follow it.
    void writeObject(const Value::Members& members) {
        mark(Amf3Marker::Object);
        writeInline(AMF3_INLINE_TRAITS | AMF3_DYNAMIC);
        writeText("");
        for (const Value::Member& member : members) {
            writeText(nameOf(member));
            write(member.value);
        }
        writeText("");
    }

    ByteWriter& _out;
    std::unordered_map<std::string, std::size_t> _texts;
};

} // namespace

// A writer lives for one call, so AMF3 text indexes start from 0 each time.
void writeAmf(ByteWriter& out, const Value& value, AmfEncoding encoding) {
    if (encoding == AmfEncoding::Amf3) {
        Amf3Writer(out).write(value);
    } else {
        Amf0Writer(out).write(value);
    }
}

} // namespace tavrenn
