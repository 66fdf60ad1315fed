/*
 * Paints the ground picture in two stages: first a colour for every pixel, then tufts, pond
 * dressing and plants on top. Placement rests on two measures, the distance in cells from the
 * map's border and the scaled distance from the pond, which the ground and the scattered things
 * share so that they agree on where path and water lie. Noise and planting both wrap round at the
 * picture's edges, which lets copies be laid side by side.
 */
#include "world/flat/Landscape.h"

#include "world/Orders.h"
#include "world/models/Buildings.h"
#include "world/models/Props.h"
#include "world/render/Renderer.h"

namespace tavrenn::content {
namespace {

/// Wider than the world by a belt of forest, so that a screen zoomed right out sees nothing of the
/// path in the next copy.
constexpr int WIDTH = 2688;
constexpr int HEIGHT = 1728;
constexpr Vec2 MAP_TOP(WIDTH / 2.0, 128);
constexpr double MAP_CELLS = 32;
constexpr Vec2 POND(MAP_TOP.x + 748, 1400);

constexpr Color LAWN = rgb(0x8BC951);
constexpr Color FOREST_FLOOR = rgb(0x4E9A45);

// Inverts the diamond projection: 32 pixels right of the map's top corner and 22.4 below it, both
// across and down are 1, which gives cell (1, 0).
Vec2 cellAt(Vec2 pixel) {
    const double across = (pixel.x - MAP_TOP.x) / HALF_CELL_WIDTH;
    const double down = (pixel.y - MAP_TOP.y) / HALF_CELL_HEIGHT;
    return {(down + across) / 2, (down - across) / 2};
}

/// How many cells a pixel lies outside the map; negative inside it.
double beyondMap(Vec2 pixel) {
    const Vec2 cell = cellAt(pixel);
    const double x = std::abs(cell.x - MAP_CELLS / 2) - MAP_CELLS / 2;
    const double y = std::abs(cell.y - MAP_CELLS / 2) - MAP_CELLS / 2;
    // Past a corner the straight distance counts, so 3 cells out one way and 4 the other give 5.
    // Elsewhere the larger value decides, down to -16 in the middle of the map.
    return x > 0 && y > 0 ? std::hypot(x, y) : std::max(x, y);
}

/// Noise whose features are `size` pixels wide, and flattened as the ground is.
double patches(Vec2 pixel, int size) {
    // WIDTH has to be a multiple of the size and HEIGHT of this height, or the noise would not
    // meet at the edges. A size of 128 gives a height of 96, and so 21 by 18 features.
    const int height = size * 3 / 4;
    return noise(pixel.x / size, pixel.y / height, WIDTH / size, HEIGHT / height);
}

/// Below 1 in the pond, and growing with the distance from it.
double fromPond(Vec2 pixel) {
    const double distance = std::hypot((pixel.x - POND.x) / 235, (pixel.y - POND.y) / 135);
    // Past 2 the wobble of the shore is left out, as no test or blend here looks further than 1.2.
    return distance > 2 ? distance : distance + (patches(pixel, 128) - 0.5) * 0.45;
}

Color groundAt(Vec2 pixel) {
    const double beyond = beyondMap(pixel);
    const double fine = patches(pixel, 16) - 0.5;
    const double broad = patches(pixel, 192) * 0.65 + patches(pixel, 48) * 0.35 - 0.5;

    Color color = blend(LAWN, broad > 0 ? rgb(0xB4D85A) : rgb(0x62B44E), std::abs(broad) * 1.3);
    // Inside the map only the lawn is needed, so path, forest floor and pond are skipped. Cells
    // alternate like a chessboard by the parity of their coordinates' sum.
    if (beyond < 0) {
        const Vec2 cell = cellAt(pixel);
        const bool mown = ((floorToInt(cell.x) + floorToInt(cell.y)) & 1) == 0;
        return toned(color, mown ? 0.035 : -0.016);
    }

    // A footpath marks where building ends; beyond it the grass darkens into the forest.
    color = blend(color, FOREST_FLOOR, 0.3 + 0.6 * ramp(0.8, 4, beyond + broad * 2));
    // Distance from the middle of the path, which runs 0.45 cells outside the map. Broad noise
    // makes it wander and fine noise frays its edges.
    const double offPath = std::abs(beyond - 0.45 + broad * 0.2) + fine * 0.14;
    // The dark band goes down before the sand, which then covers all but a rim on either side.
    color = toned(color, -0.12 * ramp(0.44, 0.36, offPath));
    color = blend(color, toned(palette::SAND, fine * 0.12), ramp(0.36, 0.32, offPath));

    const double pond = fromPond(pixel);
    // The limit lies just outside the widest sand, which starts to show at about 1.15. Sand, foam
    // and water are laid in that order, each reaching less far out, so a thin line of foam stays
    // between beach and water.
    if (pond < 1.2) {
        const Color water = blend(rgb(0x63D2E0), rgb(0x2C93CE), ramp(0.95, 0.45, pond));
        color = blend(color, palette::SAND, ramp(1.15, 1.13, pond + fine * 0.05));
        color = blend(color, rgb(0xE8FBFA), ramp(1.01, 1, pond));
        color = blend(color, water, ramp(0.975, 0.96, pond));
    }
    return color;
}

void scatterTufts(Canvas& canvas) {
    for (int index = 0; index < 3000; ++index) {
        // The margins keep whole tufts inside the picture, since nothing here wraps a cut one
        // round to the opposite edge.
        const Vec2 at(between(8, WIDTH - 8, index, 1), between(10, HEIGHT - 4, index, 2));
        if (std::abs(beyondMap(at) - 0.45) < 0.5 || fromPond(at) < 1.2) {
            continue;
        }
        // One in eleven becomes a flower: five petals in a single fill, then an orange middle.
        if (index % 11 == 0) {
            for (int petal = 0; petal < 5; ++petal) {
                const Vec2 offset = polar(2.2, petal / 5.0);
                canvas.ellipse(at.x + offset.x, at.y + offset.y * 0.75, 1.5, 1.3);
            }
            canvas.fill(index % 3 == 0 ? rgb(0xFFE98A) : rgb(0xF6FBEA));
            canvas.ellipse(at.x, at.y, 1.2, 1);
            canvas.fill(palette::ORANGE);
            continue;
        }
        for (const double lean : {-1, 0, 1}) {
            cairo_move_to(canvas, at.x + lean * 2, at.y);
            // The middle blade is the tallest; the two leaning ones end 1.5 pixels lower.
            cairo_rel_line_to(canvas, lean * 2.2, std::abs(lean) * 1.5 - between(4, 7, index, 3));
        }
        canvas.stroke(index % 2 == 0 ? faded(rgb(0x3F8F3A), 0.35) : faded(rgb(0xD4F08A), 0.45),
                      1.4);
    }
}

/// Ripples and water lilies.
void dressPond(Canvas& canvas) {
    for (int index = 0; index < 70; ++index) {
        const Vec2 at = POND + Vec2(between(-230, 230, index, 7), between(-130, 130, index, 8));
        // Ripples keep to the middle and lilies to the ring round it; spots from 0.85 outwards are
        // dropped, which keeps both off the shore.
        const double fromMiddle = fromPond(at);
        if (fromMiddle < 0.6) {
            cairo_move_to(canvas, at.x - 12, at.y);
            cairo_rel_curve_to(canvas, 4, 3, 8, 3, 12, -1);
            cairo_rel_curve_to(canvas, 4, 4, 8, 4, 12, 1);
            canvas.stroke(faded(palette::WHITE, 0.4), 1.8);
        } else if (fromMiddle < 0.85) {
            const double size = between(7, 13, index, 9);
            canvas.ellipse(at.x, at.y + 1, size + 1, size * 0.7 + 1);
            canvas.fill(rgb(0x1F6F5C));
            canvas.ellipse(at.x, at.y, size, size * 0.7);
            canvas.fill(rgb(0x63BE52));
            if (index % 3 == 0) {
                canvas.ellipse(at.x, at.y - 2, 4.5, 3.6);
                canvas.fill(rgb(0xFFC4DC));
            }
        }
    }
}

// The origin is the spot in the picture where a plant stands; planting subtracts it to put that
// spot on the chosen point.
constexpr Camera PLANT_CAMERA{.width = 180, .height = 170, .origin = {70, 130}};

/// Trees, the commonest first.
std::vector<Image> renderTrees() {
    std::vector<Image> trees;
    const auto add = [&](double scale, const auto& draw, auto... arguments) {
        Model model;
        draw(Pen(model).scaled(scale), arguments...);
        trees.push_back(render(model, PLANT_CAMERA));
    };
    add(1.2, buildings::pine, rgb(0x1F7F58));
    add(1.05, buildings::oak, rgb(0x358F45), 3);
    add(1.0, buildings::pine, rgb(0x2A8C55));
    add(0.9, buildings::oak, rgb(0x4A9F3E), 4);
    add(1.15, buildings::oak, rgb(0x2C8449), 5);
    add(0.9, buildings::oak, rgb(0xC9A637), 6);
    return trees;
}

void plantForest(Canvas& canvas) {
    const std::vector<Image> trees = renderTrees();
    const Image bush = render(modelOf(props::bush, 9.0, palette::LEAF), PLANT_CAMERA);
    const Image rocks = render(
        modelOf([](const Pen& pen) { buildings::boulders(pen.scaled(0.55), 7); }), PLANT_CAMERA);

    // Rows run from the back to the front, and a little past each edge to take in what reaches
    // over from the opposite one.
    constexpr int COLUMNS = 37;
    constexpr int ROWS = 40;
    // Four extra rows at the bottom against two at the top, because plants reach mostly upwards
    // from their foot.
    for (int row = -2; row < ROWS + 4; ++row) {
        for (int column = -2; column < COLUMNS + 2; ++column) {
            // Wrapped indices give a plant beyond an edge the same seed as its twin inside: row -2
            // matches row 38. ROWS must stay even, or the half-step shift of odd rows would differ
            // between the twins.
            const int seed = (row + ROWS) % ROWS * COLUMNS + (column + COLUMNS) % COLUMNS;
            const Vec2 at((column + (row & 1) * 0.5 + between(-0.3, 0.3, seed, 1)) * WIDTH /
                              COLUMNS,
                          (row + between(-0.3, 0.3, seed, 2)) * HEIGHT / ROWS);
            // The tests use the foot wrapped into the picture, so both twins get the same plant or
            // none.
            const Vec2 foot(std::fmod(at.x + WIDTH, WIDTH), std::fmod(at.y + HEIGHT, HEIGHT));
            const Vec2 crown = foot + Vec2(0, -75);
            // Foot and crown must both be clear, or a tree standing below the map would hang over
            // the path.
            const double room = std::min(beyondMap(foot), beyondMap(crown));

            const Image* plant = nullptr;
            // The random part lets the forest begin between 2 and 3 cells out, which makes its
            // edge ragged.
            if (room > 2 + chance(seed, 3) && std::min(fromPond(foot), fromPond(crown)) > 1.2) {
                // The power favours low indices: the first tree gets about 32 percent of the picks
                // and the sixth about 5. The product stays below 6, so the list must hold six
                // trees.
                plant = &trees[static_cast<std::size_t>(std::pow(chance(seed, 4), 1.5) * 5.4)];
            } else if (beyondMap(foot) > 1.6 && fromPond(foot) > 1.15 && chance(seed, 5) < 0.55) {
                plant = chance(seed, 6) < 0.25 ? &rocks : &bush;
            }
            if (plant) {
                canvas.draw(*plant, std::round(at.x - PLANT_CAMERA.origin.x),
                            std::round(at.y - PLANT_CAMERA.origin.y));
            }
        }
    }
}

} // namespace

Image paintLandscape() {
    Image image(WIDTH, HEIGHT);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            // Colours are sampled at pixel centres.
            image.setColor(x, y, groundAt({x + 0.5, y + 0.5}));
        }
    }
    Canvas canvas(image);
    scatterTufts(canvas);
    dressPond(canvas);
    // The forest comes last, so that its plants cover the tufts behind them.
    plantForest(canvas);
    return image;
}

} // namespace tavrenn::content
