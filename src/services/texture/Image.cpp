/*
 * Downloads one picture at a time and shows it in a child bitmap. `reloadImage` drops the present
 * item and loads a new one, and `onLoaded` swaps the picture.
 */
#include "services/texture/Image.h"

#include "platform/display/Bitmap.h"
#include "platform/value/Strings.h"
#include "services/net/NorvLoadItems.h"

namespace tavrenn {

void Image::init() {
    Sprite::init();
    // The member is emptied first, or `reloadImage` would take the URL for the present one and
    // load nothing.
    reloadImage(std::exchange(_url, {}));
}

void Image::reloadImage(std::string_view url) {
    if (url == _url) {
        return;
    }
    _url = replaceFirst(url, "\r", "");
    // With caching the old picture stays until the new one arrives. The old item also loses its
    // listeners here, so a late arrival cannot replace the new picture.
    dropItem(!_useCache);
    _item = make<NorvLoadImage>(_url, NorvLoadPriorities::IMMEDIATE_PRIORITY);
    _item->setUseCache(_useCache);
    _item->addEventListener(NorvLoadEvent::LOAD_COMPLETE, this, &Image::onLoaded);
    NorvLoadService::getInstance().load(_item);
}

bool Image::isReady() const {
    return _item && _item->bitmapData();
}

void Image::dispose() {
    dropItem(true);
}

void Image::onLoaded() {
    removeChildren();
    const auto picture = addNew<Bitmap>(_item->bitmapData());
    if (_fixedWidth > 0) {
        picture->setWidth(_fixedWidth);
    }
    if (_fixedHeight > 0) {
        picture->setHeight(_fixedHeight);
    }
    dispatchEvent(NorvReadyEvent());
}

void Image::dropItem(bool releasePicture) {
    if (releasePicture) {
        removeChildren();
    }
    if (const auto item = std::exchange(_item, nullptr)) {
        item->removeEventListeners(this);
        if (releasePicture) {
            item->dispose();
        } else {
            item->cancel();
        }
    }
}

} // namespace tavrenn
