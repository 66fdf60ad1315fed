/*
 * Shows amounts and countdown digits as pictures in the box of the scrolling message. Both kinds
 * replace the base's single tween by two stages, a quarter and then a half of `seconds`, and the
 * end of the second disposes of the sprite.
 */
#include "game/view/tooltip/BitmapNumbers.h"

#include "game/GameLayers.h"
#include "game/view/components/Boxes.h"
#include "platform/tween/Tween.h"
#include "services/texture/TextureAtlas.h"

#include <stdexcept>

namespace tavrenn {
namespace {

/// The box scales about its origin, and would put the picture's corner there.
Ref<Sprite> centredOnOrigin(const Ref<Bitmap>& picture) {
    auto holder = make<Sprite>();
    centreAt(*holder->add(picture), {});
    return holder;
}

} // namespace

void BitmapNumberScrollingTextSprite::addBitmapTextString(std::string_view text,
                                                          std::string_view type) {
    _vbox->addChild(centredOnOrigin(BitmapTextFactory::instance().createTextBitmap(text, type)));
}

// With 2 seconds and a `toY` of -60, the box grows to full size and reaches -15 in 0.5 seconds,
// then takes 1 second to reach -60 at half opacity.
void BitmapNumberScrollingTextSprite::showAndDestroy(double seconds, double, double toY) {
    _vbox->setScale(0.5);
    tween(_vbox, seconds / 4).scale(1).y(toY / 4).ease(Ease::QuartOut);
    // Both tweens move `y`, so this one must not overwrite the first, which has yet to run.
    tween(_vbox, seconds / 2)
        .y(toY)
        .alpha(0.5)
        .ease(Ease::QuartOut)
        .delay(seconds / 4)
        .overwrite(Overwrite::None)
        .onComplete(this, &BaseScrollingTextSprite::dispose);
}

void BitmapNumberCutDownTip::addBitmapTextString(std::string_view text) {
    if (text != "1" && text != "2" && text != "3") {
        throw std::invalid_argument("The countdown has no picture of " + std::string(text));
    }
    const auto digit = builtInPicture("ui/countdown_" + std::string(text) + ".png");
    _vbox->addChild(centredOnOrigin(make<Bitmap>(digit)));
    // The box starts 50 down and falls to 300; the sprite's own position is left alone.
    _vbox->setPosition(GameLayers::stageWidth() / 2, 50);
}

void BitmapNumberCutDownTip::showAndDestroy(double seconds, double, double) {
    tween(_vbox, seconds / 4).y(300).ease(Ease::QuartOut);
    tween(_vbox, seconds / 2)
        .scaleX(1.2)
        .scaleY(0.5)
        .ease(Ease::QuartOut)
        .delay(seconds / 4)
        .onComplete(this, &BaseScrollingTextSprite::dispose);
}

} // namespace tavrenn
