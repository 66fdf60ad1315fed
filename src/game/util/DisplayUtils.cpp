/*
 * Gathers helpers for buttons, visibility, filters, layers and pictures. The button functions all
 * end in `setButtonEnabled`, which sets the look and the click listener together. The picture
 * functions build on each other: `fitImageProportionally` scales and then crops, and both steps
 * draw onto a new bitmap and leave the source in place. The frame functions do change their clip,
 * because they step it through its frames.
 */
#include "game/util/DisplayUtils.h"

#include "game/GameLayers.h"
#include "game/util/ControlLooks.h"
#include "game/view/components/Layout.h"
#include "game/view/components/Skins.h"
#include "platform/clip/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "services/utils/Blitter.h"

#include <algorithm>

namespace tavrenn::GameUtils {
namespace {

constexpr Argb OPAQUE_WHITE = 0xFFFFFFFF;
constexpr char COVER_NAME[] = "gamecover";

// The matrix must bring the wanted part to the origin, because the new bitmap starts there.
// Whatever the source leaves uncovered stays white.
Ref<Bitmap> drawOnWhite(DisplayObject& source, double width, double height, const Matrix& matrix) {
    const auto picture = make<BitmapData>(toInt(width), toInt(height), OPAQUE_WHITE);
    picture->draw(source, matrix);
    return make<Bitmap>(picture);
}

// Returns whether there was an object at all, not whether its visibility changed.
bool setVisibleIfExists(DisplayObject* object, bool visible) {
    if (object) {
        object->setVisible(visible);
    }
    return object != nullptr;
}

} // namespace

void enableButton(DisplayObject& button, Object& owner, Callback action) {
    setButtonEnabled(button, owner, std::move(action), true);
}

void disableButton(DisplayObject& button, Object& owner) {
    setButtonEnabled(button, owner, {}, false);
}

void setButtonEnabled(DisplayObject& button, Object& owner, Callback action, bool enabled) {
    button.setMouseEnabled(enabled);
    // Replaces the whole list, so any other filter on the button is lost in both states.
    button.setFilters(enabled ? Filters() : Filters{GrayScaleFilter});
    Skins::showState(button, enabled);
    // Removing first keeps repeated enabling from stacking listeners, which would run the action
    // several times per click. It takes away this owner's click listeners and leaves those of
    // other owners.
    button.removeEventListeners(MouseEvent::CLICK, &owner);
    if (enabled) {
        button.addEventListener(MouseEvent::CLICK, &owner, std::move(action));
    }
}

void alignTextVertically(TextField& field, const DisplayObject* container, double offset) {
    // Without a container the field is centred by its own height. A container of 60 with text of
    // 20 and an offset of 2 gives y = 22.
    const double height = container ? container->height() : field.height();
    field.setY((height - field.textHeight()) / 2 + offset);
}

void smoothImage(Bitmap& picture) {
    picture.setScale(1.01);
    picture.setSmoothing(true);
}

Point localToLocal(const DisplayObject& from, const DisplayObject& to) {
    // Goes through stage coordinates, so the two objects need not share a parent. The result is
    // where the origin of `from` lies within `to`.
    return to.globalToLocal(from.localToGlobal({}));
}

bool hideIfExists(DisplayObject* object) {
    return setVisibleIfExists(object, false);
}

bool showIfExists(DisplayObject* object) {
    return setVisibleIfExists(object, true);
}

std::string fullyQualifiedName(const DisplayObject& object) {
    // Climbs to the topmost parent and joins the names downwards, as in "root.popup.ok".
    return object.parent() ? fullyQualifiedName(*object.parent()) + "." + object.name()
                           : object.name();
}

void desaturate(DisplayObject& object, double saturation, double seconds) {
    // Skips an object that is already in full colour and has no filters. A saturation of 1 still
    // runs when filters are present, since they may be what has to be undone.
    if (saturation != 1 || !object.filters().empty()) {
        tween(&object, seconds).saturation(saturation).ease(Ease::SineIn);
    }
}

void addFilter(DisplayObject& object, const Filter& filter) {
    // The new filter replaces those already there.
    object.setFilters({filter});
}

void removeFilter(DisplayObject& object) {
    object.setFilters({});
}

void showModeCover() {
    const auto cover = filledBox(GameLayers::stageArea(), 0xEEEEEE, 0.5);
    cover->setName(COVER_NAME);
    // Index 0 puts the cover beneath the popups, so they stay in view above it.
    GameLayers::instance().popupContainer().addChildAt(cover, 0);
}

void hideCoverMode() {
    Sprite& layer = GameLayers::instance().popupContainer();
    layer.removeChild(layer.getChildByName(COVER_NAME));
}

void tweenItemToTarget(DisplayObject& object, const DisplayObject& target) {
    constexpr double RECOIL = 50;

    const Point from = object.localToGlobal({});
    const Point to = target.localToGlobal({});
    // A copy flies on the cursor layer while the object itself stays where it is.
    const auto copy =
        GameLayers::instance().cursorContainer().addNew<Bitmap>(Blitter::blitMcFrame(object));
    copy->setPosition(from);

    tween(copy, 0.5).x(to.x).alpha(0.5);
    // The height moves in two parts, which together last as long as the sideways move: 0.15 + 0.35
    // = 0.5 seconds. The first part goes 50 away from the target, so an item flying upwards dips
    // first.
    tween(copy, 0.15).y(by(from.y > to.y ? RECOIL : -RECOIL)).ease(Ease::SineOut);
    tween(copy, 0.35)
        .y(to.y)
        .delay(0.15)
        .ease(Ease::SineIn)
        .onComplete(copy.get(), &DisplayObject::removeFromParent);
}

Ref<Bitmap> getGameStageSnapShot() {
    auto snapshot = cropBitmap(Stage::instance(), GameLayers::stageArea());
    snapshot->setFilters({Filter::blur(10, 10, 3)});
    return snapshot;
}

Rect getVisibleBounds(DisplayObject& object) {
    const Rect bounds = object.localBounds();
    // Rounding up keeps a fractional last row or column in the picture.
    const auto picture = make<BitmapData>(ceilToInt(bounds.width), ceilToInt(bounds.height));
    picture->draw(object, Matrix::translation(-bounds.x, -bounds.y));
    // The result counts from the corner of the local bounds, not from the object's origin, because
    // the drawing was shifted there.
    return picture->colorBounds(0xFFFFFFFF, 0, false);
}

std::vector<Ref<BitmapData>> clipToFrameBitmaps(MovieClip& clip, std::optional<Rect> area,
                                                bool scale) {
    std::vector<Ref<BitmapData>> pictures;
    // Frames count from 1, and the clip is left standing on its last one.
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        clip.gotoAndStop(frame);
        // Without an area each frame is cut to its own bounds, so sizes may differ. A frame that
        // yields no picture is left out, so list positions need not match frame numbers.
        if (auto picture =
                Blitter::blitMcFrame(clip, area.value_or(clip.localBounds()), true, scale)) {
            pictures.push_back(std::move(picture));
        }
    }
    return pictures;
}

