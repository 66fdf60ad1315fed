#pragma once

#include "engine/lattix/geom/Pt.h"
#include "platform/core/Object.h"
#include "platform/display/Geometry.h"

#include <initializer_list>

namespace tavrenn {

class BitmapData;
class Graphics;
class IsoDisplayObject;

/// An axis or a plane of iso space.
enum class IsoOrientation { X, Y, Z, XY, XZ, YZ, XYZ, NONE, UNDEFINED };

/// Draws outlines given in iso space, with the surface's present line and fill. An orientation
/// that is not a plane counts as the ground.
namespace IsoDrawingUtil {

/// A line through the points, in their order.
void drawIsoPath(Graphics& surface, std::initializer_list<Pt> points);
/// The borders of a block of square cells whose corner is the iso origin.
void drawIsoGrid(Graphics& surface, int columns, int rows, double cellSize);
void drawIsoRectangle(Graphics& surface, const Pt& origin, double width, double height,
                      IsoOrientation plane = IsoOrientation::XY);
/// A triangle whose base is centred on `base` and whose tip points along `degrees`.
void drawIsoArrow(Graphics& surface, const Pt& base, double degrees, double length = 27,
                  double width = 6, IsoOrientation plane = IsoOrientation::XY);

/// A picture of the object, as large as its drawing.
Ref<BitmapData> getIsoBitmapData(IsoDisplayObject& object);
/// Lays a flat picture into a plane of a 2:1 world; the identity for anything but a plane.
Matrix getIsoMatrix(IsoOrientation plane);

} // namespace IsoDrawingUtil

} // namespace tavrenn
