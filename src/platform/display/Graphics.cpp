/*
 * Records drawing calls as a list of figures, then measures, hit-tests and paints from that list.
 * Each change goes through edit(), which marks the bounds and the raster stale and invalidates the
 * owner, or through clear(). One outline segment goes to the open fill and the open stroke alike,
 * so both follow the same pen. Painting hands plain rectangles straight to the painter and
 * rasterises the whole list through cairo as soon as one visible figure is anything else.
 */
#include "platform/display/Graphics.h"

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/render/Painter.h"
#include "platform/render/Pixels.h"
#include "platform/render/Raster.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace tavrenn {
namespace {

/// How far along its tangents a cubic curve's control points lie when it stands for a quarter
/// circle.
constexpr double KAPPA = 0.5522847498;

// The control points matter only to a Curve. For the other kinds they stay zero, which lets add()
// check all three points without looking at the kind.
struct Segment {
    enum class Kind { Move, Line, Curve };

    Kind kind;
    Point end;
    Point firstControl;
    Point secondControl;
};

// Linear uses from, to and stops; Radial uses from, radius and stops; Picture uses picture, matrix
// and repeat. Only Solid sets alpha, so for the others it stays 1 and paint() does not skip them
// as transparent.
struct Fill {
    enum class Kind { Solid, Linear, Radial, Picture };

    Kind kind = Kind::Solid;
    Rgb color = 0;
    double alpha = 1;
    Point from;
    Point to;
    double radius = 0;
    std::vector<GradientStop> stops;
    Ref<BitmapData> picture;
    Matrix matrix;
    bool repeat = false;
};

/// Outlines that are filled together, or stroked with one pen.
struct Figure {
    Fill paint;
    /// Set for a stroke.
    std::optional<double> thickness;
    // Starts with a Move to where the pen was when the figure was opened, so it has a last element
    // from the beginning.
    std::vector<Segment> path;
    /// Set while the path is exactly one rectangle.
    std::optional<Rect> rectangle;
    LineShape shape;

