/*
 * Renders display objects into new bitmaps. Each function works out a size and a matrix, and
 * pictureOf() does the drawing or returns null when there is nothing to draw. Callers that change
 * the display do so only after they have a picture, so a failed drawing leaves everything as it
 * was.
 */
#include "services/utils/Blitter.h"

#include "platform/value/Convert.h"

namespace tavrenn::Blitter {
namespace {

Ref<BitmapData> pictureOf(DisplayObject& object, double width, double height,
                          const Matrix& matrix = {}) {
    // Sizes are cut to whole pixels, and this check comes before the bitmap is made, so none is
    // created with a side below 1.
    if (toInt(width) < 1 || toInt(height) < 1 || object.localBounds().isEmpty()) {
        return nullptr;
    }
    auto picture = make<BitmapData>(toInt(width), toInt(height));
    picture->draw(object, matrix);
    return picture;
}

// Moves the area's corner to the origin: an area at (-20, -30) is shifted by (20, 30).
Matrix fromCornerOf(const Rect& area) {
    return Matrix::translation(-area.x, -area.y);
}

} // namespace

void blit(int width, int height, Container& target, Container* parent, bool scaleByHeight) {
    const Rect bounds = target.localBounds();
    // For an empty target these quotients are meaningless, but pictureOf() returns null before it
    // uses the matrix.
    const double scaleY = height / bounds.height;
    const double scaleX = scaleByHeight ? scaleY : width / bounds.width;
    const Matrix matrix = fromCornerOf(bounds).then(Matrix::scaling(scaleX, scaleY));
    if (const auto picture = pictureOf(target, width, height, matrix)) {
        Container& holder = parent ? *parent : target;
        // The children go only after the drawing, because the holder may be the target itself.
        holder.removeChildren();
        holder.addNew<Bitmap>(picture)->setPosition(bounds.topLeft());
    }
}

void blitMc(DisplayObject& clip, Bitmap& bitmap) {
    const Rect bounds = clip.localBounds();
    if (const auto picture = pictureOf(clip, clip.width(), clip.height(), fromCornerOf(bounds))) {
        bitmap.setBitmapData(picture);
        bitmap.setPosition(bounds.topLeft());
    }
}

Ref<BitmapData> blitMcFrame(DisplayObject& object, std::optional<Rect> area, bool offset,
                            bool scale) {
    if (!area) {
        return pictureOf(object, object.width(), object.height());
    }
    // The shift comes before the scaling, which leaves the origin fixed, so the corner stays at
    // (0, 0).
    Matrix matrix = offset ? fromCornerOf(object.localBounds()) : Matrix{};
    // An object without width or height would cause a division by zero.
    if (scale && object.width() > 0 && object.height() > 0) {
        matrix = matrix.then(
            Matrix::scaling(area->width / object.width(), area->height / object.height()));
    }
    return pictureOf(object, area->width, area->height, matrix);
}

Ref<BitmapData> blitMcFrameWithTransparent(DisplayObject& object, std::optional<Rect> area) {
    // The picture begins at the area's corner and has its size, so whatever lies outside falls off
    // the edges.
    return area ? pictureOf(object, area->width, area->height, fromCornerOf(*area))
                : blitMcFrame(object);
}

} // namespace tavrenn::Blitter
