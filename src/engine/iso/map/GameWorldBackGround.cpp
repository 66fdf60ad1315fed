/*
 * Builds the ground as a sprite that `draw` leaves without a parent, for the caller to place,
 * while `drawMask` puts its diamond in this object's own container. Both replace the sprite held
 * before without detaching it.
 */
#include "engine/iso/map/GameWorldBackGround.h"

#include "platform/display/Bitmap.h"
#include "services/texture/TextureAtlas.h"

namespace tavrenn {

namespace {

constexpr char PICTURE[] = "ground/ground.png";
constexpr Rgb PLAIN_GRASS = 0x6FA544;

} // namespace

void GameWorldBackGround::prefetch() {
    prefetchPicture(PICTURE);
}

void GameWorldBackGround::draw() {
    _bg = make<Sprite>();
    _bg->setPosition(AREA.topLeft());
    const Ref<BitmapData> ground = builtInPicture(PICTURE);
    if (!ground || ground->rect().isEmpty()) {
        _bg->graphics().beginFill(PLAIN_GRASS).drawRect(0, 0, AREA.width, AREA.height).endFill();
        return;
    }
    // Bitmaps share the picture's texture, where a bitmap fill would rasterise the whole area.
    const Point size{1.0 * ground->width(), 1.0 * ground->height()};
    // The middle copy is centred on the area: a picture of 2688 × 1728 gives (-192, 0), which with
    // the sprite at x = -1152 begins at -1344.
    const Point middle = (Point{AREA.width, AREA.height} - size) * 0.5;
    for (const int row : {-1, 0, 1}) {
        for (const int column : {-1, 0, 1}) {
            _bg->addNew<Bitmap>(ground)->setPosition(middle + Point{column * size.x, row * size.y});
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
    // A fresh empty sprite keeps `bg()` from being null.
    _bg = make<Sprite>();
}

} // namespace tavrenn
