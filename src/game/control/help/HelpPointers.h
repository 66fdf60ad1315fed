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
    /// Makes an arrow that the caller puts on the map.
    Ref<IsoArrowTooltip> addIsoArrow();
    /// Marks the cell on which a building is to be placed.
    void markCell(GridPoint cell);
    /// Disposes the arrows and the marker.
    void clear();

    /// It marks the spot that the player is to tap. It has no look, and so takes no input.
    Sprite& mask() const { return *_mask; }
    void showMaskAt(Point point);
    void hideMask();

private:
    std::vector<Ref<IDisposable>> _shown;
    Ref<Sprite> _mask;
};

} // namespace tavrenn
