#include "interface/ClipWriter.h"
#include "interface/Clips.h"
#include "interface/Emblems.h"
#include "interface/Panels.h"
#include "interface/Scenery.h"

#include <cmath>
#include <fmt/core.h>
#include <stdexcept>
#include <vector>

namespace tavrenn::content {

using namespace palette;

namespace {

constexpr int SCREEN_HEIGHT = 720;
constexpr int SIDE_WIDTH = 420;
constexpr int MAP_WIDTH = 870;
constexpr int SEA_TILE_HEIGHT = 500;
/// The attack window looks for this many islands, and hides those that the database lacks.
constexpr int ISLAND_SLOTS = 41;
/// The window centres its attack button under this point of an island.
constexpr int ISLAND_CENTRE = 56;
/// Room under the last island for that button.
constexpr int MAP_FOOT = 240;

struct Spot {
    int x = 0;
    int y = 0;
};

/// The islands' places on the map, in the order in which they are conquered.
std::vector<Spot> readRoute(const std::string& databasePath) {
    pugi::xml_document database;
    if (const auto result = database.load_file(databasePath.c_str()); !result) {
        throw std::runtime_error(databasePath + ": " + result.description());
    }
    std::vector<Spot> route;
    for (int index = 1; index <= ISLAND_SLOTS; ++index) {
        const std::string query = fmt::format("//BattleMap[@index={}]", index);
        const pugi::xml_node row = database.select_node(query.c_str()).node();
        if (!row) {
            break;
        }
        // The database spreads its islands over a narrower sea than the screen has room for.
        route.push_back({row.attribute("x").as_int() * 7 / 5 + 30, row.attribute("y").as_int()});
    }
    if (route.empty()) {
        throw std::runtime_error(databasePath + " holds no campaign map");
    }
    return route;
}

/// One symbol for each kind of island: grey and padlocked until its "pvebri" covers that.
std::vector<Symbol> islandSymbols(ClipWriter& library) {
    const Symbol brightStar = library.still("island.brightStar", sticker(emblem::star, 32));
    const Symbol darkStar = library.still("island.darkStar", sticker(emblem::emptyStar, 32));
    const Symbol weapon = library.still("island.weapon", sticker(emblem::crossedSwords, 48));
    const Picture padlock = library.picture(sticker(emblem::padlock, 40));
    constexpr Spot ART{ISLAND_CENTRE - scenery::ISLAND_WIDTH / 2, 0};

    std::vector<Symbol> islands;
    for (int kind = 0; kind < scenery::ISLAND_KINDS; ++kind) {
        const Image art = scenery::island(kind);
        const Symbol bright = library.still(fmt::format("island.bright{}", kind + 1), art);

        Symbol island = library.symbol(fmt::format("island.kind{}", kind + 1));
        island.add(library.picture(art.greyedOut()), ART.x, ART.y);
        island.add(padlock, ISLAND_CENTRE - padlock.width / 2, 78);
        island.add("pvebri", bright, ART.x, ART.y);
        // Its place also makes the island tall enough to be scrolled to with its attack button.
        island.add("pveweapon", weapon, ISLAND_CENTRE - 24, 132);
        for (int star = 1; star <= 3; ++star) {
            const int x = ISLAND_CENTRE - 16 + (star - 2) * 31;
            island.add(fmt::format("bristar{}", star), brightStar, x, 4);
            island.add(fmt::format("darstar{}", star), darkStar, x, 4);
        }
        island.addText("islandname", {ART.x, 10, scenery::ISLAND_WIDTH, 30}, {.size = 20});
        islands.push_back(island);
    }
    return islands;
}

void addSeaLanes(ClipWriter& library, Symbol& map, const std::vector<Spot>& route) {
    constexpr double SPACING = 22;
    const Picture dot = library.picture(
        paint(10, 10, [](Pen& pen) { pen.disc(5, 5, 4).fill(WHITE.withAlpha(0.8F)); }));
    const Picture boat = library.picture(scenery::sailingBoat());
    for (std::size_t leg = 1; leg < route.size(); ++leg) {
        const Spot from = route[leg - 1];
        const Spot to = route[leg];
        const int dots = static_cast<int>(std::hypot(to.x - from.x, to.y - from.y) / SPACING);
        for (int step = 1; step < dots; ++step) {
            map.add(dot, from.x + (to.x - from.x) * step / dots + ISLAND_CENTRE - dot.width / 2,
                    from.y + (to.y - from.y) * step / dots + 100);
        }
        if (to.x < 150 || to.x > 600) {
            map.add(boat, MAP_WIDTH - to.x - 130, to.y + 30);
        }
    }
}

Symbol campaignMap(ClipWriter& library, const std::vector<Spot>& route) {
    const std::vector<Symbol> islands = islandSymbols(library);
    Symbol map = library.symbol("campaign.map");
    // Each tile is a row too tall, so that no seam opens when the screen is scaled.
    const Picture sea = library.picture(scenery::sea(MAP_WIDTH, SEA_TILE_HEIGHT + 1));
    for (int y = 0; y < route.back().y + MAP_FOOT; y += SEA_TILE_HEIGHT) {
        map.add(sea, 0, y);
    }
    addSeaLanes(library, map, route);
    for (std::size_t slot = 0; slot < ISLAND_SLOTS; ++slot) {
        const Spot spot = slot < route.size() ? route[slot] : route.back();
        map.add(fmt::format("pve{}", slot + 1), islands[slot % islands.size()], spot.x, spot.y);
    }
    return map;
}

/// A dark plate for a number, with an emblem over its left end.
Image counter(const Drawing& emblem) {
    return paint(220, 64, [&](Pen& pen) {
        pen.picture(panel::smokedGlass(190, 44, 16), 30, 10);
        pen.picture(sticker(emblem, 64), 0, 0);
    });
}

Image sidePanel() {
    const auto draw = [](Pen& pen) {
        const double centre = SIDE_WIDTH / 2.0;
        pen.picture(panel::window(SIDE_WIDTH + 24, SCREEN_HEIGHT + 70), -12, -56);
        pen.rays(centre, 215, 205, 16).glow(GOLD.withAlpha(0.75F), GOLD.withAlpha(0));
        pen.stamp(emblem::crossedSwords, centre, 205, 310);
        pen.stamp(emblem::shield, centre, 212, 180);
        pen.picture(counter(emblem::cup), 100, 380);
        pen.picture(counter(emblem::coin), 100, 608);
    };
    return paint(SIDE_WIDTH + 12, SCREEN_HEIGHT, draw, 4);
}

Symbol playerBattleSide(ClipWriter& library) {
    const Symbol cup = library.still("campaign.cup", sticker(emblem::cup, 48));
    const Symbol button = library.still("campaign.button", panel::button(240, 120, panel::GREEN));
    Symbol side = library.symbol("campaign.side");
    side.add(library.picture(sidePanel()));
    side.addText("playercups", {160, 397, 150, 36}, {.size = 28});
    side.addText("matchcost", {160, 625, 150, 36}, {.size = 28});
    side.addText("matchinfo", {30, 450, 360, 28}, {.size = 20, .color = INK, .outlined = false});
    side.add("matchcup", cup, 340, 388);
    side.add("matchbutton", button, 90, 484);
    return side;
}

} // namespace

void addCampaignScreen(ClipWriter& library, const std::string& databasePath) {
    const Symbol map = campaignMap(library, readRoute(databasePath));
    const Symbol side = playerBattleSide(library);
    Symbol screen = library.symbol("qox.attackPopupSprite");
    screen.add("pvemap", map, 1280 - MAP_WIDTH, 0);
    screen.add("leftSprite", side);
    screen.add(library.picture(counter(emblem::star)), SIDE_WIDTH + 26, 8);
    screen.addText("playerstars", {SIDE_WIDTH + 86, 25, 150, 36}, {.size = 28});
}

} // namespace tavrenn::content
