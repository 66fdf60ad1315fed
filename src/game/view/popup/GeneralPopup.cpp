/*
 * Wraps a window round a ready-made skin and connects the skin's named children to behaviour. The
 * constructors settle on a skin and a size, and initialisation then lays the skin over the plain
 * background and, if asked, hooks up its close button. Titles and buttons are looked up by child
 * name each time they are needed.
 */
#include "game/view/popup/GeneralPopup.h"

#include "game/view/components/Layout.h"
#include "game/view/components/Skins.h"
#include "game/view/components/buttons/GameSkinButtonManager.h"
#include "platform/clip/MovieClip.h"
#include "platform/text/TextField.h"
#include "services/config/AppConfig.h"

namespace tavrenn {
namespace {

// The default skin is tried only after the wanted one. If neither can be made there is no window
// to show, and the exception leaves the constructor.
Ref<MovieClip> skinOrDefault(std::string_view name) {
    for (const std::string_view candidate : {name, std::string_view(GeneralPopup::DEFAULT_SKIN)}) {
        if (auto skin = Skins::create(candidate)) {
            return skin;
        }
    }
    throw ClipError("The window skins lack the default window");
}

} // namespace

GeneralPopup::GeneralPopup(std::string_view skinName, double width, double height,
                           bool registersCloseButton)
    : GeneralPopup(skinOrDefault(skinName), width, height, registersCloseButton) {}

// The clip is empty and has no size to offer, so the picture supplies each side that is not
// positive. A picture of 300 by 200 with width 0 and height 250 gives 300 by 250.
GeneralPopup::GeneralPopup(const BitmapData& picture, double width, double height)
    : GeneralPopup(make<MovieClip>(), width > 0 ? width : picture.width(),
                   height > 0 ? height : picture.height(), false) {}

// The base class is initialised first, so the skin is measured before it is moved into the member.
GeneralPopup::GeneralPopup(Ref<MovieClip> skin, double width, double height,
                           bool registersCloseButton)
    : Popup(width > 0 ? width : skin->width(), height > 0 ? height : skin->height()),
      _currentlyMC(std::move(skin)),
      _registersCloseButton(registersCloseButton) {}

void GeneralPopup::init() {
    Popup::init();
    addChild(_currentlyMC);
    if (_registersCloseButton) {
        registerCloseBtn();
    }
}

void GeneralPopup::registerButton(std::string_view childName, Callback action,
                                  std::string_view caption, std::string hoverLabel) {
    GameSkinButtonManager::instance().registerButton(
        as<Container>(_currentlyMC->getChildByName(childName)), std::move(hoverLabel),
        std::move(action), caption);
}

void GeneralPopup::registerCloseBtn() {
    // The method is virtual, so a subclass's override is what the button runs.
    registerButton("CloseButton", weakCall(this, &GeneralPopup::clickToClose),
                   AppConfig::text().getText("close"));
}

void GeneralPopup::clickToClose() {
    onClickClose();
}

Ref<TextField> GeneralPopup::titleText() const {
    return as<TextField>(_currentlyMC->getChildByName("TitleText"));
}

void GeneralPopup::setTitle(std::string_view title) {
    // A skin without this field leaves the title unset.
    if (const auto field = titleText()) {
        field->setText(title);
    }
}

void GeneralPopup::addBitmapChild(const DisplayObject& picture, const Ref<DisplayObject>& child,
                                  Point offset) {
    // The child is put inside the new sprite, so the two move together.
    add(createBitmapSprite(picture))->add(child)->setPosition(picture.position() + offset);
}

} // namespace tavrenn
