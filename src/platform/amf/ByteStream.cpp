/*
 * Writes and reads the big-endian fields that AMF is made of. Wider fields are built from narrower
 * ones, down to single bytes, and the reader's bounds check sits in bytes(), which its other reads
 * go through; skip() alone looks at the rest directly.
 */
#include "platform/amf/ByteStream.h"

#include <bit>
#include <limits>

namespace tavrenn {

void ByteWriter::u8(std::uint8_t value) {
    _bytes.push_back(static_cast<char>(value));
}

void ByteWriter::u16(std::uint16_t value) {
    u8(static_cast<std::uint8_t>(value >> 8));
    u8(static_cast<std::uint8_t>(value));
}

void ByteWriter::u32(std::uint32_t value) {
    u16(static_cast<std::uint16_t>(value >> 16));
    u16(static_cast<std::uint16_t>(value));
}

void ByteWriter::f64(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    u32(static_cast<std::uint32_t>(bits >> 32));
    u32(static_cast<std::uint32_t>(bits));
}

void ByteWriter::bytes(std::string_view bytes) {
    _bytes.append(bytes);
}

void ByteWriter::count16(std::size_t count) {
    if (count > std::numeric_limits<std::uint16_t>::max()) {
        throw AmfError("a length does not fit in 16 bits");
    }
    u16(static_cast<std::uint16_t>(count));
}

void ByteWriter::utf(std::string_view text) {
    // Throws before anything is appended, so a text that is too long leaves the output as it was.
    count16(text.size());
    bytes(text);
}

std::uint8_t ByteReader::u8() {
    return static_cast<std::uint8_t>(bytes(1).front());
}

std::uint16_t ByteReader::u16() {
    // Read in a statement of its own, because C++ does not fix which operand of | is evaluated
    // first.
    const unsigned high = u8();
    return static_cast<std::uint16_t>(high << 8 | u8());
}

std::uint32_t ByteReader::u32() {
    const std::uint32_t high = u16();
    return high << 16 | u16();
}

double ByteReader::f64() {
    const std::uint64_t high = u32();
    return std::bit_cast<double>(high << 32 | u32());
}

std::string_view ByteReader::bytes(std::size_t count) {
    // Without this check substr() would quietly return fewer bytes.
    if (count > _rest.size()) {
        throw AmfError("the bytes end too early");
    }
    const std::string_view taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
}

std::string_view ByteReader::utf() {
    return bytes(u16());
}

bool ByteReader::skip(std::uint8_t expected) {
    // At the end of the bytes this is false rather than an error.
    if (!_rest.starts_with(static_cast<char>(expected))) {
        return false;
    }
    _rest.remove_prefix(1);
    return true;
}

} // namespace tavrenn
