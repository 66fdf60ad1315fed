#include "game/view/popup/GenericPopup.h"

#include "game/util/icons/IconFactory.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Layout.h"
#include "game/view/components/buttons/BasicBitmapButton.h"

#include <algorithm>

namespace tavrenn {
namespace {

constexpr double TITLE_SIZE = 32;
/// The band of the window's frame that holds the title, and what it leaves free for the buttons.
constexpr double TITLE_TOP = 10;
constexpr double TITLE_HEIGHT = 46;
constexpr double TITLE_MARGIN = 64;
constexpr double CLOSE_MARGIN = 5;

} // namespace

GenericPopup::GenericPopup(double width, double height, Rgb titleColor)
    : Popup(width, height), _titleColor(titleColor) {}

void GenericPopup::init() {
    Popup::init();
    _titleField = add(titleText("", TITLE_SIZE, _titleColor));
    if (_userCloseBtn) {
        _closeBtn = iconButton(IconFactory::instance().getCloseIcon(),
                               weakCall(this, &GenericPopup::clickToClose));
        _closeBtn->setName("close");
        Popup::addChildAt(_closeBtn, numChildren());
    }
}

void GenericPopup::addChildAt(const Ref<DisplayObject>& child, int index) {
    const int titleIndex = getChildIndex(_titleField.get());
    if (titleIndex < 0) {
        Popup::addChildAt(child, index);
        return;
    }
    // Between the background and the title.
    child->removeFromParent();
    Popup::addChildAt(child, std::min(std::max(index, 1), getChildIndex(_titleField.get())));
}

const std::string& GenericPopup::title() const {
    return _titleField->text();
}

void GenericPopup::setTitle(std::string_view title) {
    _titleField->setText(title);
    placeTitle();
}

void GenericPopup::placeTitle() {
    TextFieldFactory::resize(*_titleField, TITLE_SIZE);
    shrinkToFit(*_titleField, width() - 2 * TITLE_MARGIN);
    centreIn(*_titleField, {0, TITLE_TOP, width(), TITLE_HEIGHT});
}

void GenericPopup::hideCloseButton() {
    removeChild(_closeBtn);
}

void GenericPopup::setUserCloseBtn(bool used) {
    _userCloseBtn = used;
    reposition();
}

void GenericPopup::reposition() {
    Popup::reposition();
    if (!_userCloseBtn) {
        hideCloseButton();
    } else if (_closeBtn) {
        const Point corner{width() - _closeBtn->width() - CLOSE_MARGIN, CLOSE_MARGIN};
        _closeBtn->setPosition(corner + _closeButtonOffset);
    }
    if (_titleField) {
        placeTitle();
    }
}

void GenericPopup::clickToClose() {
    onClickClose();
}

} // namespace tavrenn