    // A lone Move draws nothing, so it takes two segments to make an outline.
    bool isEmpty() const { return path.size() < 2; }
    bool isPlain() const { return rectangle && !thickness && paint.kind == Fill::Kind::Solid; }
};

// The enumeration values serve as indexes, so reordering or extending Caps or Joints needs the
// same change in these tables: Caps::None is 1 and picks CAIRO_LINE_CAP_BUTT.
void setLineShape(cairo_t* cairo, const LineShape& shape) {
    // In the order of the enumerations.
    constexpr std::array CAPS{CAIRO_LINE_CAP_ROUND, CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_SQUARE};
    constexpr std::array JOINTS{CAIRO_LINE_JOIN_ROUND, CAIRO_LINE_JOIN_BEVEL,
                                CAIRO_LINE_JOIN_MITER};

    cairo_set_line_cap(cairo, CAPS[static_cast<std::size_t>(shape.caps)]);
    cairo_set_line_join(cairo, JOINTS[static_cast<std::size_t>(shape.joints)]);
    cairo_set_miter_limit(cairo, shape.miterLimit);
}

/// How far a stroke can reach beyond its path: the corners of square ends and mitres stick out.
double overhangOf(const Figure& figure) {
    const LineShape& shape = figure.shape;
    const double ends = shape.caps == LineShape::Caps::Square ? std::sqrt(2.0) : 1;
    const double corners = shape.joints == LineShape::Joints::Miter ? shape.miterLimit : 1;
    // The larger reach wins, as ends and corners do not add up: thickness 4 with round joints
    // gives 2, with square ends about 2.83, and with mitres limited to 3 it gives 6.
    return figure.thickness.value_or(0) / 2 * std::max(ends, corners);
}

void trace(cairo_t* cairo, const Figure& figure) {
    cairo_new_path(cairo);
    for (const auto& [kind, end, first, second] : figure.path) {
        if (kind == Segment::Kind::Move) {
            cairo_move_to(cairo, end.x, end.y);
        } else if (kind == Segment::Kind::Line) {
            cairo_line_to(cairo, end.x, end.y);
        } else {
            cairo_curve_to(cairo, first.x, first.y, second.x, second.y, end.x, end.y);
        }
    }
    // With the even-odd rule an outline inside another one cuts a hole, whichever way round the
    // two are drawn.
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    setLineShape(cairo, figure.shape);
    // Strokes thinner than 1 are drawn 1 wide, hairlines included. For a fill the width has no
    // effect.
    cairo_set_line_width(cairo, std::max(figure.thickness.value_or(0), 1.0));
}

void setGradient(cairo_t* cairo, const Fill& fill) {
    const auto [x, y] = fill.from;
    cairo_pattern_t* gradient = fill.kind == Fill::Kind::Linear
                                    ? cairo_pattern_create_linear(x, y, fill.to.x, fill.to.y)
                                    : cairo_pattern_create_radial(x, y, 0, x, y, fill.radius);
    for (const auto& [position, color, alpha] : fill.stops) {
        cairo_pattern_add_color_stop_rgba(gradient, position, (color >> 16 & 0xFF) / 255.0,
                                          (color >> 8 & 0xFF) / 255.0, (color & 0xFF) / 255.0,
                                          alpha);
    }
    cairo_set_source(cairo, gradient);
    // cairo_set_source took its own reference, so this gives up only the one from the creation;
    // without it the pattern would leak.
    cairo_pattern_destroy(gradient);
}

void draw(cairo_t* cairo, const Figure& figure) {
    const Fill& fill = figure.paint;
    cairo_save(cairo);
    // The path must be laid before the picture's matrix is applied: cairo fixes points as they are
    // added, so the later transform moves the picture and not the outline.
    trace(cairo, figure);
    if (fill.kind == Fill::Kind::Solid) {
        setSourceColor(cairo, fill.color, fill.alpha);
    } else if (fill.kind == Fill::Kind::Picture) {
        transformBy(cairo, fill.matrix);
        cairo_set_source_surface(
            cairo, surfaceOf(*fill.picture->sheet(), fill.picture->sheetArea()).get(), 0, 0);
        // The extend mode belongs to the current source pattern, so it can be set only after the
        // source. Without repeat, the picture's edge pixels continue outwards.
        cairo_pattern_set_extend(cairo_get_source(cairo),
                                 fill.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    } else {
        setGradient(cairo, fill);
    }
    if (figure.thickness) {
        cairo_stroke(cairo);
    } else {
        cairo_fill(cairo);
    }
    cairo_restore(cairo);
}

/// Answers a question about a figure's path with the help of a canvas that is never drawn on.
template <class Question>
auto ask(const Figure& figure, Question question) {
    // One pixel is enough, because cairo's path extents and its in-fill and in-stroke tests take
    // no account of the surface's size.
    Pixels nothing(1, 1);
    const Canvas canvas(nothing);
    trace(canvas.context(), figure);
    return question(canvas.context());
}

Rect boundsOf(const Figure& figure) {
    const auto extents = [](cairo_t* cairo) {
        std::array<double, 4> edges{};
        auto& [left, top, right, bottom] = edges;
        cairo_path_extents(cairo, &left, &top, &right, &bottom);
        return Rect::fromEdges(left, top, right, bottom);
    };
    const double overhang = overhangOf(figure);
    // The path's extents leave out the pen's width, hence the inflation. A known rectangle saves
    // the detour through cairo; for a fill the overhang is 0.
    return (figure.rectangle ? *figure.rectangle : ask(figure, extents))
        .inflated(overhang, overhang);
}

bool isOn(const Figure& figure, Point point) {
    if (figure.rectangle && !figure.thickness) {
        return figure.rectangle->contains(point);
    }
    return ask(figure, [&](cairo_t* cairo) {
        return (figure.thickness ? cairo_in_stroke : cairo_in_fill)(cairo, point.x, point.y) != 0;
    });
}

} // namespace

/// The figures in painting order. A fill is listed where it began, so its strokes lie over it.
struct Graphics::Drawing {
    std::vector<Figure> figures;
    // Indexes, not pointers, because the list may move its figures when it grows. Either can be
    // unset, and segments then pass that figure by.
    std::optional<std::size_t> openFill;
    std::optional<std::size_t> openStroke;
    Point pen;
    // Where the current outline began, and so where endFill() closes it.
    Point outlineStart;
    // Holds only while isMeasured is set; empty then means that nothing has been drawn.
    std::optional<Rect> bounds;
    bool isMeasured = false;
    Raster raster;

