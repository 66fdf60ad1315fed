/*
 * Reads one AMF0 or AMF3 value by recursive descent. Simple values are returned directly; lists,
 * objects and other referable values go through an ObjectTable, from which later references are
 * copied. An AMF0 value can switch to AMF3 at any depth, and the inner reader then goes on with
 * the same bytes, depth and allowance. The allowance is charged for copies, list slots and
 * repeated text, and together with the depth limit it bounds what a small input can unfold into.
 * Damage is reported by throwing AmfError.
 */
#include "platform/amf/Amf.h"
#include "platform/amf/AmfMarkers.h"
#include "platform/value/Value.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace tavrenn {
namespace {

// Bounds the recursion of the readers as well as the nesting of the result. Depth 64 is still
// accepted, 65 throws.
constexpr int MAX_DEPTH = 64;
/// Finding a member takes time in proportion to their number.
constexpr std::size_t MAX_MEMBERS = 1024;

/// Pays for everything that the reader makes.
class Allowance {
public:
    // Keeps a reference to the caller's counter, so that spending carries over from one value to
    // the next.
    explicit Allowance(AmfAllowance& shared) : _left(shared.bytesLeft) {}

    void spend(std::size_t bytes) {
        // Compared before subtracting, because the unsigned counter would wrap round.
        if (bytes > _left) {
            throw AmfError("the value unfolds into too much");
        }
        _left -= bytes;
    }

    /// Pays for a copy of a value that will lie at `depth`.
    void spendOn(const Value& value, int depth) {
        // The depth is that of the copy's new place, not of the original. A value with ten levels
        // below it, referred to at depth 60, would reach depth 70 and throws.
        checkDepth(depth);
        spend(sizeof(Value::Member) + (value.isText() ? value.toText().size() : 0));
        for (const Value& item : value.items()) {
            spendOn(item, depth + 1);
        }
        for (const Value::Member& member : value.members()) {
            spend(member.key.size());
            spendOn(member.value, depth + 1);
        }
    }

    static void checkDepth(int depth) {
        if (depth > MAX_DEPTH) {
            throw AmfError("the value is nested too deeply");
        }
    }

private:
    std::size_t& _left;
};

template <class Entry>
const Entry& lookUp(const std::vector<Entry>& table, std::size_t index) {
    // The index comes straight from the input. With three entries, index 3 already throws.
    if (index >= table.size()) {
        throw AmfError("a reference points to nothing");
    }
    return table[index];
}

/// The lists and objects read so far, in the order in which they began.
class ObjectTable {
public:
    explicit ObjectTable(Allowance& allowance) : _allowance(allowance) {}

    /// Takes the next index, and fills it with what `read` gives.
    template <class Read>
    Value record(const Read& read) {
        // The slot is taken before reading, since an outer value is numbered before those inside
        // it. It stays empty until the value is complete, which is how copyOf() recognises a value
        // that refers to itself. The index is kept rather than a reference, because nested values
        // may make the vector move.
        const std::size_t index = _entries.size();
        _entries.emplace_back();
        Value value = read();
        // Pays for the second copy, which the table keeps. A list three levels down is charged at
        // each level, as each outer entry contains it too.
        _allowance.spendOn(value, 0);
        _entries[index] = value;
        return value;
    }

