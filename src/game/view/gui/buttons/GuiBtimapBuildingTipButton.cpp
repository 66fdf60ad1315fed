/*
 * Builds an action button whose face holds the icon, with the caption below the face and an
 * optional price plate on it. The base class handles the face, the box of contents and the clicks;
 * the overrides here move the caption out of the box and put the on/off state in front of the
 * clicks.
 */
#include "game/view/gui/buttons/GuiBtimapBuildingTipButton.h"

#include "game/util/icons/IconFactory.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Boxes.h"
#include "game/view/components/labels/Labels.h"

namespace tavrenn {
namespace {

constexpr double CAPTION_SIZE = 20;
constexpr double AMOUNT_SIZE = 22;
constexpr Rect AMOUNT_PLATE{14, 80, 92, 30};
constexpr double OFF_ALPHA = 0.5;

} // namespace

GuiBtimapBuildingTipButton::GuiBtimapBuildingTipButton(std::string caption, Callback action,
                                                       Ref<DisplayObject> icon)
    : BasicBitmapButton(std::move(caption), std::move(action), guiPicture("guibutton_120_120"),
                        CCColors::WHITE, CAPTION_SIZE, std::move(icon)) {}

void GuiBtimapBuildingTipButton::init() {
    // The base goes first, because the caption is placed against the face picture.
    BasicBitmapButton::init();
    if (_label) {
        placeBelow(*add(_label), *_spriteSheetImage);
    }
}

// Leaves the caption out of the box, since `init` puts it under the face.
void GuiBtimapBuildingTipButton::addVChildren() {
    _vbox->addChild(_icon);
}

double GuiBtimapBuildingTipButton::height() const {
    return BasicBitmapButton::height() + (_label ? _label->height() : 0);
}

void GuiBtimapBuildingTipButton::updateAmountText(Resource resource, int amount) {
    // The plate is built anew for each price, so the one before has to go first.
    removeChild(_amount);
    const auto icon =
        IconFactory::instance().getResourceIconByType(rules::resourceName(resource), 0.5);
    const auto price =
        row({icon, titleText(std::to_string(amount), AMOUNT_SIZE, CCColors::WHITE)}, 2);
    const auto plate = filledBox(AMOUNT_PLATE, CCColors::BLACK, 0.55, AMOUNT_PLATE.height / 2);
    centreIn(*plate->add(price), AMOUNT_PLATE);
    _amount = add(plate);
}

void GuiBtimapBuildingTipButton::updateIcon(Ref<DisplayObject> icon) {
    _icon = std::move(icon);
    // The box is emptied and filled again through `addVChildren`, then refitted before it is
    // moved, since a new icon can have another size.
    _vbox->clear();
    addVChildren();
    _vbox->refit();
    repositionVbox();
}

void GuiBtimapBuildingTipButton::setOn(bool on) {
    if (on != _isOn) {
        _isOn = on;
        setAlpha(on ? 1 : OFF_ALPHA);
        setButtonMode(on);
    }
}

void GuiBtimapBuildingTipButton::onClickDown(MouseEvent& event) {
    // Comes before the test of `_isOn`, so that a button that is off still stops the event.
    event.stopImmediatePropagation();
    if (_isOn) {
        BasicBitmapButton::onClickDown(event);
    }
}

void GuiBtimapBuildingTipButton::onClick(MouseEvent& event) {
    event.stopImmediatePropagation();
    if (_isOn) {
        BasicBitmapButton::onClick(event);
    }
}

} // namespace tavrenn
