#pragma once

#include "platform/amf/ByteStream.h"

namespace tavrenn {

class Value;

/// The two generations of the Action Message Format. The numbers are the packet versions.
enum class AmfEncoding { Amf0 = 0, Amf3 = 3 };

/// Appends one value, with reference tables of its own. Absent list entries are written as
/// undefined. Throws `AmfError` for what the format cannot hold.
void writeAmf(ByteWriter& out, const Value& value, AmfEncoding encoding);

/// The memory that values may unfold into. A reference costs two bytes and may stand for any
/// amount.
struct AmfAllowance {
    std::size_t bytesLeft = std::size_t{64} << 20;
};

/// Reads one value, with reference tables of its own, and takes what it makes off the allowance.
///
/// `Value` has fewer kinds than the format: a date reads as its milliseconds, XML and raw bytes as
/// text, a vector as a list, and a typed object or a dictionary as a plain object. An array with
/// named members reads as a list when all its names are indices, otherwise as an object.
///
/// The bytes need not be trusted: damage, a value that contains itself, and input that nests too
/// deeply or unfolds into too much memory all throw `AmfError`.
Value readAmf(ByteReader& in, AmfEncoding encoding, AmfAllowance& allowance);

} // namespace tavrenn
