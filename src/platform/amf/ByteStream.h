#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tavrenn {

/// Bytes that are not valid AMF, or a value that AMF cannot hold.
class AmfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Builds a string of big-endian fields.
class ByteWriter {
public:
    void u8(std::uint8_t value);
    void u16(std::uint16_t value);
    void u32(std::uint32_t value);
    void f64(double value);
    void bytes(std::string_view bytes);
    /// A 16-bit count; throws `AmfError` when it does not fit.
    void count16(std::size_t count);
    /// A text behind its 16-bit length.
    void utf(std::string_view text);

    const std::string& written() const { return _bytes; }

private:
    std::string _bytes;
};

/// Reads big-endian fields from bytes that outlive it. Reading past the end throws `AmfError`.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _rest(bytes) {}

    std::uint8_t u8();
    std::uint16_t u16();
    std::uint32_t u32();
    double f64();
    std::string_view bytes(std::size_t count);
    /// A text behind its 16-bit length.
    std::string_view utf();
    /// Takes the next byte only if it is `expected`.
    bool skip(std::uint8_t expected);

    std::size_t remaining() const { return _rest.size(); }

private:
    std::string_view _rest;
};

} // namespace tavrenn
