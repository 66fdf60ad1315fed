/*
 * Groups the optional effects, mask and layer of a display object behind its one _extras pointer.
 */
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/render/Raster.h"

namespace tavrenn {

struct DisplayObject::Extras {
    Filters filters;
    std::optional<Rect> clipRect;
    std::optional<Rect> scale9Grid;
    Ref<DisplayObject> mask;
    std::unique_ptr<Layer> layer;
};

} // namespace tavrenn
