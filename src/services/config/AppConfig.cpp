/*
 * Hands out references into one shared `Stores` object, so what one caller fills, all the others
 * read.
 */
#include "services/config/AppConfig.h"

#include "platform/core/Scope.h"

namespace tavrenn::AppConfig {
namespace {

struct Stores {
    Config env;
    Config game;
    Config text;
};

} // namespace

Config& env() {
    return single<Stores>().env;
}

Config& game() {
    return single<Stores>().game;
}

Config& text() {
    return single<Stores>().text;
}

} // namespace tavrenn::AppConfig
