#pragma once

#include <cstdint>

/// The type markers and limits that the reader and the writer share.
namespace tavrenn {

enum class Amf0Marker : std::uint8_t {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    EcmaArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0A,
    Date = 0x0B,
    LongString = 0x0C,
    Unsupported = 0x0D,
    XmlDocument = 0x0F,
    TypedObject = 0x10,
    SwitchToAmf3 = 0x11,
};

enum class Amf3Marker : std::uint8_t {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    IntVector,
    UintVector,
    DoubleVector,
    ObjectVector,
    Dictionary,
};

/// The low bit of an AMF3 length: clear when the rest is an index into a reference table.
inline constexpr std::uint32_t AMF3_INLINE = 1;

/// The bits of an object's header above that one.
inline constexpr std::uint32_t AMF3_INLINE_TRAITS = 1;
inline constexpr std::uint32_t AMF3_EXTERNALIZABLE = 2;
inline constexpr std::uint32_t AMF3_DYNAMIC = 4;

/// How many values 29 bits hold.
inline constexpr std::int32_t AMF3_INTEGER_RANGE = 1 << 29;

} // namespace tavrenn
