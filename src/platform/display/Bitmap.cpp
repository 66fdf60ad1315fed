/*
 * Draws a shared picture as a display object, and walks display trees to start decoding pictures
 * before they are painted.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/Container.h"
#include "platform/render/Painter.h"

namespace tavrenn {

void Bitmap::setBitmapData(const Ref<BitmapData>& bitmapData) {
    // Setting the same picture again causes no redraw.
    if (bitmapData != _bitmapData) {
        _bitmapData = bitmapData;
        invalidate();
    }
}

void Bitmap::setSmoothing(bool smoothing) {
    _smoothing = smoothing;
    invalidate();
}

std::optional<Rect> Bitmap::measure() const {
    return _bitmapData ? std::optional(_bitmapData->rect()) : std::nullopt;
}

void Bitmap::paint(Painter& painter) {
    // A picture that is decoded when first needed is not needed outside the view.
    if (_bitmapData && painter.sees(_bitmapData->rect())) {
        painter.drawSheet(*_bitmapData->sheet(), _bitmapData->sheetArea(), _bitmapData->rect(),
                          _smoothing);
    }
}

// The matrix leads from the object's own coordinates to those of the area, and is extended at each
// level of the tree.
void decodeAhead(const DisplayObject& object, const Matrix& matrix, const Rect& area) {
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        const Ref<BitmapData>& picture = bitmap->bitmapData();
        if (picture && matrix.mapRect(picture->rect()).intersects(area)) {
            picture->decodeAhead();
        }
    } else if (const auto* container = dynamic_cast<const Container*>(&object)) {
        for (const Ref<DisplayObject>& child : container->children()) {
            // A hidden or fully transparent child is skipped together with everything below it.
            if (child->visible() && child->alpha() > 0) {
                // The child's matrix applies first and its parent's after it: a child at x = 10 in
                // a container at x = 100, both unscaled, is tested at 110.
                decodeAhead(*child, child->matrix().then(matrix), area);
            }
        }
    }
}

} // namespace tavrenn
