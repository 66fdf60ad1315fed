#include "common/Program.h"
#include "world/Orders.h"

/// Draws the world's art for the game database in DATA_DIR and writes it into OUT_DIR.
int main(int argc, char** argv) {
    using namespace tavrenn::content;
    return runProgram(argc, argv, [](const std::string& dataDir, const std::string& outDir) {
        const Catalogue catalogue = Catalogue::load(dataDir + "/database.local.xml");
        Studio studio(outDir);
        orderGround(studio, catalogue);
        orderBuildings(studio, catalogue);
        orderCharacters(studio, catalogue);
        orderShopPictures(studio, catalogue);
        orderEffects(studio);
        studio.deliver();
    });
}
