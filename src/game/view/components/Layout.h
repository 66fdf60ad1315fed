#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

#include <initializer_list>
#include <span>
#include <string_view>

/// The vocabulary of window layouts. Each helper moves its first argument, to whole pixels.
///
///     const auto price = add(row({icons.getCoinIcon(), titleText("250", 24, WHITE)}));
///     alignIn(*price, area(), Anchor::Bottom, 20);
///     placeAbove(*add(guiPicture("shop_type_name_bg")), *price, 10);
namespace tavrenn {

class HBox;
class VBox;

enum class HorizontalAlign { Left, Center, Right, None };
enum class VerticalAlign { Top, Middle, Bottom, None };
enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// How much of the spare room lies before an object so aligned; nothing for `None`.
std::optional<double> alignedOffset(double spare, HorizontalAlign align);
std::optional<double> alignedOffset(double spare, VerticalAlign align);

/// The rectangle that an object takes up in its parent. One that reports a size of its own, such
/// as a button, a window or a picture that is still loading, is taken at its word.
Rect frameOf(const DisplayObject& object);

/// Puts the object at a side, a corner or the centre of the area, the margin away from its edges.
void alignIn(DisplayObject& object, const Rect& area, Anchor anchor, double margin = 0);
void alignIn(DisplayObject& object, const Rect& area, Anchor anchor, Point margin);
void centreIn(DisplayObject& object, const Rect& area);
/// Over a sibling.
void centreOn(DisplayObject& object, const DisplayObject& other);
void centreAt(DisplayObject& object, Point centre);
/// Centres on one axis and leaves the other.
void centreXIn(DisplayObject& object, const Rect& area);
void centreYIn(DisplayObject& object, const Rect& area);

/// The rectangle that a group of siblings takes up in their parent; empty for no sibling.
Rect frameOf(std::span<DisplayObject* const> group);
/// Moves a group of siblings as one, so that it is centred on one axis of the area.
void centreXIn(std::span<DisplayObject* const> group, const Rect& area);

/// Beside a sibling, the gap away from it and lined up with it as asked.
void placeBelow(DisplayObject& object, const DisplayObject& other, double gap = 0,
                HorizontalAlign align = HorizontalAlign::Center);
void placeAbove(DisplayObject& object, const DisplayObject& other, double gap = 0,
                HorizontalAlign align = HorizontalAlign::Center);
void placeRightOf(DisplayObject& object, const DisplayObject& other, double gap = 0,
                  VerticalAlign align = VerticalAlign::Middle);
void placeLeftOf(DisplayObject& object, const DisplayObject& other, double gap = 0,
                 VerticalAlign align = VerticalAlign::Middle);

/// Scales the object down, never up, to fit that size, keeping its proportions.
void scaleDownToFit(DisplayObject& object, double width, double height);

/// Moves an object and hands it back: `add(at(30, 90, bodyText(name, 18)))`.
template <class T>
Ref<T> at(double x, double y, Ref<T> object) {
    object->setPosition(x, y);
    return object;
}

/// Boxes filled with the items; null items are left out.
Ref<HBox> row(std::initializer_list<Ref<DisplayObject>> items, double spacing = 10,
              VerticalAlign align = VerticalAlign::Middle);
Ref<VBox> column(std::initializer_list<Ref<DisplayObject>> items, double spacing = 10,
                 HorizontalAlign align = HorizontalAlign::Center);

/// A picture of the GUI atlas, at its own size or stretched; empty when there is none of that name.
Ref<Bitmap> guiPicture(std::string_view name);
Ref<Bitmap> guiPicture(std::string_view name, double width, double height);
/// A GUI picture stretched so that its corners keep their shape: for panels and frames.
Ref<Bitmap> guiPanel(std::string_view name, double width, double height);

/// A filled rectangle, with round corners if it has a radius.
Ref<Sprite> filledBox(const Rect& area, Rgb color, double alpha = 1, double radius = 0);
/// A white rectangle over an object's frame: invisible by default, but it takes the pointer.
Ref<Sprite> createBitmapSprite(const DisplayObject& picture, double alpha = 0);
/// Adds one such rectangle to `parent`, and runs the action when it is tapped.
Ref<Sprite> addBitmapClick(Container& parent, const DisplayObject& picture, Callback action);

/// Takes every child off, disposing those that can be disposed.
void disposeChildren(Container& container);

} // namespace tavrenn
