/*
 * Supplies the pictures and animation data for buildings in the shop and the ground beneath them.
 * Ground pictures are loaded one at a time on first request and then kept by name, while the shop
 * atlas is read as a whole on first use. The sheet and the frame rectangles come from that same
 * atlas, so they fit each other.
 */
#include "game/util/icons/ShopTextures.h"

#include "platform/core/Scope.h"
#include "services/texture/TextureAtlas.h"

#include <fmt/core.h>

namespace tavrenn::ShopTextures {
namespace {

// clang-format off
constexpr std::pair<std::string_view, BuildingAnimation> ANIMATIONS[] = {
    {"GoldMine",     {6, -34, 4, 1}},
    {"MagicMine",    {6,   0, 4, 2}},
    {"StagingArea",  {6,   0, 2, 1}},
    {"Mortar",       {6,   0, 2, 2}},
    {"Senate",       {1,   0, 4}},
    {"Barrack",      {1,   0, 4}},
    {"ArrowTower",   {1,   0, 2}},
    {"LavaMortar",   {1,   0, 2, 2}},
    {"MagicStorage", {1,   0, 3, 3}},
    {"GoldStorage",  {1,   0, 3, 1}},
    {"Bomb",         {1,   0, 2}},
    {"Wall",         {1,   0, 2}},
    {"GodGun",       {1,   0, 3, 1}},
};
// clang-format on

struct GroundPictures {
    std::map<std::string, Ref<BitmapData>> byName;
};

struct ShopAtlas {
    // Must stay above frames, whose initializer reads it.
    TextureAtlas atlas = TextureAtlas::builtIn("shop");
    TextureAtlas::ByName<std::vector<FreameRect>> frames =
        atlas.rects(TextureAtlas::NameRule::Shop);
};

Ref<BitmapData> groundPicture(const std::string& name) {
    // One lookup both finds and reserves the entry, so each name is loaded once and later calls
    // share the bitmap.
    const auto [entry, isNew] = single<GroundPictures>().byName.try_emplace(name);
    if (isNew) {
        entry->second = builtInPicture("ground/" + name + ".png");
    }
    return entry->second;
}

// Plates are square, so the width appears twice: "Ground" with 3 loads ground/Ground_3_3.png. A
// width below 2 or above the widest gives null without touching the cache.
Ref<BitmapData> plate(std::string_view kind, int width, int widest) {
    return width >= 2 && width <= widest ? groundPicture(fmt::format("{0}_{1}_{1}", kind, width))
                                         : nullptr;
}

} // namespace

BuildingAnimation buildingAnimation(std::string_view key) {
    for (const auto& [name, animation] : ANIMATIONS) {
        if (name == key) {
            return animation;
        }
    }
    // An unlisted building gets a default-made animation, not an error.
    return {};
}

Ref<BitmapData> groundPlate(int width) {
    return plate("Ground", width, 5);
}

Ref<BitmapData> grassPlate(int width) {
    return plate("Grass", width, 3);
}

Ref<BitmapData> shadowBitmap() {
    return groundPicture("shadow");
}

Ref<BitmapData> shopTextureBitmap() {
    return single<ShopAtlas>().atlas.sheet();
}

// The span views the vector held in the atlas cache, so callers must not expect a copy of their
// own. An unknown key gives an empty span.
std::span<const FreameRect> shopTextures(std::string_view key) {
    const auto& frames = single<ShopAtlas>().frames;
    const auto found = frames.find(key);
    return found != frames.end() ? found->second : std::span<const FreameRect>();
}

} // namespace tavrenn::ShopTextures
