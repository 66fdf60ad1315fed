#pragma once

#include "platform/display/Geometry.h"

namespace tavrenn {
class DisplayObject;
}

/// Whether display objects overlap in what they draw. It draws both, so test the bounds first.
namespace tavrenn::Collision {

/// The stage rectangle round the pixels that both objects cover: empty when there are none, and
/// nothing when not even their bounds share a whole pixel.
std::optional<Rect> getCollision(DisplayObject& a, DisplayObject& b);

/// Whether that rectangle's area is greater than the minimum.
bool isColliding(DisplayObject& a, DisplayObject& b, double minimumArea = 1);

} // namespace tavrenn::Collision