    Value copyOf(std::size_t index, int depth) {
        const std::optional<Value>& entry = lookUp(_entries, index);
        if (!entry) {
            throw AmfError("a value contains itself");
        }
        // Paid before the copy is made, so that a cheap reference to something huge fails first.
        _allowance.spendOn(*entry, depth);
        return *entry;
    }

private:
    Allowance& _allowance;
    std::vector<std::optional<Value>> _entries;
};

void addMember(Value& object, std::string_view name, Value value) {
    // Tested before the name is looked at: a full object refuses even a name it already has.
    if (object.size() >= MAX_MEMBERS) {
        throw AmfError("an object has too many members");
    }
    object.set(name, std::move(value));
}

std::optional<std::uint32_t> indexNamed(const std::string& name) {
    // Only the plain decimal form survives the way back to text. "7" gives 7, but "07" comes back
    // as "7" and is refused. For "-1", an empty name or a number beyond 32 bits the parse leaves
    // 0, which does not match either.
    std::uint32_t index = 0;
    std::from_chars(name.data(), name.data() + name.size(), index);
    return std::to_string(index) == name ? std::optional(index) : std::nullopt;
}

/// Joins the dense and the named part of an array.
Value arrayOf(Value::List dense, Value named, Allowance& allowance) {
    const auto isIndex = [](const Value::Member& member) {
        return indexNamed(member.key).has_value();
    };
    // A single name that is no index makes the whole array an object, with the dense items under
    // "0", "1" and so on. With no named members at all the result is the dense list.
    if (!std::ranges::all_of(named.members(), isIndex)) {
        for (std::size_t index = 0; index < dense.size(); ++index) {
            addMember(named, std::to_string(index), std::move(dense[index]));
        }
        return named;
    }
    for (const auto& [name, value] : named.members()) {
        const std::size_t index = *indexNamed(name);
        if (index >= dense.size()) {
            // Paid before growing, so a lone name like "4000000000" throws instead of allocating.
            // With two dense items and a member "4", three slots are added; 2 and 3 stay
            // undefined. Where a name meets a dense item, the named value wins.
            allowance.spend((index + 1 - dense.size()) * sizeof(Value));
            dense.resize(index + 1);
        }
        dense[index] = value;
    }
    return dense;
}

/// Nothing is set aside for `count`: a false one runs into the end of the bytes.
template <class Read>
Value::List readItems(std::size_t count, Allowance& allowance, const Read& read) {
    Value::List items;
    while (items.size() < count) {
        allowance.spend(sizeof(Value));
        items.push_back(read());
    }
    return items;
}

class Amf3Reader {
public:
    Amf3Reader(ByteReader& in, Allowance& allowance) : _in(in), _allowance(allowance) {}

    Value read(int depth) {
        Allowance::checkDepth(depth);
        using enum Amf3Marker;
        switch (const auto marker = static_cast<Amf3Marker>(_in.u8())) {
        case Undefined:
            return {};
        case Null:
            return nullptr;
        case False:
        case True:
            return marker == True;
        case Integer: {
            // The 29 bits are in two's complement, so the upper half of the range is negative:
            // 268435455 stays as it is, 268435456 becomes -268435456 and 536870911 becomes -1.
            const auto bits = static_cast<std::int32_t>(readU29());
            return bits < AMF3_INTEGER_RANGE / 2 ? bits : bits - AMF3_INTEGER_RANGE;
        }
        case Double:
            return _in.f64();
        case String:
            return readText();
        default:
            return readReferable(marker, depth);
        }
    }

private:
    struct Traits {
        bool isDynamic;
        std::vector<std::string_view> sealed;
    };

    // Up to three bytes give seven bits each, and a set high bit announces another byte. A fourth
    // gives all its eight, 29 in total. The bytes 0x81 0x00 read as 128.
    std::uint32_t readU29() {
        std::uint32_t value = 0;
        for (int count = 0; count < 3; ++count) {
            const std::uint8_t byte = _in.u8();
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) {
                return value;
            }
        }
        return value << 8 | _in.u8();
    }

    // Also used for names that are thrown away, because they take an index in the text table too.
    // The table holds views, so the input must outlive the reader.
    std::string_view readText() {
        const std::uint32_t header = readU29();
        if (!(header & AMF3_INLINE)) {
            const std::string_view text = lookUp(_texts, header >> 1);
            // A reference pays for the text because a few bytes can have a long one copied again
            // and again.
            _allowance.spend(text.size());
            return text;
        }
        const std::string_view text = _in.bytes(header >> 1);
        // The empty text takes no index; entering it would shift all later references.
        if (!text.empty()) {
            _texts.push_back(text);
        }
        return text;
    }

