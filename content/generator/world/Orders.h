#pragma once

#include "world/Catalogue.h"
#include "world/Studio.h"

/// The art of the world by subject: which pictures there are, under which names, and how each is
/// framed so that the game puts it in the right place.
namespace tavrenn::content {

inline constexpr const char* BUILDING_ATLAS = "atlas/buildings";
inline constexpr const char* ANIMATION_ATLAS = "atlas/building_animations";
inline constexpr const char* SHADOW_ATLAS = "atlas/building_shadows";
inline constexpr const char* EFFECT_ATLAS = "atlas/effects";
inline constexpr const char* ARM_ATLAS = "atlas/arms";
inline constexpr const char* SHOP_ATLAS = "atlas/shop";

/// Half of a cell's diamond on the screen.
inline constexpr double HALF_CELL_WIDTH = 32;
inline constexpr double HALF_CELL_HEIGHT = 22.4;

/// The landscape, and the plates, shadows and arrows that lie on it.
void orderGround(Studio& studio, const Catalogue& catalogue);
/// Every building at every level, with its moving parts; ruins and the gravestone.
void orderBuildings(Studio& studio, const Catalogue& catalogue);
/// The sprite sheets of the builder and the troops, and the troops' portraits.
void orderCharacters(Studio& studio, const Catalogue& catalogue);
void orderShopPictures(Studio& studio, const Catalogue& catalogue);
/// One-shot effects, particles and projectiles.
void orderEffects(Studio& studio);

} // namespace tavrenn::content
