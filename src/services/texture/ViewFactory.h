#pragma once

#include "services/texture/TextureStructure.h"

#include <string_view>

/// The frames of the built-in atlases, by name. Everybody is given the same object and leaves it
/// as it is. A name that is unknown, or asked for before its atlas is cut, gives null.
namespace tavrenn::ViewFactory {

/// Starts decoding all its sheets side by side. That is most of a launch's work, so call it first.
void prefetch();

/// Cuts the atlases of the interface and of the buildings' shadows.
void init();
/// Cuts the atlases of the buildings, their animations, the effects and the arms.
void initViews();

Ref<BitmapData> getGUIBmpData(std::string_view name);
Ref<BitmapData> getBuildingShadow(std::string_view name);

/// Keys are a building's cache key, level and direction, joined by "_".
Frames getBuildingVector(std::string_view key);
Frames getBuildingAnimationVector(std::string_view key);
Frames getEffectVector(std::string_view name);
Frames getArmsVector(std::string_view name);

/// The shop's full-screen background, read when it is first asked for.
Ref<BitmapData> shopBgBitmap();

} // namespace tavrenn::ViewFactory
