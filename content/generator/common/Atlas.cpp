/*
 * Packs pictures onto one sheet and describes their places in XML. Adding a frame crops it, looks
 * for an equal picture already stored and records the frame with that picture's index, so many
 * frames can point to one picture. Saving tries a range of row widths, keeps the cheapest layout,
 * draws the pictures at their places and writes a PNG and an XML file. The picture index ties it
 * all together: it is the same in the stored pictures, in the layout's places and in the frames.
 */
#include "common/Atlas.h"

#include <algorithm>
#include <fmt/core.h>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace tavrenn::content {
namespace {

constexpr int MAX_SIDE = 4096;
/// Keeps a smoothed frame from picking up its neighbour's pixels.
constexpr int GAP = 2;

struct Layout {
    int width = 0;
    int height = 0;
    std::vector<PixelRect> places;
};

/// Lays the pictures out in rows, tallest first.
Layout shelve(const std::vector<Image>& pictures, int rowWidth) {
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{},
                             [&](std::size_t index) { return pictures[index].height(); });

    Layout layout{GAP, GAP, std::vector<PixelRect>(pictures.size())};
    int x = GAP;
    int y = GAP;
    for (const std::size_t index : order) {
        const Image& picture = pictures[index];
        // With a row width of 128, pictures of 60x40, 50x30 and 20x20 go to (2, 2), (64, 2) and,
        // since 116 + 20 + 2 is over 128, to (2, 44) in a new row. A picture wider than the row is
        // still placed, and makes the layout wider than `rowWidth`; the caller has to check the
        // size.
        if (x + picture.width() + GAP > rowWidth) {
            x = GAP;
            y = layout.height;
        }
        layout.places[index] = {x, y, picture.width(), picture.height()};
        x += picture.width() + GAP;
        layout.width = std::max(layout.width, x);
        layout.height = std::max(layout.height, y + picture.height() + GAP);
    }
    return layout;
}

std::optional<Layout> smallestLayout(const std::vector<Image>& pictures) {
    // Counting the perimeter too favours squarish sheets among those of nearly equal area.
    const auto cost = [](const Layout& layout) {
        // 256x256 costs 65536 + 64 * 512 = 98304, and 128x512, with the same area, costs 106496,
        // so the square wins. Sizes within `MAX_SIDE` keep the sum well inside an int, which is
        // why `fits` is tested first.
        return layout.width * layout.height + 64 * (layout.width + layout.height);
    };
    std::optional<Layout> best;
    // The steps end exactly on `MAX_SIDE`. On equal cost the narrower row width stays, as it was
    // tried first. The result is empty when no width gives a layout that fits.
    for (int rowWidth = 128; rowWidth <= MAX_SIDE; rowWidth += 64) {
        Layout layout = shelve(pictures, rowWidth);
        const bool fits = layout.width <= MAX_SIDE && layout.height <= MAX_SIDE;
        if (fits && (!best || cost(layout) < cost(*best))) {
            best = std::move(layout);
        }
    }
    return best;
}

} // namespace

void Atlas::add(const std::string& name, const Image& image, Trim trim) {
    const PixelRect kept =
        trim == Trim::Yes ? image.visibleBounds() : PixelRect{0, 0, image.width(), image.height()};
    Image picture = image.cropped(kept);
    // When nothing equal is found, the index is the current size, which is just where `push_back`
    // then puts the new picture.
    const auto index =
        static_cast<std::size_t>(std::ranges::find(_pictures, picture) - _pictures.begin());
    if (index == _pictures.size()) {
        _pictures.push_back(std::move(picture));
    }
    _frames.push_back({name, index, {kept.x, kept.y, image.width(), image.height()}});
}

void Atlas::addAnimation(const std::string& name, const std::vector<Image>& frames) {
    for (std::size_t index = 0; index < frames.size(); ++index) {
        // Four digits with leading zeros make the names sort in playing order: frame 7 ends in
        // `_0007`, before `_0010`.
        add(fmt::format("{}_{:04}", name, index), frames[index]);
    }
}

void Atlas::save(const std::string& basePath) const {
    const std::optional<Layout> layout = smallestLayout(_pictures);
    // Checked before anything is written, so a failure here leaves no files behind.
    if (!layout) {
        throw std::runtime_error("The frames of " + basePath + " do not fit on one sheet");
    }

    Image sheet(layout->width, layout->height);
    Canvas canvas(sheet);
    for (std::size_t index = 0; index < _pictures.size(); ++index) {
        canvas.draw(_pictures[index], layout->places[index].x, layout->places[index].y);
    }
    sheet.save(basePath + ".png");

    std::string xml = fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<TextureAtlas imagePath=\"{}.png\">\n",
                                  basePath.substr(basePath.rfind('/') + 1));
    // The offsets are negated because they place the whole frame relative to the trimmed picture:
    // if the visible part starts at (5, 8), `frameX` is -5 and `frameY` is -8, while `frameWidth`
    // and `frameHeight` keep the untrimmed size.
    for (const auto& [name, picture, frame] : _frames) {
        const PixelRect place = layout->places[picture];
        xml += fmt::format(R"(  <SubTexture name="{}" x="{}" y="{}" width="{}" height="{}" )"
                           R"(frameX="{}" frameY="{}" frameWidth="{}" frameHeight="{}"/>)"
                           "\n",
                           name, place.x, place.y, place.width, place.height, -frame.x, -frame.y,
                           frame.width, frame.height);
    }
    saveText(basePath + ".xml", xml + "</TextureAtlas>\n");
}

} // namespace tavrenn::content
