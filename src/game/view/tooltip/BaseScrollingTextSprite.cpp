/*
 * Stacks lines in a box, then moves and fades that box while the sprite itself stays put as the
 * anchor. Lines belong before `showAndDestroy`, because adding one places the box afresh. The end
 * of the tween disposes of the message.
 */
#include "game/view/tooltip/BaseScrollingTextSprite.h"

#include "game/GameLayers.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Boxes.h"
#include "platform/tween/Tween.h"

namespace tavrenn {

void BaseScrollingTextSprite::init() {
    setInteractive(false);
    _vbox = addNew<VBox>();
}

Ref<TextField> BaseScrollingTextSprite::addLine(std::string_view text, double size, Rgb color) {
    auto line = bodyText(text, size, color);
    shrinkToFit(*line, GameLayers::stageWidth());
    _vbox->addChild(line);
    // Repeated for each line, since the box has grown and its bottom centre must come back to the
    // origin.
    alignIn(*_vbox, {}, Anchor::Bottom);
    return line;
}

void BaseScrollingTextSprite::showAndDestroy(double seconds, double delay, double toY) {
    tween(_vbox, seconds)
        .y(toY)
        .alpha(0)
        .ease(Ease::QuartOut)
        .delay(delay)
        .onComplete(this, &BaseScrollingTextSprite::dispose);
}

void BaseScrollingTextSprite::dispose() {
    // A `CLOSE` listener or the removal may let go of the last reference.
    const auto self = refOf(this);
    killTweensOf(_vbox);
    dispatchEvent(Event::CLOSE);
    removeChildren();
    removeFromParent();
}

Ref<BaseScrollingTextSprite> showRisingMessage(Container& parent, Point at, std::string_view text,
                                               Rgb color) {
    auto message = parent.addNew<BaseScrollingTextSprite>();
    message->setPosition(at);
    message->addLine(text, 40, color);
    message->showAndDestroy(2, 1, -100);
    return message;
}

} // namespace tavrenn
