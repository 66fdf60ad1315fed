#include "platform/display/Bitmap.h"

#include "platform/render/Painter.h"

namespace tavrenn {

void Bitmap::setBitmapData(const Ref<BitmapData>& bitmapData) {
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
    if (_bitmapData) {
        painter.drawSheet(*_bitmapData->sheet(), _bitmapData->sheetArea(), _bitmapData->rect(),
                          _smoothing);
    }
}

} // namespace tavrenn
