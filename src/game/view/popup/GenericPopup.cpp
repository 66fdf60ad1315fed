/*
 * Keeps a title and a close button in front of a window's content and fits the title into the
 * space left to it. Initialisation adds the background, then the title, then the button, and later
 * insertions are pushed in below the title. Each repositioning settles the button first and the
 * title after it, since the title's room depends on whether the button is there.
 */
#include "game/view/popup/GenericPopup.h"

#include "game/util/icons/IconFactory.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Layout.h"
#include "game/view/components/buttons/BasicBitmapButton.h"

#include <algorithm>

namespace tavrenn {
namespace {

constexpr double TITLE_SIZE = 32;
/// The title's line: its top, and what it leaves free at either side.
constexpr double TITLE_TOP = 10;
constexpr double TITLE_MARGIN = 20;
constexpr double CLOSE_MARGIN = 5;

} // namespace

GenericPopup::GenericPopup(double width, double height, Rgb titleColor)
    : Popup(width, height), _titleColor(titleColor) {}

void GenericPopup::init() {
    Popup::init();
    _titleField = add(titleText("", TITLE_SIZE, _titleColor, TextAlign::Center, width()));
    _titleField->setName("title");
    if (_userCloseBtn) {
        _closeBtn = iconButton(IconFactory::instance().getCloseIcon(),
                               weakCall(this, &GenericPopup::clickToClose));
        _closeBtn->setName("close");
        // The base version is called directly, because the override would put the button under the
        // title.
        Popup::addChildAt(_closeBtn, numChildren());
    }
}

void GenericPopup::addChildAt(const Ref<DisplayObject>& child, int index) {
    // During initialisation the title is not yet a child, so the index is taken as given.
    const int titleIndex = getChildIndex(_titleField.get());
    if (titleIndex < 0) {
        Popup::addChildAt(child, index);
        return;
    }
    // Between the background and the title.
    child->removeFromParent();
    // Taking the child out may have moved the title down by one, so its index is read again. With
    // the background at 0 and the title at 1, an index of 0 or 5 becomes 1, and the title moves up
    // to 2.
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
    constexpr double SMALLEST_SIZE = 12;
    _titleField->setWidth(width() - 2 * TITLE_MARGIN);
    _titleField->setPosition({TITLE_MARGIN, TITLE_TOP});
    // The line is centred and reaches under the close button, so a long title gets a smaller font
    // rather than a second line or letters hidden behind the button.
    const bool hasCloseButton = _closeBtn && _closeBtn->parent();
    // The room is cut on both sides to keep the line centred. In a window 600 wide, a button of 40
    // needs 50 a side and leaves at most 500.
    const double clearance = hasCloseButton ? _closeBtn->width() + 2 * CLOSE_MARGIN : 0;
    const double room =
        std::min(_titleField->width() - 2 * TextField::GUTTER, width() - 2 * clearance);
    // Starting from full size lets a short title grow back after a long one. The loop ends at size
    // 12 even if the title is still too long.
    TextFieldFactory::resize(*_titleField, TITLE_SIZE);
    while ((_titleField->numLines() > 1 || _titleField->textWidth() > room) &&
           _titleField->format().size > SMALLEST_SIZE) {
        TextFieldFactory::resize(*_titleField, _titleField->format().size - 1);
    }
}

void GenericPopup::hideCloseButton() {
    removeChild(_closeBtn);
}

void GenericPopup::setUserCloseBtn(bool used) {
    _userCloseBtn = used;
    // After initialisation, true does not bring a removed button back.
    reposition();
}

void GenericPopup::reposition() {
    Popup::reposition();
    // A subclass's constructor can lead here before the button and the title exist, hence the
    // checks on both.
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