    Value readReferable(Amf3Marker marker, int depth) {
        if (marker > Amf3Marker::Dictionary) {
            throw AmfError("an AMF3 marker is unknown");
        }
        const std::uint32_t header = readU29();
        // Header 9 means an inline value with 4 as its length, header 8 a reference to entry 4.
        // Dates, bytes and lists share this one table, so each of them must take an index.
        if (!(header & AMF3_INLINE)) {
            return _objects.copyOf(header >> 1, depth);
        }
        return _objects.record([&] { return readInline(marker, header >> 1, depth + 1); });
    }

    Value readInline(Amf3Marker marker, std::uint32_t header, int innerDepth) {
        using enum Amf3Marker;
        switch (marker) {
        case Date:
            return _in.f64();
        case Array: {
            // The named part precedes the dense items in the bytes, so it has to be read first.
            // The header is the number of dense items.
            Value named = readMembers(Value::object(), innerDepth);
            Value::List dense = readItems(header, _allowance, [&] { return read(innerDepth); });
            return arrayOf(std::move(dense), std::move(named), _allowance);
        }
        case Object:
            return readObject(header, innerDepth);
        case IntVector:
        case UintVector:
        case DoubleVector:
        case ObjectVector:
            return readVector(marker, header, innerDepth);
        case Dictionary:
            return readDictionary(header, innerDepth);
        // Only the two XML kinds and byte arrays get here: read() deals with the simple markers
        // and readReferable() refuses unknown ones.
        default:
            return _in.bytes(header);
        }
    }

    Value readMembers(Value object, int innerDepth) {
        for (auto name = readText(); !name.empty(); name = readText()) {
            addMember(object, name, read(innerDepth));
        }
        return object;
    }

    // The header has already lost its lowest bit. From 43 on the wire 21 is left: traits inline,
    // dynamic, and 21 >> 3 = 2 sealed names.
    Traits readTraits(std::uint32_t header) {
        if (!(header & AMF3_INLINE_TRAITS)) {
            return lookUp(_traits, header >> 1);
        }
        // Such a body has no length that would let it be skipped, so reading cannot go on after
        // it.
        if (header & AMF3_EXTERNALIZABLE) {
            throw AmfError("an object has a format of its own");
        }
        readText(); // The name of the class.
        Traits traits{(header & AMF3_DYNAMIC) != 0};
        while (traits.sealed.size() < header >> 3) {
            traits.sealed.push_back(readText());
        }
        return _traits.emplace_back(std::move(traits));
    }

    Value readObject(std::uint32_t header, int innerDepth) {
        // A copy, since objects nested in this one may add traits and move the table.
        const Traits traits = readTraits(header);
        Value object = Value::object();
        for (const std::string_view name : traits.sealed) {
            // Sealed names are not repeated in the bytes. An object that refers to earlier traits
            // gets them all for almost nothing, so they are paid for here.
            _allowance.spend(name.size());
            addMember(object, name, read(innerDepth));
        }
        if (traits.isDynamic) {
            return readMembers(std::move(object), innerDepth);
        }
        return object;
    }

    Value readVector(Amf3Marker marker, std::uint32_t count, int innerDepth) {
        _in.u8(); // Whether the length is fixed.
        if (marker == Amf3Marker::ObjectVector) {
            readText(); // The name of the items' class.
        }
        return readItems(count, _allowance, [&]() -> Value {
            switch (marker) {
            case Amf3Marker::IntVector:
                // Signed items are the same four bytes reinterpreted: 0xFFFFFFFF becomes -1.
                return static_cast<std::int32_t>(_in.u32());
            case Amf3Marker::UintVector:
                return _in.u32();
            case Amf3Marker::DoubleVector:
                return _in.f64();
            default:
                return read(innerDepth);
            }
        });
    }

