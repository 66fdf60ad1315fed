#pragma once

#include "platform/core/Callback.h"
#include "platform/display/Geometry.h"

#include <string_view>

namespace tavrenn {
class Container;
}

/// One-shot effects from the effects atlas. Their sprites are used again and again.
namespace tavrenn::EffectsController {

/// Plays an effect once, centred on a point of the container. Each picture stays for `frameRatio`
/// frames. An effect that the atlas lacks ends at once.
void playEffect(Container& container, std::string_view name, Point position, int frameRatio = 1,
                Callback onComplete = {});

/// The same over the map, at a screen point of its scenes.
void playOnMap(std::string_view name, Point position, int frameRatio = 1, Callback onComplete = {});

/// A drop of oil that rises from a cleared gravestone, with the reward beside it.
void playRemoveGraveStoneEffect(Container& container, Point position, std::string_view text);

} // namespace tavrenn::EffectsController
