/*
 * Builds the MD5 values that go with requests and log records. `signRequest` joins the key and the
 * request's fields into one text and hashes it once, using `getSignString` to flatten nested
 * values. The order of the pieces is part of the result, so whoever checks a digest must join them
 * identically.
 */
#include "rules/Signing.h"

#include "platform/value/Value.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace tavrenn::rules {
namespace {

std::string signStringOfMember(const Value& value) {
    // Recurses through `getSignString` for lists and objects.
    return value.isNumber() || value.isText() ? value.toText() : getSignString(value);
}

} // namespace

std::string md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("The system's OpenSSL offers no MD5");
    }
    std::string text;
    for (const unsigned byte : digest) {
        // Two digits per byte keep the leading zero: 10 becomes "0a".
        text += fmt::format("{:02x}", byte);
    }
    return text;
}

std::string getSignString(const Value& value) {
    std::string text;
    for (const Value& item : value.items()) {
        text += signStringOfMember(item);
    }
    for (const Value::Member& member : value.members()) {
        text += signStringOfMember(member.value);
    }
    return text;
}

std::string signRequest(std::string_view signingKey, const Value& request) {
    std::string text(signingKey);
    for (const char* key : {"uid", "sns_id", "gameuid", "authcode", "time"}) {
        text += request[key].textOr();
    }
    const Value::List& commands = request["data"].items();
    for (const Value& command : commands) {
        text += command["commandName"].textOr();
    }
    // A second loop, because all the command names come before the first parameters.
    for (const Value& command : commands) {
        text += getSignString(command["params"].at(0));
    }
    return md5Hex(text + getSignString(request["metadata"]));
}

std::string logToken(std::string_view time, std::string_view logSalt) {
    return md5Hex(std::string(time).append(logSalt));
}

} // namespace tavrenn::rules
