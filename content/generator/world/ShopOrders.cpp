/*
 * Orders the shop's pictures: a card and a thumbnail for each building, a card for each ware and a
 * picture for each shop tab. The orders only store closures, so modelling and rendering happen
 * later, when the studio delivers. Each closure copies the building or name it needs and builds
 * its own model, so the jobs share nothing that changes.
 */
#include "world/Orders.h"
#include "world/models/Designs.h"
#include "world/models/Wares.h"
#include "world/render/Renderer.h"

namespace tavrenn::content {
namespace {

constexpr const char* FOLDER = "shop/images/";
constexpr int CARD_SIZE = 220;
constexpr int THUMBNAIL_SIZE = 64;

Image photograph(const Model& model, int width, int height, double tilt) {
    // The outline grows with the picture: 64 pixels high gives about 1.21, 220 gives about 1.73.
    const Camera camera{.width = width,
                        .height = height,
                        .tilt = tilt,
                        .outline = 1 + height / 300.0,
                        .grounded = false};
    return render(model, camera.fittedTo(model, height * 0.04));
}

/// Buildings leave a margin round them, which the picture does without; the camp fills its cells.
double turfSide(int cells) {
    // Four cells give a side of 114, five give 160.
    return cells < 5 ? 26 * cells + 10 : 32 * cells;
}

/// A new building on a piece of turf.
Image buildingPicture(const Catalogue::Building& building, int size) {
    const Design& design = Design::of(building.key);
    Model model;
    const Pen pen(model);
    const double side = design.span ? 66 : turfSide(building.cells);
    const Pen turf = design.span ? pen.at(-16, -16, 0) : pen;
    // Grass lies from -3 to 0 and soil from -9 to -3, which leaves the ground the building is
    // drawn on at height 0.
    turf.up(-3).box({side, side, 3}, {palette::GRASS, Pattern::Mottled}, 1.5);
    turf.up(-9).box({side - 2, side - 2, 6}, {rgb(0x9A6A40), Pattern::Mottled});
    design.drawComplete(pen, Style::of(1, building.levels, design.firstGrade));
    return photograph(model, size, size, 0.55);
}

Image warePicture(const std::string& name, int width, int height) {
    Model model{.closeUp = true};
    drawWare(Pen(model), name);
    return photograph(model, width, height, 0.45);
}

} // namespace

void orderShopPictures(Studio& studio, const Catalogue& catalogue) {
    for (const Catalogue::Building& building : catalogue.buildings) {
        // The set drops the second name when it equals the key; otherwise two jobs would write the
        // same files.
        for (const std::string& name : std::set{building.name, building.key}) {
            studio.orderLockable(FOLDER + name,
                                 [building] { return buildingPicture(building, CARD_SIZE); });
        }
        studio.orderFrame(SHOP_ATLAS, building.key + "_1_SE",
                          [building] { return buildingPicture(building, THUMBNAIL_SIZE); });
    }
    for (const std::string& name : catalogue.wares) {
        studio.orderLockable(FOLDER + name,
                             [name] { return warePicture(name, CARD_SIZE, CARD_SIZE); });
    }
    for (const std::string& tab : catalogue.shopTabs) {
        studio.orderFile(FOLDER + tab + ".png", [tab] { return warePicture(tab, 249, 190); });
    }
}

} // namespace tavrenn::content
