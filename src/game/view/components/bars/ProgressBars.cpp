/*
 * Draws bars in two ways. The sliding bar paints its whole fill once and afterwards only moves it
 * behind a clip rectangle, so a change of progress costs no redrawing; tweens go through the same
 * setter as direct calls. The static bar paints its layers over one another in a single pass when
 * it is initialised and does not follow later changes. Both sliding bars and label readouts build
 * on the same trough, which is drawn unless a custom background is supplied.
 */
#include "game/view/components/bars/ProgressBars.h"

#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Layout.h"
#include "platform/tween/Tween.h"
#include "services/texture/ViewFactory.h"

#include <algorithm>
#include <cmath>

namespace tavrenn {
namespace {

/// Between a trough's edge and its sliding fill.
constexpr double INSET = 0.5;
/// A sliding bar's caption stands clear above it; a comparison bar's dips into its top edge.
constexpr double CAPTION_GAP = 5;
constexpr double CAPTION_OVERLAP = 5;
constexpr double CAPTION_INDENT = 10;

/// Begins a fill that changes from half the height downwards, through those three opacities.
void beginShading(Graphics& pen, double height, Rgb color, const std::array<double, 3>& alphas) {
    // The gradient line ends below the bar, so only its first half is seen. At height 20 it runs
    // from 10 to 30, and the bottom edge at 20 falls on the middle stop, with the second opacity.
    pen.beginLinearGradientFill(
        {0, height / 2}, {0, height * 1.5},
        {{0, color, alphas[0]}, {0.5, color, alphas[1]}, {1, color, alphas[2]}});
}

/// Begins a fill with a GUI picture, stretched if the bar is longer. False when there is none.
bool beginTexture(Graphics& pen, const std::string& name, double barWidth) {
    const auto texture = name.empty() ? nullptr : ViewFactory::getGUIBmpData(name);
    if (texture) {
        // The scale comes from the full bar's width and not from the part being filled, so the
        // picture keeps its scale whatever the value. A 150 wide bar stretches a 100 wide picture
        // by 1.5; a 60 wide bar leaves it at 1 and cuts it off.
        const double stretch = std::max(barWidth / texture->width(), 1.0);
        pen.beginBitmapFill(texture, Matrix::scaling(stretch, 1), false);
    }
    return texture != nullptr;
}

} // namespace

GameStatBackground::GameStatBackground(double width, double height,
                                       Ref<DisplayObject> customBackground)
    : _targetWidth(width > 0 ? width : DEFAULT_WIDTH),
      _targetHeight(height > 0 ? height : DEFAULT_HEIGHT),
      _background(std::move(customBackground)) {}

void GameStatBackground::init() {
    if (!_background) {
        const auto trough = make<Shape>();
        trough->graphics()
            .lineStyle(2, CCColors::BLACK)
            .beginFill(CCColors::PROCESSBAR_BG, 0.5)
            .drawRoundRect(0, 0, _targetWidth, _targetHeight, CORNER_RADIUS)
            .endFill();
        _background = trough;
    }
    addChild(_background);
}

void GameStatBackground::dispose() {
    removeChild(std::exchange(_background, nullptr));
}

StandaloneProgressBar::StandaloneProgressBar(Rgb barColor, double width, double height,
                                             Rgb gradientColor, double cornerRadius,
                                             Ref<DisplayObject> customBackground)
    : GameStatBackground(width, height, std::move(customBackground)),
      _barColor(barColor),
      _gradientColor(gradientColor),
      _cornerRadius(cornerRadius > 0 ? cornerRadius
                                     : CORNER_RADIUS * (targetWidth() - INSET) / targetWidth()) {}

void StandaloneProgressBar::init() {
    GameStatBackground::init();
    // Health bars come by the hundred, so the fill slides behind a plain clip and not a round mask.
    const auto window = addNew<Sprite>();
    // The clip hides whatever part of the fill has not yet slid in. The fill is created here, and
    // the setters for progress and colour use it unchecked, so they must not be called before this
    // has run.
    window->setClipRect(barArea());
    _bar = window->addNew<Sprite>();
    drawBar();
    setProgress(0);
}

Rect StandaloneProgressBar::barArea() const {
    return Rect{0, 0, targetWidth(), targetHeight()}.inflated(-INSET, -INSET);
}

void StandaloneProgressBar::drawBar() {
    const Rect area = barArea();
    Graphics& pen = _bar->graphics().clear();
    pen.beginFill(_barColor).drawRoundRect(0, 0, area.width, area.height, _cornerRadius).endFill();
    // The shading goes over the solid fill in the same shape. Its first opacity is 0, so the upper
    // half keeps the plain bar colour.
    beginShading(pen, area.height, _gradientColor, {0, 0.8, 1});
    pen.drawRoundRect(0, 0, area.width, area.height, _cornerRadius).endFill();
}

void StandaloneProgressBar::setProgress(double progress) {
    // The test for NaN has to come first, because clamp compares and would hand a NaN straight
    // through to the position.
    _progress = std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 1.0);
    const Rect area = barArea();
    // At width 100 the area starts at 0.5 and is 99 wide. Progress 0 puts the fill at -98.5, just
    // out of view on the left, 0.25 puts it at -73.75, and 1 puts it at 0.5, filling the area.
    _bar->setPosition(area.x - area.width + _progress * area.width, area.y);
}

