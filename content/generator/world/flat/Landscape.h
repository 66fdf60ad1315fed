#pragma once

#include "common/Image.h"

namespace tavrenn::content {

/// The picture under the map: a mown clearing of 32 by 32 cells in a forest. Its edges meet, so it
/// can be repeated.
Image paintLandscape();

} // namespace tavrenn::content
