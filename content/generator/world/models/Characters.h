#pragma once

#include "world/models/Figure.h"

#include <string_view>

namespace tavrenn::content {

/// Draws a character standing on, or flying over, the pen's origin and facing along x.
using Character = void (*)(const Pen&, Pose);

/// The builder or a troop, by art key. Throws for a key that has no character.
Character characterOf(std::string_view key);

} // namespace tavrenn::content