void StandaloneProgressBar::animateProgress(double target, double seconds, bool notify,
                                            Callback callback) {
    auto slide = tween(this, seconds);
    slide.to(&StandaloneProgressBar::progress, &StandaloneProgressBar::setProgress, target);
    // A callback passed without the notify flag is neither kept nor called, and one kept earlier
    // stays for a later call that does notify.
    if (notify && callback) {
        _onComplete = std::move(callback);
    }
    if (notify && _onComplete) {
        slide.onComplete(_onComplete);
    }
}

void StandaloneProgressBar::setProgressBarColor(Rgb color) {
    if (color != _barColor) {
        _barColor = color;
        drawBar();
    }
}

void StandaloneProgressBar::setBarText(std::string_view text, double size) {
    if (!_caption) {
        _caption = add(titleText("", size));
    }
    _caption->setText(text);
    // Placed anew after each change of text, since the offset depends on the caption's height: one
    // 24 high goes to -29.
    _caption->setY(-_caption->height() - CAPTION_GAP);
}

void StandaloneProgressBar::dispose() {
    // The tween writes to this bar through its setter, so it is stopped before the callback and
    // the trough are let go.
    killTweensOf(this);
    _onComplete = nullptr;
    GameStatBackground::dispose();
}

void StaticProgressBar::init() {
    Graphics& pen = graphics();
    // The layers go from back to front: trough, value with increase, value, border. With width
    // 200, maximum 100, value 40 and increase 20, the increase is painted to 120 and the value
    // over it to 80, which leaves 80 to 120 showing as the gain.
    pen.beginFill(_options.backgroundColor, _options.backgroundAlpha / 2);
    drawPart(_options.width);

    if (!beginTexture(pen, _options.increaseTexture, _options.width)) {
        pen.beginFill(_options.increaseColor, _options.increaseAlpha / 2);
    }
    drawPart(widthOf(_options.value + _options.increase));

    if (!beginTexture(pen, _options.barTexture, _options.width)) {
        beginShading(pen, _options.height, _options.barColor, {1, 0.8, 1});
    }
    drawPart(widthOf(_options.value));

    // The line style is set last so that the parts beneath get no outline. The preceding part has
    // ended its fill, so this one draws the border alone.
    pen.lineStyle(_options.borderThickness, _options.borderColor);
    drawPart(_options.width);

    if (const auto& icon = _options.icon) {
        add(icon)->setPosition(-icon->width(), (_options.height - icon->height()) / 2);
    }
    if (!_options.caption.empty()) {
        _textField = add(titleText(_options.caption, _options.captionSize));
        _textField->setPosition(CAPTION_INDENT, -_textField->height() + CAPTION_OVERLAP);
    }
}

double StaticProgressBar::widthOf(double amount) const {
    // A maximum of 0 or less gives an empty bar instead of a division by zero.
    return _options.maximum > 0 ? amount / _options.maximum * _options.width : 0;
}

void StaticProgressBar::drawPart(double width) {
    if (width > 0) {
        graphics().drawRoundRect(0, 0, width, _options.height, CORNER_RADIUS);
    }
    // The fill ends even when nothing was drawn, or one begun for an empty part would run on into
    // the next.
    graphics().endFill();
}

void GameStatBar::init() {
    _mainContainer = addNew<Sprite>();
    if (_useLabelBackground) {
        createLabel();
    }
}

void GameStatBar::createLabel() {
    // Taking 12 off the height and starting at 6 leaves equal margins above and below: a readout
    // 33 high gets a trough of 21.
    _mainContainer->add(at(7, 6, make<GameStatBackground>(_labelWidth, _targetHeight - 12)));
}

} // namespace tavrenn
