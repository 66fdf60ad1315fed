#pragma once

#include "platform/core/Object.h"

#include <string_view>

namespace tavrenn {

class DisplayObject;
class MovieClip;

/// The library of window skins. A skin is data that is looked up by name, never code.
namespace Skins {

/// The frames of a button's skin.
constexpr int NORMAL_FRAME = 1;
constexpr int DISABLED_FRAME = 4;

/// Reads the library ahead of the first window that needs it.
void prefetch();

/// A new clip, stopped at its first frame; null when the library has none of that name.
Ref<MovieClip> create(std::string_view name);

/// Shows the normal or the disabled frame. Returns false when the skin has no such frames.
bool showState(DisplayObject& skin, bool enabled);

} // namespace Skins
} // namespace tavrenn
