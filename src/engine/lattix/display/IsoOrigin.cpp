/*
 * Draws three axes through the object's own zero point, each a line with an arrow head at both
 * ends. One table of axes drives both the default styles and the drawing, and an axis finds its
 * stroke and its fill by its place in that table. The lengths are plain fields, read when the
 * drawing is made.
 */
#include "engine/lattix/display/IsoOrigin.h"

#include "engine/lattix/utils/IsoDrawingUtil.h"
#include "platform/value/PropertyTable.h"

namespace tavrenn {

namespace {

struct ArrowHead {
    double degrees;
    IsoOrientation plane;
};

struct Axis {
    Pt unit;
    Rgb color;
    ArrowHead negative;
    ArrowHead positive;
};

// The order matters: the first stroke and fill belong to x, the second to y, the third to z. Each
// head has its own angle and the plane it lies in.
constexpr std::array<Axis, 3> AXES{{
    {{1, 0, 0}, 0xFF0000, {180, IsoOrientation::XY}, {0, IsoOrientation::XY}},
    {{0, 1, 0}, 0x00FF00, {270, IsoOrientation::XY}, {90, IsoOrientation::XY}},
    {{0, 0, 1}, 0x0000FF, {270, IsoOrientation::YZ}, {90, IsoOrientation::XZ}},
}};
constexpr double AXIS_ALPHA = 0.75;

// For the z axis and a distance of -100 this gives {0, 0, -100}, the negative end of the line.
Pt along(const Axis& axis, double distance) {
    return {axis.unit.x * distance, axis.unit.y * distance, axis.unit.z * distance};
}

} // namespace

void IsoOrigin::init() {
    std::vector<Ref<IStroke>> lines;
    std::vector<Ref<IFill>> heads;
    // The styles are set with or without a descriptor, because validateGeometry() asks for one
    // stroke and one fill for each axis.
    for (const Axis& axis : AXES) {
        lines.push_back(std::make_shared<Stroke>(0, axis.color, AXIS_ALPHA));
        heads.push_back(std::make_shared<SolidColorFill>(axis.color, AXIS_ALPHA));
    }
    setStrokes(std::move(lines));
    setFills(std::move(heads));
    IsoPrimitive::init();
}

bool IsoOrigin::setProperty(std::string_view name, const Value& value) {
    static const PropertyTable<IsoOrigin> TABLE{{"axisLength", &IsoOrigin::axisLength},
                                                {"arrowLength", &IsoOrigin::arrowLength},
                                                {"arrowWidth", &IsoOrigin::arrowWidth}};
    return TABLE.set(*this, name, value) || IsoPrimitive::setProperty(name, value);
}

bool IsoOrigin::validateGeometry() {
    // Longer lists pass and their extra entries go unused, so the six equal styles of setFill() or
    // setStroke() will do. drawGeometry() indexes both lists without a check and relies on this.
    return strokes().size() >= AXES.size() && fills().size() >= AXES.size();
}

void IsoOrigin::drawGeometry() {
    Graphics& surface = container()->graphics().clear();
    for (std::size_t index = 0; index < AXES.size(); ++index) {
        const Axis& axis = AXES[index];
        const auto drawHead = [&](const Pt& base, const ArrowHead& head) {
            fills()[index]->begin(surface);
            IsoDrawingUtil::drawIsoArrow(surface, base, head.degrees, arrowLength, arrowWidth,
                                         head.plane);
            fills()[index]->end(surface);
        };
        strokes()[index]->apply(surface);
        IsoDrawingUtil::drawIsoPath(surface, {along(axis, -axisLength), along(axis, axisLength)});
        // The heads are filled without an outline. The next axis applies its own stroke again.
        surface.noLine();
        drawHead(along(axis, -axisLength), axis.negative);
        drawHead(along(axis, axisLength), axis.positive);
    }
}

} // namespace tavrenn
