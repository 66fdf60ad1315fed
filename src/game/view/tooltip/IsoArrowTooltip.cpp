/*
 * Puts an `ArrowTooltip` on the map as the sprite of an overlay, passing `show` and `dispose` on
 * to it.
 */
#include "game/view/tooltip/IsoArrowTooltip.h"

#include "game/view/tooltip/ArrowTooltip.h"

namespace tavrenn {

void IsoPrePlaceObject::dispose() {
    IsoOverlaySprite::dispose();
    if (hasParent()) {
        parent()->removeChild(this);
    }
}

void IsoArrowTooltip::init() {
    IsoPrePlaceObject::init();
    _arrow = make<ArrowTooltip>();
    setSprites({Ref<DisplayObject>(_arrow)});
}

void IsoArrowTooltip::show() {
    _arrow->show();
}

void IsoArrowTooltip::dispose() {
    // The arrow has its own game loop listener and tweens to end.
    _arrow->dispose();
    IsoPrePlaceObject::dispose();
}

} // namespace tavrenn