Ref<BitmapData> clipToFrameStrip(MovieClip& clip, std::optional<Rect> area, bool scale) {
    constexpr int MOST_FRAMES = 10;

    const Rect cell = area.value_or(Rect{0, 0, clip.width(), clip.height()});
    // Limits the strip's width: a clip of 12 frames with cells 50 wide gets a strip of 500, not
    // 600.
    const int count = std::min(clip.totalFrames(), MOST_FRAMES);
    auto strip = make<BitmapData>(toInt(cell.width * count), toInt(cell.height), OPAQUE_WHITE);
    Point pen;
    for (const auto& picture : clipToFrameBitmaps(clip, area, scale)) {
        strip->copyPixels(*picture, cell, pen);
        pen.x += cell.width;
    }
    return strip;
}

Ref<Bitmap> cropBitmap(DisplayObject& source, const Rect& area) {
    // Shifting by the negative corner brings the area to the origin: an area at x = 100 is drawn
    // 100 further left.
    return drawOnWhite(source, area.width, area.height, Matrix::translation(-area.x, -area.y));
}

Ref<Bitmap> scaleBitmap(DisplayObject& source, double scaleX, double scaleY) {
    return drawOnWhite(source, source.width() * scaleX, source.height() * scaleY,
                       Matrix::scaling(scaleX, scaleY));
}

Ref<Bitmap> fitImageProportionally(DisplayObject& source, double width, double height, bool centre,
                                   bool fill) {
    const Rect own = source.localBounds();
    // An empty source would lead to a division by zero below.
    if (own.isEmpty()) {
        return make<Bitmap>();
    }
    const double across = width / own.width;
    const double down = height / own.height;
    // The larger factor covers the box and the smaller fits inside it. For a 200 x 100 source and
    // a 100 x 100 box the factors are 0.5 and 1, so filling takes 1 and fitting 0.5.
    const double scale = fill ? std::max(across, down) : std::min(across, down);

    auto scaled = scaleBitmap(source, scale, scale);
    const Point excess{scaled->width() - width, scaled->height() - height};
    // A fitted picture normally ends here and may be smaller than the box: the example gives 100 x
    // 50.
    if (excess.x <= 0 && excess.y <= 0) {
        return scaled;
    }
    // In the filling example the excess is 100 x 0, so centring cuts 50 from either side;
    // otherwise all of it comes off the right.
    const Point corner = centre ? excess * 0.5 : Point();
    return cropBitmap(*scaled, {corner.x, corner.y, width, height});
}

} // namespace tavrenn::GameUtils
