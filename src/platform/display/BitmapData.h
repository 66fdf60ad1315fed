#pragma once

#include "platform/core/Object.h"
#include "platform/display/Effects.h"
#include "platform/display/Geometry.h"

#include <functional>
#include <string>
#include <string_view>

namespace tavrenn {

class DisplayObject;
struct Pixels;

/// A picture, shared by whatever shows it. It may be a window on a larger sheet: regions of one
/// sheet share its memory and its texture, so they are free to make and draw in one batch.
class BitmapData : public Object {
public:
    static constexpr int MAX_SIDE = 8192;

    /// Sides are held to 0 to `MAX_SIDE`.
    BitmapData(int width, int height, Argb fill = 0);
    BitmapData(Ref<Pixels> sheet, int left, int top, int width, int height);
    ~BitmapData() override;

    /// Decodes a PNG or JPEG file. Null when it is neither, is damaged or is too large.
    static Ref<BitmapData> decode(std::string_view bytes);
    /// The same on a thread of its own. Calling the result waits for the picture.
    using Pending = std::function<Ref<BitmapData>()>;
    static Pending decodeInBackground(std::string bytes);
    /// A picture of the size that a PNG file states, which is decoded when its pixels are first
    /// needed: when it is drawn or read. Null when the file is no PNG or is too large. If it turns
    /// out to be damaged, that is logged and the picture stays transparent.
    static Ref<BitmapData> decodeWhenNeeded(std::string png);
    /// Starts decoding such a picture on a thread of its own, so that its first use waits less.
    void decodeAhead();
    /// False for such a picture until its pixels are needed or decoded ahead.
    bool isDecoded() const;
    [[nodiscard]] bool savePng(const std::string& path) const;

    int width() const { return _width; }
    int height() const { return _height; }
    Rect rect() const { return {0, 0, static_cast<double>(_width), static_cast<double>(_height)}; }

    /// A view of part of this picture, clipped to it and possibly empty. No pixel is copied.
    Ref<BitmapData> region(const Rect& area) const;
    /// A copy with pixels of its own.
    Ref<BitmapData> clone() const;
    bool sharesPixelsWith(const BitmapData& other) const { return sheet() == other.sheet(); }

    /// Transparent outside the picture.
    Argb pixel(int x, int y) const;
    /// The bounds of the pixels for which (pixel & mask) is the colour, or with `matching` false
    /// is not; all zero when there are none.
    Rect colorBounds(Argb mask, Argb color, bool matching = true) const;

    void fillRect(const Rect& area, Argb color);
    /// Replaces pixels, without blending, clipped to both pictures.
    void copyPixels(const BitmapData& source, const Rect& area, Point destination);
    /// Draws the object's content, with its filters, through the matrix. The object's own
    /// position, scale, alpha and visibility play no part.
    void draw(DisplayObject& source, const Matrix& matrix = {}, const ColorTransform& colors = {},
              BlendMode blend = BlendMode::Normal);

    /// For the renderer: the sheet, and where on it this picture lies.
    const Ref<Pixels>& sheet() const;
    Rect sheetArea() const;

private:
    struct Encoded;

    std::uint32_t* row(int y) const;

    /// Made from `_encoded`, if there is one, when it is first needed.
    mutable Ref<Pixels> _sheet;
    mutable std::unique_ptr<Encoded> _encoded;
    int _left = 0;
    int _top = 0;
    int _width;
    int _height;
};

} // namespace tavrenn
