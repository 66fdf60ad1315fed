/*
 * Composes a bubble frame and an icon into one bitmap and shows it in `_body`. Each setter ends in
 * `refresh`, which looks the picture up in a shared cache by icon and colour pair and calls
 * `compose` only when there is none yet.
 */
#include "game/view/components/IconBubble.h"

#include "game/util/CCColors.h"
#include "game/util/icons/IconFactory.h"
#include "platform/value/Convert.h"

#include <algorithm>
#include <map>

namespace tavrenn {
namespace {

constexpr double EDGE = 3;

/// An icon's pictures last no longer than the icon.
struct BubbleCache {
    using ByColors = std::map<std::pair<Rgb, Rgb>, Ref<BitmapData>>;

    // Ordering by owner stays stable when an icon expires, which ordering by its pointer could not
    // promise.
    std::map<Weak<DisplayObject>, ByColors, std::owner_less<>> pictures;
};

} // namespace

void IconBubble::init() {
    _body = addNew<Bitmap>();
    // Draws the icon given to the constructor; `refresh` writes to the body, so that must exist
    // first.
    refresh();
}

void IconBubble::setIcon(Ref<DisplayObject> icon) {
    _icon = std::move(icon);
    refresh();
}

void IconBubble::setContentColor(Rgb color) {
    _contentColor = color;
    refresh();
}

void IconBubble::setOutlineColor(Rgb color) {
    _outlineColor = color;
    refresh();
}

void IconBubble::refresh() {
    if (!_icon) {
        return;
    }
    auto& pictures = single<BubbleCache>().pictures;
    std::erase_if(pictures, [](const auto& entry) { return entry.first.expired(); });
    // A reference into the map, so the assignment below fills the cache itself.
    Ref<BitmapData>& picture = pictures[_icon][{_contentColor, _outlineColor}];
    if (!picture) {
        picture = compose();
    }
    _body->setBitmapData(picture);
}

Ref<BitmapData> IconBubble::compose() const {
    const Point iconSize{_icon->width(), _icon->height()};
    Point box = iconSize + Point{2 * EDGE, 2 * EDGE};
    if (_square) {
        box.x = box.y = std::max(box.x, box.y);
    }
    const auto frame = IconFactory::instance().getIconWithName(
        _contentColor == CCColors::RED ? "iconbubble_red" : "iconbubble");
    // An icon smaller than the frame was made for still sits in its middle.
    box = {std::max(box.x, frame->width()), std::max(box.y, frame->width())};

    // An icon of 20 by 30 needs a square box of 36. With a frame of 60 by 70, the box grows to 60
    // by 60, the picture is 60 by 70, and the icon's corner falls at 20, 15.
    auto picture = make<BitmapData>(ceilToInt(box.x), ceilToInt(std::max(box.y, frame->height())));
    picture->draw(*frame);
    const Point corner = (box - iconSize) * 0.5;
    picture->draw(*_icon, {_icon->scaleX(), 0, 0, _icon->scaleY(), corner.x, corner.y});
    return picture;
}

} // namespace tavrenn
