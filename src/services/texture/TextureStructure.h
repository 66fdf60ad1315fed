#pragma once

#include "platform/core/Object.h"

#include <vector>

namespace tavrenn {

class BitmapData;

/// One frame cut from an atlas.
struct TextureStructure {
    /// The trimmed pixels, shared with the sheet. Never null, but possibly of size 0.
    Ref<BitmapData> bmpData;
    /// Where they sit in the untrimmed frame.
    double x = 0;
    double y = 0;
    /// The untrimmed size.
    double width = 0;
    double height = 0;
};

/// The frames of one animation in playing order, shared by everything that shows them.
using Frames = Ref<const std::vector<TextureStructure>>;

} // namespace tavrenn
