/*
 * Lays out a button anew from its stored skin, caption and colour. The first layout happens at
 * once in init, while later changes of text or skin only store the value and leave the work to a
 * frame listener. Enabling and disabling act at once, and are applied again after each layout
 * because the skin may be new.
 */
#include "game/view/components/buttons/GameSkinButton.h"

#include "game/util/ControlLooks.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Layout.h"
#include "game/view/components/Skins.h"
#include "platform/clip/MovieClip.h"
#include "platform/time/Loop.h"

namespace tavrenn {

GameSkinButton::GameSkinButton(std::string skinName, std::string label, Callback action,
                               std::string hoverLabel)
    : _skinName(std::move(skinName)),
      _label(std::move(label)),
      _action(std::move(action)),
      _hoverLabel(std::move(hoverLabel)) {}

GameSkinButton::GameSkinButton(Ref<DisplayObject> skin, std::string label, Callback action,
                               std::string hoverLabel)
    : _skin(std::move(skin)),
      _label(std::move(label)),
      _action(std::move(action)),
      _hoverLabel(std::move(hoverLabel)) {}

void GameSkinButton::init() {
    AbstractButton::init();
    layOut();
}

void GameSkinButton::setLabelText(std::string text) {
    _label = std::move(text);
    scheduleLayout();
}

void GameSkinButton::setlabelText2(std::string text, Rgb color) {
    _labelColor = color;
    setLabelText(std::move(text));
}

void GameSkinButton::setButtonSkinClass(std::string skinName) {
    _skinName = std::move(skinName);
    // Dropping the old skin is what makes the next layout create one from the new name.
    _skin = nullptr;
    scheduleLayout();
}

void GameSkinButton::setEnabled(bool enabled) {
    AbstractButton::setEnabled(enabled);
    showState();
}

void GameSkinButton::showState() {
    const bool skinShowsIt = _skin && Skins::showState(*_skin, enabled());
    // Overrides the look that the base class has just applied. A disabled skin with its own
    // disabled frame keeps the normal look, so it is not darkened twice; one without that frame,
    // or no skin at all, is darkened.
    GameUtils::setEnabledLook(*this, enabled() || skinShowsIt);
}

void GameSkinButton::onClick(MouseEvent& event) {
    AbstractButton::onClick(event);
    // The action may replace itself.
    if (const Callback action = _action) {
        action();
    }
}

void GameSkinButton::scheduleLayout() {
    addFrameListener(this, &GameSkinButton::layOut);
}

void GameSkinButton::layOut() {
    // The layout takes itself off the frame loop, so it does not repeat on every frame.
    removeFrameListener(this, &GameSkinButton::layOut);
    removeChildren();
    if (!_skin && !_skinName.empty()) {
        _skin = Skins::create(_skinName);
    }
    if (_skin) {
        addChild(_skin);
    }
    if (!_label.empty()) {
        const auto caption = add(bodyText(_label, 14, _labelColor));
        if (_skin) {
            fitCaption(*caption);
        }
    }
    showState();
}

void GameSkinButton::fitCaption(TextField& caption) {
    const Rect natural = _skin->localBounds();
    const Rect room = _skin->scale9Grid().value_or(natural);
    // The frame is the part of the width outside the stretchable middle. A skin 100 wide with a
    // middle of 80 has a frame of 20, so a caption of 120 widens it to 140, and the caption is
    // centred in the 120 between the borders. A skin without a grid has a frame of 0.
    const double frame = natural.width - room.width;
    if (_skin->width() - frame < caption.width()) {
        _skin->setWidth(frame + caption.width());
    }
    centreIn(caption, {_skin->x() + room.x, _skin->y() + room.y, _skin->width() - frame,
                       _skin->height() - (natural.height - room.height)});
}

} // namespace tavrenn
