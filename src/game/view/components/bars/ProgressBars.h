#pragma once

#include "game/util/CCColors.h"
#include "platform/display/Sprite.h"
#include "services/utils/IDisposable.h"

namespace tavrenn {

class TextField;

/// The rounded, half-transparent trough of a bar, or a picture in its place.
class GameStatBackground : public Sprite, public IDisposable {
public:
    static constexpr double DEFAULT_WIDTH = 100;
    static constexpr double DEFAULT_HEIGHT = 19;
    static constexpr double CORNER_RADIUS = 6;

    /// A side of 0 takes its default.
    explicit GameStatBackground(double width = 0, double height = 0,
                                Ref<DisplayObject> customBackground = nullptr);

    double targetWidth() const { return _targetWidth; }
    double targetHeight() const { return _targetHeight; }
    void dispose() override;

protected:
    void init() override;

private:
    double _targetWidth;
    double _targetHeight;
    Ref<DisplayObject> _background;
};

/// A trough whose fill slides in from the left as its progress goes from 0 to 1.
class StandaloneProgressBar : public GameStatBackground {
public:
    /// The gradient colour shades the lower half of the fill.
    explicit StandaloneProgressBar(Rgb barColor, double width = 0, double height = 0,
                                   Rgb gradientColor = 0xEEEEEE, double cornerRadius = 0,
                                   Ref<DisplayObject> customBackground = nullptr);

    double progress() const { return _progress; }
    /// Held to 0 to 1; what is no number counts as 0.
    void setProgress(double progress);
    /// With `notify`, calls back at the end: the callback given now, or else the one given last.
    void animateProgress(double target, double seconds = 0.5, bool notify = false,
                         Callback callback = {});

    Rgb progressBarColor() const { return _barColor; }
    void setProgressBarColor(Rgb color);
    /// A caption above the bar. It keeps the size that it is first given.
    void setBarText(std::string_view text, double size = 18);
    /// The part that moves.
    Sprite& progressBar() const { return *_bar; }

    void dispose() override;

protected:
    void init() override;

private:
    Rect barArea() const;
    void drawBar();

    Rgb _barColor;
    Rgb _gradientColor;
    double _cornerRadius;
    double _progress = 0;
    Ref<Sprite> _bar;
    Ref<TextField> _caption;
    Callback _onComplete;
};

/// A bar that is drawn once: a value and, beyond it, an increase, against a maximum.
class StaticProgressBar : public Sprite {
public:
    static constexpr double CORNER_RADIUS = 10;

    struct Options {
        double width = 0;
        double height = 0;
        double value = 0;
        double increase = 0;
        double maximum = 1;
        /// Stands left of the bar's origin.
        Ref<DisplayObject> icon = nullptr;
        /// Stands above the bar's origin.
        std::string caption = {};
        double captionSize = 14;
        Rgb barColor = CCColors::PROCESSBAR_YELLOW;
        Rgb increaseColor = CCColors::PROCESSBAR_DARKYELLOW;
        double increaseAlpha = 1;
        double borderThickness = 2;
        Rgb borderColor = CCColors::BLACK;
        Rgb backgroundColor = CCColors::PROCESSBAR_BG;
        double backgroundAlpha = 1;
        /// Pictures of the GUI atlas, in place of the two colours.
        std::string barTexture = {};
        std::string increaseTexture = {};
    };

    explicit StaticProgressBar(Options options) : _options(std::move(options)) {}

    /// Null without a caption.
    const Ref<TextField>& textField() const { return _textField; }

protected:
    void init() override;

private:
    double widthOf(double amount) const;
    /// Draws the bar's shape to that width, and ends the fill.
    void drawPart(double width);

    Options _options;
    Ref<TextField> _textField;
};

/// The base of a readout of a fixed size, with an optional trough behind its label.
class GameStatBar : public Sprite {
public:
    explicit GameStatBar(double width = 140, double height = 33, double labelWidth = 100)
        : _targetWidth(width), _targetHeight(height), _labelWidth(labelWidth) {}

    double targetWidth() const { return _targetWidth; }
    double targetHeight() const { return _targetHeight; }

protected:
    void init() override;
    virtual void createLabel();

    /// A subclass's constructor sets this to get the trough.
    bool _useLabelBackground = false;
    Ref<Sprite> _mainContainer;

private:
    double _targetWidth;
    double _targetHeight;
    double _labelWidth;
};

} // namespace tavrenn
