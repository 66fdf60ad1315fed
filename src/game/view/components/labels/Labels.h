#pragma once

#include "game/GameFonts.h"
#include "game/util/CCColors.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace tavrenn {

class HBox;

/// An icon followed by one line of text. It takes no pointer input.
class AbstractLabel : public Sprite {
public:
    static constexpr Rgb DEFAULT_COLOR = 0xC2FAA2;

    /// A null icon stands for an empty one, and no font for the language's text font.
    AbstractLabel(Ref<DisplayObject> icon, std::string text, double spacing = 5, double size = 14,
                  Rgb color = DEFAULT_COLOR, std::optional<FontFamily> font = {});

    /// The label grows to the right; whoever centres it does so again.
    void setLabel(std::string_view text);
    void setLabelColor(Rgb color);
    void setLabelSize(double size);
    void setLabelTextAlign(TextAlign align);

    TextField& label() const { return *_label; }
    DisplayObject& icon() const { return *_icon; }

protected:
    void init() override;

    Ref<HBox> _hbox;

private:
    Ref<DisplayObject> _icon;
    Ref<TextField> _label;
    double _spacing;
};

/// The plain caption of buttons and windows.
class BasicLabel : public AbstractLabel {
public:
    explicit BasicLabel(std::string text, Rgb color = CCColors::DARK_BLUE, double size = 18,
                        Ref<DisplayObject> icon = nullptr);

protected:
    void init() override;
};

/// The hint to deploy troops, shown while a battle waits for the first.
class TapTipLabel : public AbstractLabel {
public:
    TapTipLabel();

protected:
    void init() override;
};

/// A whole number after an icon, which can count up or down to a new value.
class AbstractCostLabel : public AbstractLabel {
public:
    /// No font stands for the language's tooltip font.
    explicit AbstractCostLabel(Ref<DisplayObject> icon, Rgb color = CCColors::DARK_BLUE,
                               bool glow = false, double size = 14,
                               std::optional<FontFamily> font = {});

    /// Shows the number without storing it: counting goes on from `costValue`.
    void setValue(double value);
    double costValue() const { return _costValue; }
    void setCostValue(double value);
    /// `onStep` runs after every step, as the number's width changes while it counts.
    void tweenValue(double target, double seconds = 0.5, Callback onStep = {});

protected:
    void init() override;

private:
    double _costValue = 0;
    bool _glow;
};

/// A number without an icon. It is blank until it is given a value.
class BasicCostLabel : public AbstractCostLabel {
public:
    explicit BasicCostLabel(Rgb color = CCColors::DARK_BLUE);

protected:
    void init() override;
};

} // namespace tavrenn
