#include "engine/iso/map/GameWorldBackGround.h"

#include "platform/display/Bitmap.h"
#include "services/texture/TextureAtlas.h"

namespace tavrenn {

namespace {

constexpr Rgb PLAIN_GRASS = 0x6FA544;

} // namespace

void GameWorldBackGround::draw() {
    _bg = make<Sprite>();
    _bg->setPosition(AREA.topLeft());
    const Ref<BitmapData> ground = builtInPicture("ground/ground.png");
    if (!ground || ground->rect().isEmpty()) {
        _bg->graphics().beginFill(PLAIN_GRASS).drawRect(0, 0, AREA.width, AREA.height).endFill();
        return;
    }
    // Bitmaps share the picture's texture, where a bitmap fill would rasterise the whole area.
    for (double top = -AREA.height; top < 2 * AREA.height; top += ground->height()) {
        for (double left = -AREA.width; left < 2 * AREA.width; left += ground->width()) {
            _bg->addNew<Bitmap>(ground)->setPosition(left, top);
        }
    }
}

void GameWorldBackGround::drawMask() {
    _bg = container()->addNew<Sprite>();
    Graphics& diamond = _bg->graphics().beginFill(0x000000);
    diamond.moveTo(0, 0).lineTo(-256, 128).lineTo(0, 256).lineTo(256, 128).lineTo(0, 0).endFill();
}

void GameWorldBackGround::dispose() {
    _bg->removeFromParent();
    _bg = make<Sprite>();
}

} // namespace tavrenn
