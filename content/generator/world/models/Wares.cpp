/*
 * Draws the shop's pictures by looking a name up in a table of functions that share one signature.
 * A digit at the end of the name becomes the size, by which packs and shields choose their
 * containers, materials and counts; the tabs ignore it. The packs combine heaps, sacks and chests,
 * and the tabs reuse packs, characters and building designs.
 */
#include "world/models/Wares.h"

#include "world/models/Characters.h"
#include "world/models/Designs.h"
#include "world/models/Props.h"

#include <stdexcept>
#include <string>

namespace tavrenn::content {
namespace {

using namespace materials;
using namespace props;

void gem(const Pen& pen, double radius) {
    pen.scaled(radius).facets({{0, -1}, {1, 0}, {0.62, 0.42}}, 8, metal(palette::GEM));
}

void gemHeap(const Pen& pen, double radius, double height) {
    // A darker dome fills the heap, so that gaps between the gems show more gem colour and not the
    // ground.
    pen.dome(radius * 0.9, height * 0.9, toned(palette::GEM, -0.4));
    const int count = floorToInt(radius * radius / 13);
    for (int index = 0; index < count; ++index) {
        // The square root spreads the gems evenly over the area, and turns of 137.5 degrees, close
        // to the golden angle, keep them from lining up in spokes. With radius 18 and height 14
        // there are 24 gems; number 6 has out = 0.5, so it lies 8.1 from the middle at height
        // 13.5.
        const double out = std::sqrt(static_cast<double>(index) / count);
        const Pen place =
            pen.turned(137.5 * index).at(radius * out * 0.9, 0, height * (1 - out * out) + 3);
        gem(place.pitched(between(0, 55, index)).rolled(between(-30, 30, index, 1)), 6);
    }
}

void sack(const Pen& pen, Color cloth) {
    // The neck is narrowest at 27, where the cord goes, and the mouth closes at 31, which is where
    // the packs set their heaps.
    pen.lathe({{10, 0}, {18, 3}, {21, 11}, {19, 20}, {13, 27}, {16, 32}, {0, 31}},
              {cloth, Pattern::Mottled});
    pen.up(27).ring(13.4, 1.4, palette::DARK_WOOD);
    pen.up(32).ring(15, 2.2, toned(cloth, 0.2));
}

void gemPack(const Pen& pen, int size) {
    if (size == 1) {
        gem(pen.at(-3, -3, 14).rolled(12), 13);
    } else if (size == 2) {
        gemHeap(pen, 18, 14);
    } else if (size == 3) {
        sack(pen, palette::VIOLET);
        gemHeap(pen.up(31), 13, 8);
    } else {
        chest(pen.turned(-20), size == 4 ? PLANKS : glossy(palette::BLUE), size == 4 ? IRON : GOLD,
              rgb(0xA82C40));
        // The stretched heap reaches 25 by 18 from its centre, inside the chest's half size of 28
        // by 21.
        gemHeap(pen.turned(-20).up(20).scaled(1.25, 0.9, 1), 20, size == 4 ? 8 : 18);
    }
    if (size >= 5) {
        gemHeap(pen.at(34, 14, 0), 14, 10);
    }
    const double out = 6 + size * 6;
    gem(pen.at(out, out * 0.1, 4).rolled(35), 6.5);
    gem(pen.at(out * 0.1, out + 2, 4).pitched(35), 6.5);
}

void coinPack(const Pen& pen, int size) {
    if (size == 1) {
        coinHeap(pen, 15, 11);
    } else if (size == 2) {
        sack(pen, palette::WOOD);
        coinHeap(pen.up(31), 14, 8);
    } else {
        chest(pen.turned(-20), PLANKS, IRON, rgb(0xA82C40));
        coinHeap(pen.turned(-20).up(21).scaled(1.2, 0.9, 1), 20, 16);
    }
    const double out = 6 + size * 9;
    // Each coin lies 2.6 above the last, shifted by less than one unit so the stack looks uneven.
    // Size 3 gives six coins.
    for (int layer = 0; layer < 3 + size; ++layer) {
        coin(pen.at(out + chance(layer), 2 + chance(layer, 1), 1 + 2.6 * layer), 6.5);
    }
    coin(pen.at(8, out, 7).turned(-30).rolled(70), 7.5);
}

void oilPack(const Pen& pen, int size) {
    const std::array<Vec2, 3> places{{{0, 0}, {-20, 12}, {10, -22}}};
    // There are places for three casks, so larger sizes draw no more.
    for (int index = 0; index < std::min(size, 3); ++index) {
        const Vec2 place = places[static_cast<std::size_t>(index)];
        const Pen cask = pen.at(place.x, place.y, 0);
        barrel(cask, 12, OIL);
        // Flattened to 0.4 along x and set at the barrel's radius, the drop becomes an emblem on
        // its side.
        oilDrop(cask.turned(45).at(12, 0, 12).scaled(0.4, 1, 1), 3.6);
    }
    pen.at(14, 12, 0).dome(11, 1.5, OIL);
    oilDrop(pen.at(19, 7, 6), 6);
}

void shield(const Pen& pen, int size) {
    const Pen face = pen.turned(-33).rolled(-14);
    const Material rim = size == 1 ? IRON : size == 2 ? STEEL : GOLD;
    const Material field = size == 1 ? PLANKS : glossy(size == 2 ? palette::BLUE : palette::RED);
    face.slab(heater(21), 3, field);
    const Outline edge = heater(21);
    for (std::size_t index = 0; index < edge.size(); ++index) {
        const Vec2 from = edge[index];
        // The remainder joins the last point to the first, closing the rim.
        const Vec2 to = edge[(index + 1) % edge.size()];
        face.rod({from.x, 1, from.y}, {to.x, 1, to.y}, 2.3, rim);
    }
    face.at(0, 2, 1).slab(star(5, 11, 5.2), 3, size == 1 ? STEEL : GOLD);
    // Size 1 has no sword, size 2 has one and size 3 has a crossed pair. They lie at negative y,
    // behind the face, while the star is in front.
    for (int blade = 1; blade < size; ++blade) {
        sword(face.at(0, -4, 0).pitched(blade == 1 ? 42 : -42).up(-31).scaled(0.55, 0.55, 1), 70);
    }
}

void model(const Pen& pen, std::string_view key, int grade) {
    // With one level in all, Style::of returns exactly the given grade.
    Design::of(key).drawComplete(pen, Style::of(1, 1, grade));
}

void treasureTab(const Pen& pen, int) {
    gemPack(pen, 5);
    coinHeap(pen.at(-18, 38, 0), 15, 11);
}

void resourcesTab(const Pen& pen, int) {
    model(pen.at(34, -44, 0), "MagicMine", 2);
    model(pen.at(-30, 40, 0), "GoldMine", 2);
}

void armyTab(const Pen& pen, int) {
    characterOf("Cyclops")(pen.at(-10, -10, 0).turned(50), {});
    characterOf("Marksman")(pen.at(24, -12, 0).turned(35), {});
    characterOf("Workman")(pen.at(-6, 28, 0).turned(60), {});
}

void defenceTab(const Pen& pen, int) {
    model(pen.at(30, -50, 0), "ArrowTower", 3);
    model(pen.at(-22, 34, 0), "Mortar", 2);
}

using Ware = void (*)(const Pen&, int size);

constexpr std::pair<std::string_view, Ware> WARES[] = {
    {"GemPack", gemPack},        {"CoinPack", coinPack}, {"OilPack", oilPack},
    {"Treasure", treasureTab},   {"Army", armyTab},      {"Defence", defenceTab},
    {"Resources", resourcesTab}, {"Shield", shield},
};

} // namespace

// "GemPack3" draws GemPack at size 3, and a plain "Shield" is drawn at size 3 too. A final 0 is
// not taken as a size but stays part of the name, so "GemPack0" matches nothing and throws.
void drawWare(const Pen& pen, std::string_view name) {
    constexpr int GRANDEST = 3;
    const bool numbered = !name.empty() && name.back() >= '1' && name.back() <= '9';
    const std::string_view kind = numbered ? name.substr(0, name.size() - 1) : name;
    for (const auto& [known, ware] : WARES) {
        if (known == kind) {
            ware(pen, numbered ? name.back() - '0' : GRANDEST);
            return;
        }
    }
    throw std::runtime_error("No shop picture is designed for " + std::string(name));
}

} // namespace tavrenn::content
