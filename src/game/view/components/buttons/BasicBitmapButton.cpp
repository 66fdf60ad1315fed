/*
 * Builds a button from a skin, with an icon and caption stacked in a box that is centred over it.
 * The skin's size is read once at the start and then kept as the button's own; caption fitting,
 * centring and edge icons all measure against that. Changing the text therefore runs in a fixed
 * order: fit the caption, refit the box, centre it again.
 */
#include "game/view/components/buttons/BasicBitmapButton.h"

#include "game/util/icons/IconFactory.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Boxes.h"
#include "game/view/components/labels/Labels.h"

namespace tavrenn {
namespace {

/// The share of the skin's width that a caption may take.
constexpr double CAPTION_ROOM = 0.88;
/// The skins have a lip along their lower edge, so the middle of the face is this much higher, as a
/// share of the height.
constexpr double FACE_RISE = 0.05;

} // namespace

BasicBitmapButton::BasicBitmapButton(std::string label, Callback action, Ref<DisplayObject> skin,
                                     Rgb labelColor, double labelSize, Ref<DisplayObject> icon)
    : _spriteSheetImage(std::move(skin)),
      _icon(std::move(icon)),
      _clickCallBack(std::move(action)),
      _initialLabel(std::move(label)),
      _labelColor(labelColor),
      _labelSize(labelSize) {}

void BasicBitmapButton::init() {
    AbstractButton::init();
    addChild(_spriteSheetImage);
    // The size must be known before the caption is made, because fitting skips a width of 0.
    _width = _spriteSheetImage->width();
    _height = _spriteSheetImage->height();

    if (!_initialLabel.empty()) {
        _label = make<BasicLabel>(_initialLabel, _labelColor, _labelSize);
        fitLabel();
    }
    _vbox = addNew<VBox>(0);
    addVChildren();
    repositionVbox();
}

void BasicBitmapButton::addVChildren() {
    if (_icon) {
        _vbox->addChild(_icon);
    }
    if (_label) {
        _vbox->addChild(_label);
    }
}

void BasicBitmapButton::onClick(MouseEvent& event) {
    // The base handler goes first, so the click is stopped and its sound started before the action
    // runs.
    AbstractButton::onClick(event);
    if (_clickCallBack) {
        _clickCallBack();
    }
}

std::string BasicBitmapButton::labelText() const {
    return _label ? _label->label().text() : "";
}

void BasicBitmapButton::setLabel(std::string_view text) {
    if (_label) {
        _label->setLabel(text);
        fitLabel();
        // The box has to take up the caption's new size before it can be centred by it.
        _vbox->refit();
        repositionVbox();
    }
}

void BasicBitmapButton::setLabelColor(Rgb color) {
    if (_label) {
        _label->setLabelColor(color);
    }
}

void BasicBitmapButton::fitLabel() {
    // Starts again from the full size, so that a short text after a long one is not left small.
    _label->setLabelSize(_labelSize);
    // A caption that a subclass has put beside or under the skin is not bound by it.
    const bool isOnSkin = !_label->parent() || _label->parent() == _vbox.get();
    if (isOnSkin && _width > 0) {
        shrinkToFit(_label->label(), _width * CAPTION_ROOM);
    }
}

void BasicBitmapButton::addEdgeIcon(const Ref<DisplayObject>& icon) {
    if (icon) {
        // On a face of 164 by 80 the icon's centre lands at 164, 36: on the right edge, and 4
        // above the middle.
        centreAt(*add(icon), {_width, _height * (0.5 - FACE_RISE)});
    }
}

void BasicBitmapButton::repositionVbox() {
    // A caption alone is raised to the middle of the face, by 4 at a height of 80. With an icon
    // the box is centred on the full height.
    centreIn(*_vbox, {0, _icon ? 0 : -_height * FACE_RISE, _width, _height});
}

void BasicBitmapButton::drawBg(const Ref<BitmapData>& picture) {
    graphics().clear().beginBitmapFill(picture, {}, false).drawRect(picture->rect()).endFill();
    repositionVbox();
}

void BasicBitmapButton::setWidth(double width) {
    _width = width;
    // Only the centring follows the new width; the caption is not fitted to it until its text is
    // next set.
    repositionVbox();
}

void BasicBitmapButton::setHeight(double height) {
    _height = height;
    repositionVbox();
}

Ref<BasicBitmapButton> textButton(std::string label, Callback action, std::string_view face,
                                  double scale, double labelSize) {
    return make<BasicBitmapButton>(std::move(label), std::move(action),
                                   IconFactory::instance().getButtonWithName(face, scale),
                                   CCColors::WHITE, labelSize);
}

Ref<BasicBitmapButton> iconButton(Ref<DisplayObject> face, Callback action) {
    return make<BasicBitmapButton>("", std::move(action), std::move(face));
}

} // namespace tavrenn
