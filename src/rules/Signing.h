#pragma once

#include <string>
#include <string_view>

namespace tavrenn {
class Value;
}

/// How a request proves to the gateway that it comes from the game. Texts are hashed as UTF-8.
namespace tavrenn::rules {

/// The MD5 digest as 32 lowercase hexadecimal digits.
std::string md5Hex(std::string_view bytes);

/// The numbers and texts inside a list or object, depth first and in order, without separators.
/// Anything that has no members gives the empty text.
std::string getSignString(const Value& value);

/// The "authkey" of a request object, from its ids, its "time", the names and first parameters
/// of the commands in "data", and its "metadata". The request may have any shape.
std::string signRequest(std::string_view signingKey, const Value& request);

/// The "token" of a log record with that "time".
std::string logToken(std::string_view time, std::string_view logSalt);

} // namespace tavrenn::rules
