/*
 * Shows a string in a box whose size is fixed or fitted to the text, and measures only on demand.
 * Setters that alter the look or the layout go through `reflow`, which applies the change, drops
 * the cached layout and raster, and shifts x so that the anchored part stays put. Measuring and
 * painting both start from `box()`, which has `layout()` build a TextLayout when it needs one and
 * none is cached.
 */
#include "platform/text/TextField.h"

#include "platform/render/Raster.h"
#include "platform/text/TextLayout.h"

#include <cairo.h>

#include <cmath>

namespace tavrenn {
namespace {

/// The share of spare room that lies to the left of something aligned that way.
double leftShare(TextAlign align) {
    // Relies on the order of TextAlign: Left gives 0, Center 0.5 and Right 1.
    return static_cast<int>(align) / 2.0;
}

double leftShare(TextField::AutoSize autoSize) {
    return autoSize == TextField::AutoSize::Right    ? 1
           : autoSize == TextField::AutoSize::Center ? 0.5
                                                     : 0;
}

} // namespace

TextField::TextField() : _raster(std::make_unique<Raster>()) {}

TextField::TextField(std::string text, TextFormat format) : TextField() {
    _text = validUtf8(text);
    _format = std::move(format);
    _autoSize = AutoSize::Left;
}

TextField::~TextField() = default;

void TextField::reflow(const Callback& change) {
    // Only a field that keeps its middle or its right edge in place needs measuring now.
    const bool isAnchored = leftShare(_autoSize) > 0;
    const double before = isAnchored ? box().width : 0;
    change();
    _layout.reset();
    _raster->discard();
    invalidate();
    if (isAnchored) {
        // A right-anchored box that shrinks from 100 to 60 moves x by 40 and a centred one by 20,
        // both times the scale.
        setX(x() + (before - box().width) * leftShare(_autoSize) * scaleX());
    }
}

void TextField::setText(std::string_view text) {
    // Equal text still counts as a change while markup is set, because the markup's spans have to
    // go.
    if (text != _text || !_markup.empty()) {
        reflow([&] {
            _text = validUtf8(text);
            _markup.clear();
        });
    }
}

void TextField::setHtmlText(std::string_view markup) {
    // Empty markup goes through even when `_markup` is already empty, since there may be plain
    // text to clear.
    if (markup != _markup || markup.empty()) {
        reflow([&] {
            _markup = markup;
            _text = parseMarkup(_markup).text;
        });
    }
}

void TextField::setFormat(const TextFormat& format) {
    if (format != _format) {
        reflow([&] { _format = format; });
    }
}

void TextField::setTextColor(Rgb color) {
    TextFormat format = _format;
    format.color = color;
    setFormat(format);
}

void TextField::setAutoSize(AutoSize autoSize) {
    const Rect before = box();
    // Storing the present size lets a field switched to None keep the size it had fitted. The
    // layout can stay: a wrapping box was already `_boxWidth` wide, and other fields do not wrap
    // at it.
    _boxWidth = before.width;
    _boxHeight = before.height;
    _autoSize = autoSize;
    _raster->discard();
    invalidate();
    setX(x() + (before.width - box().width) * leftShare(autoSize) * scaleX());
}

void TextField::setWordWrap(bool wordWrap) {
    if (wordWrap != _wordWrap) {
        reflow([&] { _wordWrap = wordWrap; });
    }
}

void TextField::setBackground(std::optional<Rgb> color) {
    reflow([&] { _background = color; });
}

void TextField::setBorder(std::optional<Rgb> color) {
    reflow([&] { _border = color; });
}

void TextField::setWidth(double width) {
    if (width != _boxWidth && std::isfinite(width)) {
        // Setting a width holds the left edge, so x is put back after `reflow` has moved it for a
        // centred or right anchor.
        const double left = x();
        reflow([&] { _boxWidth = std::fmax(width, 0); });
        setX(left);
    }
}

void TextField::setHeight(double height) {
    if (height != _boxHeight && std::isfinite(height)) {
        reflow([&] { _boxHeight = std::fmax(height, 0); });
    }
}

const TextLayout& TextField::layout() const {
    if (!_layout) {
        const auto wrapWidth = _wordWrap ? std::optional(_boxWidth - 2 * GUTTER) : std::nullopt;
        _layout = std::make_unique<TextLayout>(
            _markup.empty() ? StyledText{_text} : parseMarkup(_markup), _format, wrapWidth);
    }
    return *_layout;
}

double TextField::textWidth() const {
    return _text.empty() ? 0 : std::ceil(layout().width());
}

double TextField::textHeight() const {
    return _text.empty() ? 0 : std::ceil(layout().height());
}

int TextField::numLines() const {
    return layout().numLines();
}

Rect TextField::box() const {
    if (_autoSize == AutoSize::None) {
        return {0, 0, _boxWidth, _boxHeight};
    }
    // An empty field is still one line high, so that a layout made before its text holds after.
    return {0, 0, _wordWrap ? _boxWidth : textWidth() + 2 * GUTTER,
            std::ceil(layout().height()) + 2 * GUTTER};
}

std::optional<Rect> TextField::measure() const {
    return box();
}

void TextField::paint(Painter& painter) {
    const Rect area = box();
    // This is 0 when the text is wider than the box, which then starts it at the left gutter
    // whatever its alignment. In a box of 100, centred text 40 wide leaves 56 spare and starts at
    // 30.
    const double spare = std::fmax(area.width - 2 * GUTTER - layout().width(), 0);
    const Matrix place = Matrix::translation(GUTTER + spare * leftShare(_format.align), GUTTER);
    const double margin = _format.outline + 1;
    const Rect letters = place.mapRect(layout().ink()).inflated(margin, margin);
    const bool isBoxed = _background || _border;
    if (_text.empty() && !isBoxed) {
        return;
    }
    // A background or border needs the whole box. Without them only the letters are shown: uncut
    // if the field fits itself, otherwise cut to the box plus the outline.
    const Rect shown = isBoxed ? area
                       : _autoSize != AutoSize::None
                           ? letters
                           : letters.intersection(area.inflated(_format.outline, _format.outline));

    _raster->paint(painter, shown, [&](cairo_t* cairo) {
        if (_background) {
            setSourceColor(cairo, *_background);
            cairo_paint(cairo);
        }
        if (_border) {
            setSourceColor(cairo, *_border);
            cairo_set_line_width(cairo, 1);
            // A line is centred on its path, so half a unit in it covers 0 to 1 and stays inside
            // the box.
            cairo_rectangle(cairo, 0.5, 0.5, area.width - 1, area.height - 1);
            cairo_stroke(cairo);
        }
        transformBy(cairo, place);
        layout().draw(cairo, _format);
    });
}

} // namespace tavrenn
