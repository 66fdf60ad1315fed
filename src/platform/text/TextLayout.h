#pragma once

#include "platform/render/Canvas.h"
#include "platform/text/Markup.h"
#include "platform/text/TextFormat.h"

using PangoLayout = struct _PangoLayout; // NOLINT(bugprone-reserved-identifier)

namespace tavrenn {

/// Shaped and wrapped text, with its top left corner at the origin. It measures the same at every
/// scale that it is drawn at.
class TextLayout {
public:
    TextLayout(const StyledText& styled, const TextFormat& format, std::optional<double> wrapWidth);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    double width() const { return _extent.width; }
    double height() const { return _extent.height; }
    int numLines() const;
    /// What the letters cover, without their outline.
    Rect ink() const { return _ink; }

    void draw(cairo_t* cairo, const TextFormat& format) const;

private:
    PangoLayout* _layout;
    bool _hasColors = false;
    Rect _extent;
    Rect _ink;
};

} // namespace tavrenn
