#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace tavrenn {

/// Shows a picture with its top left corner at the origin. Its whole rectangle takes hits.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(Ref<BitmapData> bitmapData = nullptr) : _bitmapData(std::move(bitmapData)) {}

    const Ref<BitmapData>& bitmapData() const { return _bitmapData; }
    void setBitmapData(const Ref<BitmapData>& bitmapData);

    /// Whether a scaled picture is interpolated. On unless switched off.
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool smoothing);

protected:
    std::optional<Rect> measure() const override;
    void paint(Painter& painter) override;

private:
    Ref<BitmapData> _bitmapData;
    bool _smoothing = true;
};

/// Starts decoding, in the background, the pictures that drawing the object through the matrix
/// would show within the area, so that the drawing waits less. It looks into the object however
/// it is shown itself, and into its visible children.
void decodeAhead(const DisplayObject& object, const Matrix& matrix, const Rect& area);

} // namespace tavrenn
