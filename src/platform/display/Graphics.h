#pragma once

#include "platform/core/Object.h"
#include "platform/display/Effects.h"
#include "platform/display/Geometry.h"

namespace tavrenn {

class BitmapData;
class DisplayObject;
class Painter;

/// One colour of a gradient, at a position from 0 to 1.
struct GradientStop {
    double position;
    Rgb color;
    double alpha = 1;
};

/// How a line ends and how it turns corners.
struct LineShape {
    enum class Caps { Round, None, Square };
    enum class Joints { Round, Bevel, Miter };

    Caps caps = Caps::Round;
    Joints joints = Joints::Round;
    /// A mitre that is longer than this many thicknesses is bevelled.
    double miterLimit = 3;
};

/// The vector drawing of a shape or a sprite. It is rasterised once per change; plain filled
/// rectangles, such as bars and dimming, are never rasterised at all. Outlines drawn within one
/// fill cut holes in each other. Calls chain:
///
///     graphics().lineStyle(2, 0x000000).beginFill(0xFFCC00).drawCircle(0, 0, 10).endFill();
class Graphics {
public:
    explicit Graphics(DisplayObject& owner);
    ~Graphics();

    /// Removes the drawing and the line and fill styles.
    Graphics& clear();

    /// A thickness of 0 is a hairline.
    Graphics& lineStyle(double thickness, Rgb color = 0, double alpha = 1,
                        const LineShape& shape = {});
    Graphics& noLine();

    /// A fill takes the pointer's hits even when it is wholly transparent.
    Graphics& beginFill(Rgb color, double alpha = 1);
    Graphics& beginLinearGradientFill(Point from, Point to, std::vector<GradientStop> stops);
    Graphics& beginRadialGradientFill(Point centre, double radius, std::vector<GradientStop> stops);
    /// The matrix takes the picture into the drawing's space.
    Graphics& beginBitmapFill(Ref<BitmapData> picture, const Matrix& matrix = {},
                              bool repeat = true);
    Graphics& endFill();

    Graphics& moveTo(double x, double y);
    Graphics& lineTo(double x, double y);
    Graphics& curveTo(double controlX, double controlY, double x, double y);
    Graphics& drawRect(double x, double y, double width, double height);
    Graphics& drawRect(const Rect& area) {
        return drawRect(area.x, area.y, area.width, area.height);
    }
    /// The corners are quarters of an ellipse of that width and height: twice their radius.
    Graphics& drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                            std::optional<double> ellipseHeight = {});
    Graphics& drawCircle(double x, double y, double radius);
    Graphics& drawEllipse(double x, double y, double width, double height);

    /// Strokes included. Nothing when nothing is drawn.
    std::optional<Rect> bounds() const;
    bool covers(Point point) const;
    std::optional<Rect> plainRectangle() const;
    void paint(Painter& painter);

private:
    struct Drawing;

    /// The drawing, to be changed.
    Drawing& edit();

    DisplayObject& _owner;
    std::unique_ptr<Drawing> _drawing;
};

} // namespace tavrenn
