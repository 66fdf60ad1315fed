#pragma once

#include <stdexcept>
#include <string>

namespace tavrenn::gateway {

/// Why a request was turned down. Throwing one undoes whatever the request had done so far.
class Refusal : public std::runtime_error {
public:
    /// The reply's "errorCode".
    enum class Code { Malformed = 1, Unauthorized, UnknownCommand, Forbidden, Storage };

    Refusal(Code code, const std::string& message) : std::runtime_error(message), _code(code) {}

    Code code() const { return _code; }

private:
    Code _code;
};

/// Refuses a move that the rules forbid.
inline void require(bool isAllowed, const char* otherwise) {
    if (!isAllowed) {
        throw Refusal(Refusal::Code::Forbidden, otherwise);
    }
}

} // namespace tavrenn::gateway
