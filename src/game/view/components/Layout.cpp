/*
 * Positions display objects by their visible frames and builds the small pieces that windows are
 * made of. The align, centre and place helpers measure with `frameOf`, turn spare room into an
 * offset with `alignedOffset`, and move the object through `moveLeftTo` and `moveTopTo`, where the
 * rounding happens. They work once and keep no link, so an object must have its final size before
 * it is placed, and whatever it is placed against must already be in position. The rest creates
 * boxes, stretched pictures, filled rectangles and click areas, or empties a container.
 */
#include "game/view/components/Layout.h"

#include "game/util/CCColors.h"
#include "game/view/components/Boxes.h"
#include "platform/input/InputEvents.h"
#include "platform/value/Convert.h"
#include "services/texture/ViewFactory.h"

#include <algorithm>
#include <cmath>

namespace tavrenn {
namespace {

// Shifts the object by the distance its frame has to travel, since its origin need not be its left
// edge. With x at 50 and the frame's left at 30, a target of 100 gives an x of 120.
void moveLeftTo(DisplayObject& object, double left) {
    object.setX(roundHalfUp(object.x() + left - frameOf(object).x));
}

void moveTopTo(DisplayObject& object, double top) {
    object.setY(roundHalfUp(object.y() + top - frameOf(object).y));
}

void alignX(DisplayObject& object, const Rect& area, HorizontalAlign align) {
    // `None` yields no offset, and the object keeps its place on this axis.
    if (const auto offset = alignedOffset(area.width - object.width(), align)) {
        moveLeftTo(object, area.x + *offset);
    }
}

void alignY(DisplayObject& object, const Rect& area, VerticalAlign align) {
    if (const auto offset = alignedOffset(area.height - object.height(), align)) {
        moveTopTo(object, area.y + *offset);
    }
}

template <class Box>
Ref<Box> filled(Ref<Box> box, std::initializer_list<Ref<DisplayObject>> items) {
    for (const auto& item : items) {
        if (item) {
            box->addChild(item);
        }
    }
    return box;
}

} // namespace

// The spare room may be negative: an object 20 too wide gets -10 when centred, and overhangs
// equally on both sides.
std::optional<double> alignedOffset(double spare, HorizontalAlign align) {
    switch (align) {
    case HorizontalAlign::Left:
        return 0;
    case HorizontalAlign::Center:
        return spare / 2;
    case HorizontalAlign::Right:
        return spare;
    default:
        return std::nullopt;
    }
}

std::optional<double> alignedOffset(double spare, VerticalAlign align) {
    switch (align) {
    case VerticalAlign::Top:
        return 0;
    case VerticalAlign::Middle:
        return spare / 2;
    case VerticalAlign::Bottom:
        return spare;
    default:
        return std::nullopt;
    }
}

Rect frameOf(const DisplayObject& object) {
    constexpr double TOLERANCE = 0.001;
    const Rect drawn = object.matrix().mapRect(object.localBounds());
    const Rect reported{object.x(), object.y(), object.width(), object.height()};
    const bool isMeasured = std::abs(drawn.width - reported.width) < TOLERANCE &&
                            std::abs(drawn.height - reported.height) < TOLERANCE;
    // When the sizes disagree, the reported rectangle starts at the object's own x and y, whatever
    // its contents' offset. The tolerance absorbs floating-point error from the matrix.
    return isMeasured ? drawn : reported;
}

void alignIn(DisplayObject& object, const Rect& area, Anchor anchor, double margin) {
    alignIn(object, area, anchor, Point{margin, margin});
}

void alignIn(DisplayObject& object, const Rect& area, Anchor anchor, Point margin) {
    // The anchors are listed as a grid of three by three, in the order of the alignments.
    const int index = static_cast<int>(anchor);
    const Rect inner = area.inflated(-margin.x, -margin.y);
    // Column and row of that grid: `Right` is 5, so 5 % 3 = 2 is `Right` and 5 / 3 = 1 is
    // `Middle`. Reordering any of the three enums breaks these casts.
    alignX(object, inner, static_cast<HorizontalAlign>(index % 3));
    alignY(object, inner, static_cast<VerticalAlign>(index / 3));
}

void centreIn(DisplayObject& object, const Rect& area) {
    alignIn(object, area, Anchor::Centre);
}

void centreOn(DisplayObject& object, const DisplayObject& other) {
    centreIn(object, frameOf(other));
}

void centreAt(DisplayObject& object, Point centre) {
    // In an area without size the spare room is minus the object's own size, and half of that puts
    // its middle on the point: 40 wide at 100 starts at 80.
    centreIn(object, {centre.x, centre.y, 0, 0});
}

void centreXIn(DisplayObject& object, const Rect& area) {
    alignX(object, area, HorizontalAlign::Center);
}

void centreYIn(DisplayObject& object, const Rect& area) {
    alignY(object, area, VerticalAlign::Middle);
}

Rect frameOf(std::span<DisplayObject* const> group) {
    std::optional<Rect> frame;
    for (const DisplayObject* object : group) {
        // The first frame is taken as it is. Uniting it with an empty rectangle could stretch the
        // group towards the origin.
        frame = frame ? frame->united(frameOf(*object)) : frameOf(*object);
    }
    return frame.value_or(Rect{});
}

void centreXIn(std::span<DisplayObject* const> group, const Rect& area) {
    const Rect frame = frameOf(group);
    // One shift serves the whole group, which keeps its members' spacing up to the rounding of
    // each position. A group at 13, 101 wide, in an area of 300 from 0 aims for 99.5, rounded to
    // 100, and shifts by 87.
    const double shift = roundHalfUp(area.x + (area.width - frame.width) / 2) - frame.x;
    for (DisplayObject* object : group) {
        moveLeftTo(*object, frameOf(*object).x + shift);
    }
}

void placeBelow(DisplayObject& object, const DisplayObject& other, double gap,
                HorizontalAlign align) {
    moveTopTo(object, frameOf(other).bottom() + gap);
    alignX(object, frameOf(other), align);
}

void placeAbove(DisplayObject& object, const DisplayObject& other, double gap,
                HorizontalAlign align) {
    // The object's own height comes off as well: a top of 200, a gap of 10 and a height of 30 put
    // it at 160.
    moveTopTo(object, frameOf(other).top() - gap - object.height());
    alignX(object, frameOf(other), align);
}

void placeRightOf(DisplayObject& object, const DisplayObject& other, double gap,
                  VerticalAlign align) {
    moveLeftTo(object, frameOf(other).right() + gap);
    alignY(object, frameOf(other), align);
}

void placeLeftOf(DisplayObject& object, const DisplayObject& other, double gap,
                 VerticalAlign align) {
    moveLeftTo(object, frameOf(other).left() - gap - object.width());
    alignY(object, frameOf(other), align);
}

void scaleDownToFit(DisplayObject& object, double width, double height) {
    // Measured at full scale, so that repeated calls do not shrink the object further and one
    // shrunk earlier can grow back. An object of 200 by 100 in 100 by 80 gets the scales 0.5 and
    // 1, and the smaller one wins.
    object.setScale(1);
    const double across = object.width() > width ? width / object.width() : 1;
    const double down = object.height() > height ? height / object.height() : 1;
    object.setScale(std::min(across, down));
}

Ref<HBox> row(std::initializer_list<Ref<DisplayObject>> items, double spacing,
              VerticalAlign align) {
    return filled(make<HBox>(spacing, 0, align), items);
}

Ref<VBox> column(std::initializer_list<Ref<DisplayObject>> items, double spacing,
                 HorizontalAlign align) {
    return filled(make<VBox>(spacing, 0, align), items);
}

Ref<Bitmap> guiPicture(std::string_view name) {
    return make<Bitmap>(ViewFactory::getGUIBmpData(name));
}

Ref<Bitmap> guiPicture(std::string_view name, double width, double height) {
    auto picture = guiPicture(name);
    picture->setWidth(width);
    picture->setHeight(height);
    return picture;
}

Ref<Bitmap> guiPanel(std::string_view name, double width, double height) {
    // Wide enough for a window's rim and its title band.
    constexpr double WIDEST_CORNER = 70;

    // On whole pixels, or the nine pieces show their seams.
    auto panel = guiPicture(name, roundHalfUp(width), roundHalfUp(height));
    const Rect picture = panel->localBounds();
    // The target size counts too, or the fixed corners could overlap in a small panel. A picture
    // of 120 by 90 stretched to 300 by 60 gets corners of 20, a third of 60.
    const double shortestSide = std::min({picture.width, picture.height, width, height});
    const double corner = std::min(WIDEST_CORNER, std::floor(shortestSide / 3));
    // A shortest side under 3 leaves no whole pixel for a corner, and the picture is then simply
    // stretched.
    if (corner > 0) {
        panel->setScale9Grid(picture.inflated(-corner, -corner));
    }
    return panel;
}

Ref<Sprite> filledBox(const Rect& area, Rgb color, double alpha, double radius) {
    auto box = make<Sprite>();
    Graphics& pen = box->graphics().beginFill(color, alpha);
    if (radius > 0) {
        pen.drawRoundRect(area.x, area.y, area.width, area.height, 2 * radius);
    } else {
        pen.drawRect(area);
    }
    pen.endFill();
    return box;
}

// The rectangle is in the coordinates of the picture's parent, so it belongs in that parent or in
// one with the same origin. It does not follow the picture if that moves later.
Ref<Sprite> createBitmapSprite(const DisplayObject& picture, double alpha) {
    return filledBox(frameOf(picture), CCColors::WHITE, alpha);
}

Ref<Sprite> addBitmapClick(Container& parent, const DisplayObject& picture, Callback action) {
    auto area = parent.add(createBitmapSprite(picture));
    area->addEventListener(MouseEvent::CLICK, area.get(), std::move(action));
    return area;
}

void disposeChildren(Container& container) {
    // A copy, because removing a child changes the container's own list. It also holds a reference
    // to each child until that has been disposed.
    const auto children = container.children();
    for (const auto& child : children) {
        container.removeChild(child);
        if (const auto disposable = as<IDisposable>(child)) {
            disposable->dispose();
        }
    }
}

} // namespace tavrenn