    std::size_t open(Fill paint, std::optional<double> thickness, LineShape shape = {}) {
        figures.push_back({.paint = std::move(paint),
                           .thickness = thickness,
                           .path = {{Segment::Kind::Move, pen}},
                           .shape = shape});
        return figures.size() - 1;
    }

    void beginFill(Fill fill) {
        endFill();
        outlineStart = pen;
        openFill = open(std::move(fill), std::nullopt);
        // The running stroke continues as a new figure behind the new fill in the list, so it is
        // painted over it. open() takes its arguments by value, so they are copied before the list
        // can grow and invalidate the reference.
        if (openStroke) {
            const Figure& stroke = figures[*openStroke];
            openStroke = open(stroke.paint, stroke.thickness, stroke.shape);
        }
    }

    void endFill() {
        // The closing line goes to the open stroke as well, so a stroked outline is closed too.
        // After moveTo(0, 0), lineTo(10, 0) and lineTo(10, 10) it runs back to (0, 0). An outline
        // already back at its start gets no line, which also lets a recorded rectangle survive.
        if (openFill && pen != outlineStart) {
            add({Segment::Kind::Line, outlineStart});
        }
        openFill.reset();
    }

    void add(const Segment& segment) {
        const auto& [kind, end, first, second] = segment;
        // One infinity or NaN spoils the whole sum, so a single test covers six numbers. The
        // segment is dropped and the pen stays where it was.
        if (!std::isfinite(end.x + end.y + first.x + first.y + second.x + second.y)) {
            return;
        }
        for (const std::optional<std::size_t>& index : {openFill, openStroke}) {
            if (index) {
                Figure& figure = figures[*index];
                // A Move straight after a Move replaces it, so a figure that has only been moved
                // in still counts as empty.
                if (kind == Segment::Kind::Move && figure.path.back().kind == kind) {
                    figure.path.pop_back();
                }
                figure.path.push_back(segment);
                // Whatever is added, the path may no longer be just the rectangle; drawRect() sets
                // it again after its own segments.
                figure.rectangle.reset();
            }
        }
        pen = end;
        outlineStart = kind == Segment::Kind::Move ? end : outlineStart;
    }

