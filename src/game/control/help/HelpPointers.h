#pragma once

#include "engine/iso/map/GridPoint.h"
#include "platform/core/Object.h"
#include "platform/display/Geometry.h"

#include <vector>

namespace tavrenn {

class ArrowTooltip;
class Container;
class IDisposable;
class IsoArrowTooltip;
class Sprite;

/// Where a pointer stands, seen from the point that it marks.
enum class PointerSide { Above, Left, Right, Below };

/// The middle of that side of a rectangle.
Point middleOfSide(const Rect& bounds, PointerSide side);

/// What the tutorial has put on the screen: its arrows, its marker on the map and the help mask.
class HelpPointers {
public:
    HelpPointers();

    /// Adds an arrow with its tip at a point of the parent, by default the tooltip layer.
    ArrowTooltip& add(PointerSide side, Point tip, Container* parent = nullptr);

    /// These make an arrow that the caller places: the first four on the screen, the last on the
    /// map.
    Ref<ArrowTooltip> getUpCursor() { return makeArrow(PointerSide::Above); }
    Ref<ArrowTooltip> getLeftCursor() { return makeArrow(PointerSide::Left); }
    Ref<ArrowTooltip> getRightCursor() { return makeArrow(PointerSide::Right); }
    Ref<ArrowTooltip> getDownCursor() { return makeArrow(PointerSide::Below); }
    Ref<IsoArrowTooltip> getIsoUpCursor();

    /// Marks the cell on which a building is to be placed.
    void markCell(GridPoint cell);
    /// Disposes the arrows and the marker.
    void clearCursor();

    /// It marks the spot that the player is to tap. It has no look, and so takes no input.
    Sprite& helpMask() const { return *_mask; }
    void showMaskAt(Point point);
    void hideHelpMask();

private:
    Ref<ArrowTooltip> makeArrow(PointerSide side);

    std::vector<Ref<IDisposable>> _shown;
    Ref<Sprite> _mask;
};

} // namespace tavrenn
