#pragma once

namespace tavrenn::rules {

/// Why the gateway has refused a request: the reply's "errorCode".
enum class ErrorCode { Malformed = 1, Unauthorized, UnknownCommand, Forbidden, Storage };

} // namespace tavrenn::rules
