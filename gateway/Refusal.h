#pragma once

#include "rules/ErrorCode.h"

#include <stdexcept>
#include <string>

namespace tavrenn::gateway {

/// Why a request was turned down. Throwing one undoes whatever the request had done so far.
class Refusal : public std::runtime_error {
public:
    using Code = rules::ErrorCode;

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