    Value readDictionary(std::uint32_t count, int innerDepth) {
        _in.u8(); // Whether the keys are weak.
        Value object = Value::object();
        for (std::uint32_t entry = 0; entry < count; ++entry) {
            // A key may be any value and is turned into text. It is read in a statement of its
            // own, because the order in which arguments are evaluated is not fixed and the key
            // comes first in the bytes.
            const std::string name = read(innerDepth).toText();
            addMember(object, name, read(innerDepth));
        }
        return object;
    }

    ByteReader& _in;
    Allowance& _allowance;
    // Built from _allowance, which must therefore be declared before it. Objects, texts and traits
    // are numbered separately.
    ObjectTable _objects{_allowance};
    std::vector<std::string_view> _texts;
    std::vector<Traits> _traits;
};

class Amf0Reader {
public:
    Amf0Reader(ByteReader& in, Allowance& allowance) : _in(in), _allowance(allowance) {}

    Value read(int depth) {
        Allowance::checkDepth(depth);
        using enum Amf0Marker;
        switch (const auto marker = static_cast<Amf0Marker>(_in.u8())) {
        case Number:
            return _in.f64();
        case Boolean:
            return _in.u8() != 0;
        case String:
            return _in.utf();
        case LongString:
        case XmlDocument:
            return _in.bytes(_in.u32());
        case Null:
            return nullptr;
        case Undefined:
        case Unsupported:
            return {};
        case Date: {
            const double milliseconds = _in.f64();
            _in.u16(); // The time zone, which is reserved.
            return milliseconds;
        }
        case Reference:
            return _objects.copyOf(_in.u16(), depth);
        case SwitchToAmf3:
            // Switches for this one value only; the next one is AMF0 again unless it has its own
            // marker.
            return _amf3.read(depth);
        default:
            // Unknown markers land here as well and are refused by readComplex().
            return _objects.record([&] { return readComplex(marker, depth + 1); });
        }
    }

private:
    Value readComplex(Amf0Marker marker, int innerDepth) {
        switch (marker) {
        case Amf0Marker::Object:
            return readMembers(innerDepth);
        case Amf0Marker::TypedObject:
            _in.utf(); // The name of the class.
            return readMembers(innerDepth);
        case Amf0Marker::EcmaArray:
            _in.u32(); // A count, which the end marker makes needless.
            // All items are named here, so the dense part is empty: members "0" and "1" give a
            // list of two, "0" and "a" an object.
            return arrayOf({}, readMembers(innerDepth), _allowance);
        case Amf0Marker::StrictArray:
            return readItems(_in.u32(), _allowance, [&] { return read(innerDepth); });
        default:
            throw AmfError("an AMF0 marker is unknown");
        }
    }

    Value readMembers(int innerDepth) {
        constexpr auto END = static_cast<std::uint8_t>(Amf0Marker::ObjectEnd);
        Value object = Value::object();
        // An empty name ends the object only if the end marker follows; otherwise it is an
        // ordinary member with an empty name.
        for (auto name = _in.utf(); !(name.empty() && _in.skip(END)); name = _in.utf()) {
            addMember(object, name, read(innerDepth));
        }
        return object;
    }

    ByteReader& _in;
    Allowance& _allowance;
    ObjectTable _objects{_allowance};
    // A member rather than a local, so that its tables last through all switches within one AMF0
    // value.
    Amf3Reader _amf3{_in, _allowance};
};

} // namespace

Value readAmf(ByteReader& in, AmfEncoding encoding, AmfAllowance& shared) {
    // What is spent stays spent in the caller's allowance, even if reading throws. The reader is
    // made anew for each call, so no references reach across values.
    Allowance allowance(shared);
    return encoding == AmfEncoding::Amf3 ? Amf3Reader(in, allowance).read(0)
                                         : Amf0Reader(in, allowance).read(0);
}

} // namespace tavrenn
