/*
 * Gives a window its background, its place on the stage and its way of closing. Once on the stage
 * it positions itself and does so again at every resize, until disposal removes the listener and
 * any pending close timer. Closing, by hand or by timer, first tells the listeners and then has
 * the manager remove the window.
 */
#include "game/view/popup/Popup.h"

#include "game/GameLayers.h"
#include "game/view/components/Layout.h"
#include "game/view/components/PanelBackground.h"
#include "game/view/popup/PopupManager.h"
#include "platform/core/SerialNumber.h"
#include "platform/value/Convert.h"
#include "services/events/GameEvent.h"

namespace tavrenn {

Popup::Popup(double width, double height, PopupAlign align)
    : _alginType(align), _id(SerialNumber<Popup>::next() + 1), _width(width), _height(height) {}

void Popup::init() {
    _defaultBackground = addNew<PanelBackground>(_width, _height);
    addEventListener(ADDED_TO_STAGE, this, &Popup::onAddedToStage);
}

void Popup::onAddedToStage() {
    GameLayers::instance().addEventListener(GameEvent::RESIZE_EVENT, this, &Popup::reposition);
    reposition();
}

void Popup::dispose() {
    GameLayers::instance().removeEventListeners(GameEvent::RESIZE_EVENT, this);
    clearTimeout(_closeTimer);
}

void Popup::onClickClose() {
    // A listener or the manager may drop the last other reference, so this one keeps the window
    // alive to the end of the method.
    const auto self = refOf(this);
    dispatchEvent(PopupEvent(PopupEvent::CLOSE, *this));
    PopupManager::instance().removePopup(*this);
}

void Popup::setCloseTime(double milliseconds) {
    // While a timer is pending a further call changes nothing, and a time of zero or less sets
    // none.
    if (milliseconds > 0 && _closeTimer == 0) {
        _closeTimer = setTimeout(milliseconds, this, [this] {
            _closeTimer = 0;
            onClickClose();
        });
    }
}

void Popup::reposition() {
    // Top alignment ignores a set point and so does Center. Under any other alignment the point is
    // used if there is one.
    if (_alginType == PopupAlign::Top) {
        setPosition(centredPosition().x, 0);
    } else if (_alginType != PopupAlign::Center && _positionPoint) {
        setPosition(*_positionPoint);
    } else {
        setPosition(centredPosition());
    }
}

Point Popup::centredPosition() const {
    // The scaled size counts: 600 wide at scale 0.5 on a stage of 1280 gives x = 490.
    return {roundHalfUp((GameLayers::stageWidth() - _width * scaleX()) / 2),
            roundHalfUp((GameLayers::stageHeight() - _height * scaleY()) / 2)};
}

void Popup::resetPositionForSpecialScreen() {
    // Shrinking comes first, since the centre depends on the scale. Alignment and a set point are
    // ignored here.
    scaleDownToFit(*this, GameLayers::stageWidth(), GameLayers::stageHeight());
    setPosition(centredPosition());
}

void Popup::centerHorizontally(DisplayObject& child) const {
    centreXIn(child, area());
}

void Popup::setWidth(double width) {
    _width = width;
    reposition();
}

void Popup::setHeight(double height) {
    _height = height;
    reposition();
}

std::string Popup::toString() const {
    return "Popup " + std::to_string(_id);
}

} // namespace tavrenn
