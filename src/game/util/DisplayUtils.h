#pragma once

#include "platform/display/Bitmap.h"

namespace tavrenn {
class MovieClip;
class TextField;
} // namespace tavrenn

/// Odd jobs on display objects and pictures.
namespace tavrenn::GameUtils {

/// Makes any object a button, or greys it out. `owner` is whose listener the action is.
void enableButton(DisplayObject& button, Object& owner, Callback action);
void disableButton(DisplayObject& button, Object& owner);
void setButtonEnabled(DisplayObject& button, Object& owner, Callback action, bool enabled);

/// Centres the text on the container's height or, without one, on the field's own.
void alignTextVertically(TextField& field, const DisplayObject* container = nullptr,
                         double offset = 0);
void smoothImage(Bitmap& picture);
/// The origin of `from` in the space of `to`.
Point localToLocal(const DisplayObject& from, const DisplayObject& to);
/// Each returns whether there was an object.
bool hideIfExists(DisplayObject* object);
bool showIfExists(DisplayObject* object);
/// The names from the outermost ancestor down, joined by dots.
std::string fullyQualifiedName(const DisplayObject& object);

void desaturate(DisplayObject& object, double saturation, double seconds);
/// An object has one such filter at a time.
void addFilter(DisplayObject& object, const Filter& filter);
void removeFilter(DisplayObject& object);

/// A pale cover under the windows.
void showModeCover();
void hideCoverMode();
/// Sends a picture of the object in an arc to the target, above everything.
void tweenItemToTarget(DisplayObject& object, const DisplayObject& target);

/// The whole stage, blurred.
Ref<Bitmap> getGameStageSnapShot();
/// The box round the pixels that show, measured from the corner of the object's bounds.
Rect getVisibleBounds(DisplayObject& object);
/// Every frame of a clip, at its own size or cut or scaled to the area's.
std::vector<Ref<BitmapData>> clipToFrameBitmaps(MovieClip& clip, std::optional<Rect> area = {},
                                                bool scale = true);
/// Its first ten frames side by side.
Ref<BitmapData> clipToFrameStrip(MovieClip& clip, std::optional<Rect> area = {}, bool scale = true);

/// These three draw on white.
Ref<Bitmap> cropBitmap(DisplayObject& source, const Rect& area);
Ref<Bitmap> scaleBitmap(DisplayObject& source, double scaleX, double scaleY);
/// With `fill` the picture covers the box and is cropped to it; without, it fits inside.
Ref<Bitmap> fitImageProportionally(DisplayObject& source, double width, double height,
                                   bool centre = true, bool fill = true);

} // namespace tavrenn::GameUtils
