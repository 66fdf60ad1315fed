#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/text/TextFormat.h"

namespace tavrenn {

class Raster;
class TextLayout;

/// A box of text, 100 × 100 until it is sized or sizes itself. Measurements are true as soon as
/// anything is set, and setting what is already there costs nothing. Text outside the box is cut.
class TextField : public DisplayObject {
public:
    /// The margin between the box and the text.
    static constexpr double GUTTER = 2;

    /// Which part of the box stays in place when it fits itself to the text. A wrapping field
    /// keeps its width and fits only its height.
    enum class AutoSize { None, Left, Center, Right };

    TextField();
    /// A field that fits itself to the text, anchored on the left.
    TextField(std::string text, TextFormat format);
    ~TextField() override;

    /// The text, without markup.
    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    /// Understands b, i, u, br, p and font (color, size), and entities; other tags are dropped.
    void setHtmlText(std::string_view markup);

    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format);
    void setTextColor(Rgb color);

    AutoSize autoSize() const { return _autoSize; }
    void setAutoSize(AutoSize autoSize);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wordWrap);
    void setBackground(std::optional<Rgb> color);
    void setBorder(std::optional<Rgb> color);

    /// These resize the box; they do not scale the text.
    void setWidth(double width) override;
    void setHeight(double height) override;

    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    bool isInteractive() const override { return true; }

protected:
    std::optional<Rect> measure() const override;
    void paint(Painter& painter) override;

private:
    const TextLayout& layout() const;
    Rect box() const;
    /// Applies a change that affects the layout.
    void reflow(const Callback& change);

    std::string _text;
    std::string _markup;
    TextFormat _format;
    AutoSize _autoSize = AutoSize::None;
    bool _wordWrap = false;
    std::optional<Rgb> _background;
    std::optional<Rgb> _border;
    double _boxWidth = 100;
    double _boxHeight = 100;
    mutable std::unique_ptr<TextLayout> _layout;
    std::unique_ptr<Raster> _raster;
};

} // namespace tavrenn