    /// A quarter of an ellipse from the pen to `end`, bulging towards the corner.
    void turn(Point corner, Point end) {
        // For a circle of radius 10 the control points lie about 5.52 from the ends, along the
        // lines to the corner.
        add({Segment::Kind::Curve, end, pen + (corner - pen) * KAPPA,
             end + (corner - end) * KAPPA});
    }
};

Graphics::Graphics(DisplayObject& owner) : _owner(owner) {}

// Defined here because the unique_ptr can destroy a Drawing only where that type is complete.
Graphics::~Graphics() = default;

// Creates the drawing on first use. Repeated calls return the same object until clear(), so a
// caller may keep the reference while it calls moveTo() or lineTo(), which come through here
// again.
Graphics::Drawing& Graphics::edit() {
    if (!_drawing) {
        _drawing = std::make_unique<Drawing>();
    }
    _drawing->isMeasured = false;
    _drawing->raster.discard();
    _owner.invalidate();
    return *_drawing;
}

Graphics& Graphics::clear() {
    // Also forgets the pen position, which starts again at (0, 0). With no drawing there is
    // nothing to do and the owner is not invalidated.
    if (_drawing) {
        _drawing.reset();
        _owner.invalidate();
    }
    return *this;
}

Graphics& Graphics::lineStyle(double thickness, Rgb color, double alpha, const LineShape& shape) {
    Drawing& drawing = edit();
    drawing.openStroke =
        drawing.open({.color = color, .alpha = alpha}, thickness > 0 ? thickness : 0, shape);
    return *this;
}

Graphics& Graphics::noLine() {
    edit().openStroke.reset();
    return *this;
}

Graphics& Graphics::beginFill(Rgb color, double alpha) {
    edit().beginFill({.color = color, .alpha = alpha});
    return *this;
}

Graphics& Graphics::beginLinearGradientFill(Point from, Point to, std::vector<GradientStop> stops) {
    edit().beginFill(
        {.kind = Fill::Kind::Linear, .from = from, .to = to, .stops = std::move(stops)});
    return *this;
}

Graphics& Graphics::beginRadialGradientFill(Point centre, double radius,
                                            std::vector<GradientStop> stops) {
    edit().beginFill(
        {.kind = Fill::Kind::Radial, .from = centre, .radius = radius, .stops = std::move(stops)});
    return *this;
}

Graphics& Graphics::beginBitmapFill(Ref<BitmapData> picture, const Matrix& matrix, bool repeat) {
    if (!picture || picture->rect().isEmpty() || !matrix.inverted()) {
        // A missing or empty picture or a flattening matrix gives a transparent fill instead, so
        // the outlines that follow are still recorded, measured and hit.
        return beginFill(0, 0);
    }
    edit().beginFill({.kind = Fill::Kind::Picture,
                      .picture = std::move(picture),
                      .matrix = matrix,
                      .repeat = repeat});
    return *this;
}

Graphics& Graphics::endFill() {
    edit().endFill();
    return *this;
}

Graphics& Graphics::moveTo(double x, double y) {
    edit().add({Segment::Kind::Move, {x, y}});
    return *this;
}

Graphics& Graphics::lineTo(double x, double y) {
    edit().add({Segment::Kind::Line, {x, y}});
    return *this;
}

Graphics& Graphics::curveTo(double controlX, double controlY, double x, double y) {
    Drawing& drawing = edit();
    const Point control{controlX, controlY};
    const Point end{x, y};
    // Raises a quadratic curve to a cubic one, with controls two thirds of the way to the single
    // control: from (0, 0) by (3, 3) to (6, 0) they are (2, 2) and (4, 2).
    drawing.add({Segment::Kind::Curve, end, drawing.pen + (control - drawing.pen) * (2.0 / 3),
                 end + (control - end) * (2.0 / 3)});
    return *this;
}

Graphics& Graphics::drawRect(double x, double y, double width, double height) {
    Drawing& drawing = edit();
    // Has to be asked before the outline is added, since the fill is no longer empty afterwards.
    const bool isFirst = drawing.openFill && drawing.figures[*drawing.openFill].isEmpty();
    moveTo(x, y)
        .lineTo(x + width, y)
        .lineTo(x + width, y + height)
        .lineTo(x, y + height)
        .lineTo(x, y);
    if (isFirst && std::isfinite(x + y + width + height)) {
        // Comes after the segments, because add() clears the field. The identity map only makes
        // negative sizes positive, as contains() needs.
        drawing.figures[*drawing.openFill].rectangle = Matrix{}.mapRect({x, y, width, height});
    }
    return *this;
}

Graphics& Graphics::drawRoundRect(double x, double y, double width, double height,
                                  double ellipseWidth, std::optional<double> ellipseHeight) {
    const Rect area = Matrix{}.mapRect({x, y, width, height});
    // Half the ellipse is the corner's radius, held between 0 and half the side: on a width of
    // 100, an ellipse width of 20 gives 10 and one of 300 gives 50.
    const double across = std::max(std::min(ellipseWidth, area.width), 0.0) / 2;
    const double down =
        std::max(std::min(ellipseHeight.value_or(ellipseWidth), area.height), 0.0) / 2;
    const double left = area.left();
    const double top = area.top();
    const double right = area.right();
    const double bottom = area.bottom();
    Drawing& drawing = edit();
    moveTo(left + across, top).lineTo(right - across, top);
    drawing.turn({right, top}, {right, top + down});
    lineTo(right, bottom - down);
    drawing.turn({right, bottom}, {right - across, bottom});
    lineTo(left + across, bottom);
    drawing.turn({left, bottom}, {left, bottom - down});
    lineTo(left, top + down);
    drawing.turn({left, top}, {left + across, top});
    return *this;
}

Graphics& Graphics::drawCircle(double x, double y, double radius) {
    return drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

Graphics& Graphics::drawEllipse(double x, double y, double width, double height) {
    // Corners as large as the box leave no straight sides, so the four quarter turns meet as an
    // ellipse.
    return drawRoundRect(x, y, width, height, std::abs(width), std::abs(height));
}

std::optional<Rect> Graphics::bounds() const {
    if (!_drawing) {
        return std::nullopt;
    }
    std::optional<Rect>& bounds = _drawing->bounds;
    // Measures once per change; edit() clears the flag. The bounds start out empty rather than
    // zero, so that the origin is not drawn into the union.
    if (!std::exchange(_drawing->isMeasured, true)) {
        bounds.reset();
        for (const Figure& figure : _drawing->figures) {
            if (!figure.isEmpty()) {
                bounds = bounds ? bounds->united(boundsOf(figure)) : boundsOf(figure);
            }
        }
    }
    return bounds;
}

bool Graphics::covers(Point point) const {
    // Without a drawing the zero rectangle contains no point, so the test stops before _drawing is
    // dereferenced. It also spares cairo the points that are outside.
    return bounds().value_or(Rect{}).contains(point) &&
           std::any_of(_drawing->figures.begin(), _drawing->figures.end(),
                       [point](const Figure& figure) { return isOn(figure, point); });
}

std::optional<Rect> Graphics::plainRectangle() const {
    // A stroke is a figure of its own, even before it has an outline, so with a line style set
    // this returns nothing.
    const bool isOne = _drawing && _drawing->figures.size() == 1;
    return isOne ? _drawing->figures.front().rectangle : std::nullopt;
}

void Graphics::paint(Painter& painter) {
    if (!_drawing) {
        return;
    }
    const std::vector<Figure>& figures = _drawing->figures;
    const auto needsNoRaster = [](const Figure& figure) {
        return figure.isEmpty() || figure.isPlain() || figure.paint.alpha <= 0;
    };
    // One figure that needs the raster sends all of them there, which keeps the painting order: a
    // circle between two rectangles stays between them.
    if (std::all_of(figures.begin(), figures.end(), needsNoRaster)) {
        for (const Figure& figure : figures) {
            if (figure.isPlain()) {
                painter.fillRect(*figure.rectangle, figure.paint.color, figure.paint.alpha);
            }
        }
        return;
    }
    // A hairline has no thickness to measure, yet covers half a unit on each side.
    const bool hasStroke = std::any_of(figures.begin(), figures.end(), [](const Figure& figure) {
        return figure.thickness.has_value();
    });
    const double margin = hasStroke ? 0.5 : 0;
    _drawing->raster.paint(painter, bounds().value_or(Rect{}).inflated(margin, margin),
                           [&figures](cairo_t* cairo) {
                               for (const Figure& figure : figures) {
                                   draw(cairo, figure);
                               }
                           });
}

} // namespace tavrenn
