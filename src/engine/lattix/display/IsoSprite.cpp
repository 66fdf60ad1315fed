/*
 * Turns a list of looks into display objects and puts them in a container. Setting the looks only
 * marks them, and the next render builds them before the base class does its part. A picture gets
 * a new bitmap, a display object is used as it is, and a factory is called.
 */
#include "engine/lattix/display/IsoSprite.h"

#include "platform/display/Bitmap.h"

namespace tavrenn {

namespace {

struct LookBuilder {
    Ref<DisplayObject> operator()(const Ref<BitmapData>& picture) const {
        return make<Bitmap>(picture);
    }
    Ref<DisplayObject> operator()(const Ref<DisplayObject>& object) const { return object; }
    Ref<DisplayObject> operator()(const IsoSprite::LookFactory& factory) const { return factory(); }
};

} // namespace

void IsoSprite::setSprites(std::vector<Look> looks) {
    _sprites = std::move(looks);
    invalidateSprites();
}

void IsoSprite::renderLogic(bool recursive) {
    // The mark is cleared before the work, so a factory that invalidates the sprites again has
    // them rebuilt at the following render.
    if (std::exchange(_spritesInvalidated, false)) {
        renderSprites();
    }
    IsoDisplayObject::renderLogic(recursive);
}

void IsoSprite::renderSprites() {
    _actualSprites = showLooks(*container(), _sprites);
}

std::vector<Ref<DisplayObject>> IsoSprite::showLooks(Container& holder,
                                                     const std::vector<Look>& looks) {
    std::vector<Ref<DisplayObject>> objects;
    objects.reserve(looks.size());
    for (const Look& look : looks) {
        objects.push_back(std::visit(LookBuilder(), look));
    }
    // This compares identity and order. Display objects that are in place already stay untouched,
    // while a picture's new bitmap always differs and leads to a full exchange.
    if (objects != holder.children()) {
        holder.removeChildren();
        for (const Ref<DisplayObject>& object : objects) {
            holder.addChild(object);
        }
    }
    return objects;
}

} // namespace tavrenn
