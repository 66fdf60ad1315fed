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
        // The camera's limits are measured from the picture, so its size must hold all the same.
        _bg->graphics().beginFill(PLAIN_GRASS).drawRect(0, 0, AREA.width, AREA.height).endFill();
        return;
    }
    // Bitmaps share the picture's texture, where a bitmap fill would rasterise the whole area.
    for (int top = 0; top < AREA.height; top += ground->height()) {
        for (int left = 0; left < AREA.width; left += ground->width()) {
            const Rect remaining{0, 0, AREA.width - left, AREA.height - top};
            _bg->addNew<Bitmap>(ground->region(remaining))->setPosition(left, top);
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
