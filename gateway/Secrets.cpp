/*
 * Reads the signing key and the log salt from the environment, and either insists on both or makes
 * up whichever is absent. An empty variable counts as an unset one.
 */
#include "gateway/Secrets.h"

#include <cstdlib>
#include <random>
#include <stdexcept>

namespace tavrenn::gateway {
namespace {

constexpr char KEY_VARIABLE[] = "TAVRENN_SIGNING_KEY";
constexpr char SALT_VARIABLE[] = "TAVRENN_LOG_SALT";
constexpr std::size_t KEY_LENGTH = 34;
constexpr std::size_t SALT_LENGTH = 12;

// getenv gives null for an unset name, and a std::string must not be built from null.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The length applies only to made-up text; a value that was set is kept at its own length.
std::string variableOrRandom(const char* name, std::size_t length) {
    std::string text = variable(name);
    if (text.empty()) {
        std::random_device source;
        std::uniform_int_distribution<int> printable('!', '~');
        while (text.size() < length) {
            text += static_cast<char>(printable(source));
        }
    }
    return text;
}

} // namespace

Secrets Secrets::fromEnvironment() {
    Secrets secrets{variable(KEY_VARIABLE), variable(SALT_VARIABLE)};
    if (secrets.signingKey.empty() || secrets.logSalt.empty()) {
        throw std::runtime_error(std::string("Set ") + KEY_VARIABLE + " and " + SALT_VARIABLE +
                                 ", to the same values for the gateway and its clients.");
    }
    return secrets;
}

Secrets Secrets::fromEnvironmentOrRandom() {
    return {variableOrRandom(KEY_VARIABLE, KEY_LENGTH),
            variableOrRandom(SALT_VARIABLE, SALT_LENGTH)};
}

} // namespace tavrenn::gateway
