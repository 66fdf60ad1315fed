/*
 * Puts an icon and a text field side by side in a row and keeps both reachable for later changes.
 * The constructor of the base label creates the two parts, and `init` places them. The derived
 * labels therefore call the base `init` first and only then shift what the row has placed. Cost
 * labels turn a number into text and pass it to `setLabel`; counting drives `setCostValue` once a
 * step.
 */
#include "game/view/components/labels/Labels.h"

#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Boxes.h"
#include "platform/tween/Tween.h"
#include "services/config/AppConfig.h"
#include "services/utils/NumberFormatter.h"

namespace tavrenn {

// An empty sprite takes the place of a null icon, so that the row and `icon()` have an object to
// work with.
AbstractLabel::AbstractLabel(Ref<DisplayObject> icon, std::string text, double spacing, double size,
                             Rgb color, std::optional<FontFamily> font)
    : _icon(icon ? std::move(icon) : make<Sprite>()),
      _label(TextFieldFactory::getInstance().create(font.value_or(gameFonts().textFontFamily), size,
                                                    color)),
      _spacing(spacing) {
    _label->setText(text);
}

void AbstractLabel::init() {
    setInteractive(false);
    _hbox = add(row({_icon, _label}, _spacing));
}

void AbstractLabel::setLabel(std::string_view text) {
    _label->setText(text);
}

void AbstractLabel::setLabelColor(Rgb color) {
    TextFieldFactory::recolor(*_label, color);
}

void AbstractLabel::setLabelSize(double size) {
    TextFieldFactory::resize(*_label, size);
}

void AbstractLabel::setLabelTextAlign(TextAlign align) {
    // The whole format is read, changed and written back, so that font, size and colour survive.
    TextFormat format = _label->format();
    format.align = align;
    _label->setFormat(format);
}

BasicLabel::BasicLabel(std::string text, Rgb color, double size, Ref<DisplayObject> icon)
    : AbstractLabel(std::move(icon), std::move(text), 3, size, color) {}

void BasicLabel::init() {
    AbstractLabel::init();
    // Relative to the x the row gave, so it must follow the base `init`.
    label().setX(label().x() - 1);
}

TapTipLabel::TapTipLabel()
    : AbstractLabel(nullptr, AppConfig::text().getValue("tap_to_deploy"), 5, 30) {}

void TapTipLabel::init() {
    AbstractLabel::init();
    label().setY(-4);
}

AbstractCostLabel::AbstractCostLabel(Ref<DisplayObject> icon, Rgb color, bool glow, double size,
                                     std::optional<FontFamily> font)
    : AbstractLabel(std::move(icon), "", 1, size, color,
                    font.value_or(gameFonts().toolTipFontFamily)),
      _glow(glow) {}

void AbstractCostLabel::init() {
    AbstractLabel::init();
    // Its icons are drawn round their origin.
    icon().setPosition(icon().width() / 2, icon().height() / 2);
    if (_glow) {
        label().setFilters({Filter::glow(0x111111, 1, 1.1, 1.1, 50)});
    }
}

void AbstractCostLabel::setValue(double value) {
    setLabel(NumberFormatter::formatAsIntWithoutCommas(value));
}

void AbstractCostLabel::setCostValue(double value) {
    _costValue = value;
    setValue(value);
}

void AbstractCostLabel::tweenValue(double target, double seconds, Callback onStep) {
    auto count = tween(this, seconds);
    // The count starts from the stored value, not from the text shown. After `setCostValue(100)`
    // and `setValue(40)`, a tween to 200 starts at 100. Each step stores its value as well as
    // showing it.
    count.to(&AbstractCostLabel::costValue, &AbstractCostLabel::setCostValue, target);
    if (onStep) {
        count.onUpdate(std::move(onStep));
    }
}

BasicCostLabel::BasicCostLabel(Rgb color) : AbstractCostLabel(nullptr, color, false, 20) {}

void BasicCostLabel::init() {
    AbstractCostLabel::init();
    label().setX(label().x() - 1);
}

} // namespace tavrenn
