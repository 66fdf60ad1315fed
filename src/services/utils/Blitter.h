#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"

/// Draws display objects into bitmaps. An object without content gives no picture.
namespace tavrenn::Blitter {

/// Replaces the children of `parent`, or else of the target, by one picture of the target,
/// stretched to the size, or with `scaleByHeight` scaled evenly to the height.
void blit(int width, int height, Container& target, Container* parent = nullptr,
          bool scaleByHeight = false);

/// Makes the bitmap show what the clip shows now, in the same place.
void blitMc(DisplayObject& clip, Bitmap& bitmap);

/// A picture of the object in its own size or in that of `area`. With an area, `offset` brings the
/// corner of the object's bounds to the picture's, and `scale` stretches the object to fill it.
Ref<BitmapData> blitMcFrame(DisplayObject& object, std::optional<Rect> area = {},
                            bool offset = true, bool scale = true);

/// A picture of the part of the object that lies inside the area.
Ref<BitmapData> blitMcFrameWithTransparent(DisplayObject& object, std::optional<Rect> area = {});

} // namespace tavrenn::Blitter
