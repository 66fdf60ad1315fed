#include "world/Orders.h"

#include <cstdio>
#include <exception>
#include <fmt/core.h>

/// Draws the world's art for the game database in DATA_DIR and writes it into OUT_DIR.
int main(int argc, char** argv) {
    using namespace tavrenn::content;
    if (argc != 3) {
        fmt::print(stderr, "Usage: tavrenn-generate-world DATA_DIR OUT_DIR\n");
        return 2;
    }
    try {
        const Catalogue catalogue = Catalogue::load(std::string(argv[1]) + "/database.local.xml");
        Studio studio(argv[2]);
        orderGround(studio, catalogue);
        orderBuildings(studio, catalogue);
        orderCharacters(studio, catalogue);
        orderShopPictures(studio, catalogue);
        orderEffects(studio);
        studio.deliver();
    } catch (const std::exception& error) {
        fmt::print(stderr, "tavrenn-generate-world: {}\n", error.what());
        return 1;
    }
    return 0;
}
