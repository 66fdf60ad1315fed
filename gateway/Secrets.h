#pragma once

#include <string>

namespace tavrenn::gateway {

/// What the client and the gateway must both know. Never log these.
struct Secrets {
    std::string signingKey;
    std::string logSalt;

    /// From TAVRENN_SIGNING_KEY and TAVRENN_LOG_SALT, for a client and a gateway that run apart.
    /// Throws `std::runtime_error`, with a line that says what to set, when either is missing.
    static Secrets fromEnvironment();

    /// For embedded play: what the environment lacks is made up for this run.
    static Secrets fromEnvironmentOrRandom();
};

} // namespace tavrenn::gateway
