#pragma once

#include "platform/display/BitmapData.h"
#include "services/texture/FreameRect.h"

#include <optional>
#include <span>

/// The plates under map objects, the shop atlas, and how each building is animated. Pictures are
/// read when they are first asked for, and shared.
namespace tavrenn::ShopTextures {

struct BuildingAnimation {
    /// How many of the loop's frames each picture stays for.
    int ratio = 1;
    /// Below 0, each cycle begins with a hidden pause.
    int startIndex = 0;
    /// The level whose picture stands in for a level that has none.
    int baseLv = 1;
    /// The same for the animation.
    std::optional<int> effLv = std::nullopt;
};

/// By `base_cache_key`. A building without a row of its own gets the defaults.
BuildingAnimation buildingAnimation(std::string_view key);

/// By the footprint's width in cells: 2 to 5 for buildings, 2 and 3 for garbage. Otherwise null.
Ref<BitmapData> groundPlate(int width);
Ref<BitmapData> grassPlate(int width);
Ref<BitmapData> shadowBitmap();

/// The shop atlas's sheet, and the frames that it holds under a key.
Ref<BitmapData> shopTextureBitmap();
std::span<const FreameRect> shopTextures(std::string_view key);

} // namespace tavrenn::ShopTextures
