#pragma once

#include "platform/display/Effects.h"

namespace tavrenn::ColorsUtil {

/// The transform with the colour's channels as its multipliers: 0x666666 darkens to 0.4.
constexpr ColorTransform rgbColorTransform(Rgb color, ColorTransform transform = {}) {
    transform.redMultiplier = (color >> 16 & 0xFF) / 255.0;
    transform.greenMultiplier = (color >> 8 & 0xFF) / 255.0;
    transform.blueMultiplier = (color & 0xFF) / 255.0;
    return transform;
}

} // namespace tavrenn::ColorsUtil
