/*
 * Walks the display tree and turns what can be seen into a flat list of quads, each with its own
 * matrix, tint, clip and blend. The state is narrowed on the way down and put back after each
 * child, so siblings do not affect one another. Effects that a quad can express go into the state;
 * filters, shaped masks and other colour changes send the object through a layer, a picture kept
 * until its recipe or sharpness no longer fits. A painter that retains also reuses the quads of
 * subtrees that stay the same from frame to frame.
 */
#include "platform/render/Painter.h"

#include "platform/display/DisplayObjectExtras.h"
#include "platform/display/Stage.h"
#include "platform/render/Pixels.h"
#include "platform/value/Convert.h"

#include <algorithm>
#include <cmath>

namespace tavrenn {
namespace {

constexpr Rect EVERYWHERE{-8192, -8192, 16384, 16384};

/// A smaller subtree is walked faster than its memo is checked.
constexpr std::size_t MIN_VISITS_RETAINED = 3;

/// Frames painted by painters that retain, in every window.
std::uint64_t retainedFrames = 0;

/// How far a cached picture is stretched before it is rasterised anew.
constexpr double MAX_STRETCH = 1.3;

/// Whether a quad's tint can stand for the transform.
bool onlyDarkens(const ColorTransform& colors) {
    // The alpha multiplier is not checked, because `tinted` caps it at 1.
    return colors.redOffset == 0 && colors.greenOffset == 0 && colors.blueOffset == 0 &&
           colors.alphaOffset == 0 && colors.redMultiplier <= 1 && colors.greenMultiplier <= 1 &&
           colors.blueMultiplier <= 1;
}

Tint tinted(Tint tint, const ColorTransform& colors) {
    const auto scaled = [](float channel, double factor) {
        return channel * static_cast<float>(factor < 0 ? 0 : factor < 1 ? factor : 1);
    };
    return {scaled(tint.red, colors.redMultiplier), scaled(tint.green, colors.greenMultiplier),
            scaled(tint.blue, colors.blueMultiplier), scaled(tint.alpha, colors.alphaMultiplier)};
}

/// A picture shown at its own size is put on whole pixels, where it stays crisp.
void snapToPixels(Matrix& matrix) {
    const auto isUnit = [](double scale) { return std::abs(std::abs(scale) - 1) < 1e-6; };
    if (matrix.isAxisAligned() && isUnit(matrix.a) && isUnit(matrix.d)) {
        matrix = {roundHalfUp(matrix.a), 0, 0, roundHalfUp(matrix.d), roundHalfUp(matrix.tx),
                  roundHalfUp(matrix.ty)};
    }
}

/// Where the three bands of a nine-sliced picture begin and end along one axis.
struct Bands {
    std::array<double, 4> source;
    std::array<double, 4> destination;
};

struct Span {
    double start;
    double length;
};

// Cuts one axis into head, middle and tail. For a source of 20 pixels shown 10 long, the density
// is 2, and a grid from 3 to 7 gives a head and a tail of 6 pixels each. At an object scale of 2
// the unit is 0.25, so the destination edges are 0, 1.5, 8.5 and 10: scaled, the ends are 3 long
// again and only the middle has stretched.
Bands cutBands(Span source, Span destination, Span grid, double scale) {
    const double density = source.length / destination.length;
    const double head =
        std::clamp(roundHalfUp((grid.start - destination.start) * density), 0.0, source.length);
    const double end = destination.start + destination.length;
    const double tail = std::clamp(roundHalfUp((end - grid.start - grid.length) * density), 0.0,
                                   source.length - head);
    // The ends undo the object's scale, as far as there is room for both.
    const double unit =
        std::min(1 / (density * std::abs(scale)), destination.length / std::max(head + tail, 1.0));
    const double sourceEnd = source.start + source.length;
    return {{source.start, source.start + head, sourceEnd - tail, sourceEnd},
            {destination.start, destination.start + head * unit, end - tail * unit, end}};
}

Rect cell(const std::array<double, 4>& across, const std::array<double, 4>& down, int column,
          int row) {
    return Rect::fromEdges(across[column], down[row], across[column + 1], down[row + 1]);
}

} // namespace

// The remembered quads point at their sheets without owning them, so one expired sheet makes the
// whole copy unusable.
bool PaintMemo::isLive() const {
    return std::ranges::none_of(sheets, &Weak<Pixels>::expired);
}

Painter::Painter(Quads& quads, const Rect& viewport, bool retains)
    : _quads(quads),
      _state{.clip = viewport},
      _pixelRatio(Stage::instance().pixelRatio()),
      _frame(retains ? ++retainedFrames : 0) {}

// Unlike `paintChild`, this takes the matrix from the caller and does not test for visibility or
// masks, which is how a mask itself gets painted.
void Painter::paintRoot(DisplayObject& object, const Matrix& matrix, const ColorTransform& colors,
                        BlendMode blend) {
    _state.matrix = matrix;
    _state.blend = blend;
    paintWithEffects(object, colors);
}

void Painter::paintChild(DisplayObject& child) {
    if (!child._visible || child._isMask || child._colors.alphaMultiplier <= 0) {
        return;
    }
    const State outer = _state;
    _state.matrix = child._matrix.then(outer.matrix);
    if (child._blendMode != BlendMode::Normal) {
        _state.blend = child._blendMode;
    }
    if (_frame == 0) {
        paintWithEffects(child, child._colors);
    } else {
        paintRetained(child);
    }
    _state = outer;
}

void Painter::paintRetained(DisplayObject& object) {
    // Painting changes the tint and the clip, not the matrix or the blend.
    const auto conditions = [&, tint = _state.tint, clip = _state.clip] {
        return PaintMemo::Conditions{object._revision, _state.matrix,  tint,       clip,
                                     _state.blend,     object._colors, _pixelRatio};
    };
    // Most objects are leaves, which have no memo and are not worth one.
    const PaintMemo* memo = object._memo.get();
    // Reuse takes three frames in a row under the same conditions: the first stores the
    // conditions, the second finds them unchanged and copies the quads, the third inserts the
    // copy. A frame in which the object is not painted starts this over.
    const bool isSteady = memo && memo->frame + 1 == _frame && memo->conditions == conditions();
    if (isSteady && memo->quads && memo->isLive()) {
        // Only this memo is renewed. Those further down fall behind, and have to prove steady
        // again once this object is walked.
        object._memo->frame = _frame;
        _quads.insert(_quads.end(), memo->quads->begin(), memo->quads->end());
        _visits += memo->visits;
        return;
    }
    const std::size_t firstQuad = _quads.size();
    // The object counts itself, so two leaves below it are enough to reach the minimum of 3.
    const std::size_t visitsBefore = _visits++;
    const std::size_t unsteadyBefore = _unsteady;
    paintWithEffects(object, object._colors);
    const std::size_t visits = _visits - visitsBefore;
    // A mask or a layer anywhere in the subtree raises `_unsteady`. The conditions say nothing of
    // either, so no object above one may keep a memo.
    if (visits < MIN_VISITS_RETAINED || _unsteady != unsteadyBefore) {
        object._memo.reset();
    } else {
        remember(object, conditions(), isSteady, firstQuad, visits);
    }
}

void Painter::remember(DisplayObject& object, const PaintMemo::Conditions& conditions,
                       bool isSteady, std::size_t firstQuad, std::size_t visits) {
    if (!object._memo) {
        object._memo = std::make_unique<PaintMemo>();
    }
    PaintMemo& memo = *object._memo;
    memo.conditions = conditions;
    memo.frame = _frame;
    memo.visits = visits;
    memo.quads.reset();
    memo.sheets.clear();
    // What changes in every frame is not worth a copy.
    if (!isSteady) {
        return;
    }
    memo.quads.emplace(_quads.begin() + static_cast<std::ptrdiff_t>(firstQuad), _quads.end());
    const Pixels* last = nullptr;
    for (const Quad& quad : *memo.quads) {
        if (quad.sheet && quad.sheet != std::exchange(last, quad.sheet)) {
            memo.sheets.push_back(quad.sheet->weak_from_this());
        }
    }
}

void Painter::paintWithEffects(DisplayObject& object, const ColorTransform& colors) {
    DisplayObject* shapedMask = nullptr;
    bool isFiltered = false;
    if (DisplayObject::Extras* extras = object._extras.get()) {
        isFiltered = !extras->filters.empty();
        if (extras->clipRect) {
            _state.clip = _state.clip.intersection(_state.matrix.mapRect(*extras->clipRect));
        }
        if (extras->mask) {
            ++_unsteady;
            const Matrix toTarget = object.maskMatrix().then(_state.matrix);
            const std::optional<Rect> rectangle = extras->mask->plainRectangle();
            // A clip is an upright rectangle, so a turned or shaped mask needs a layer instead.
            if (rectangle && toTarget.isAxisAligned()) {
                _state.clip = _state.clip.intersection(toTarget.mapRect(*rectangle));
            } else {
                shapedMask = extras->mask.get();
            }
        }
    }

    if (isFiltered || shapedMask || !onlyDarkens(colors)) {
        paintLayer(object, colors, shapedMask);
        return;
    }
    if (object._extras) {
        object._extras->layer.reset();
    }
    _state.tint = tinted(_state.tint, colors);
    paintContent(object);
}

void Painter::paintContent(DisplayObject& object) {
    // Set anew for each object, so that a parent's grid does not slice its children.
    _state.sliced = object._extras && object._extras->scale9Grid ? &object : nullptr;
    object.paint(*this);
}

void Painter::paintLayer(DisplayObject& object, const ColorTransform& colors, DisplayObject* mask) {
    constexpr double FILTER_MARGIN = 64;
    ++_unsteady;
    _state.sliced = nullptr;
    // Filters may paint outside the object's bounds, hence the margin.
    if (!sees(object.localBounds().inflated(FILTER_MARGIN, FILTER_MARGIN))) {
        return;
    }
    DisplayObject::Extras& extras = object.extras();
    Layer::Recipe recipe{.revision = object._revision};
    if (mask) {
        recipe.maskRevision = mask->_revision;
        recipe.maskMatrix = object.maskMatrix();
    }
    // The object's own scale goes into the picture, because the slices are cut for it.
    // `shownScale` divides by that scale while `sliced` is set, so it is not counted twice.
    if (extras.scale9Grid && object._scaleX != 0 && object._scaleY != 0) {
        recipe.stretch = {std::abs(object._scaleX), std::abs(object._scaleY)};
        _state.sliced = &object;
    }
    // What the quad can do is left to it, so that a fade does not rasterise anything.
    if (onlyDarkens(colors)) {
        _state.tint = tinted(_state.tint, colors);
    } else {
        recipe.colors = colors;
        // The alpha multiplier moves from the recipe to the quad's tint, leaving 1 behind, so
        // fading a brightened object still matches the old recipe.
        _state.tint = tinted(_state.tint,
                             {.alphaMultiplier = std::exchange(recipe.colors.alphaMultiplier, 1)});
    }

    if (!extras.layer) {
        extras.layer = std::make_unique<Layer>();
    }
    if (!extras.layer->isCurrent(recipe, *this)) {
        const double scale = rasterScale();
        const Matrix toLayer = Matrix::scaling(scale * recipe.stretch.x, scale * recipe.stretch.y);
        Quads content;
        Painter inner(content, EVERYWHERE);
        inner._state.matrix = toLayer;
        // Not `paintRoot`, which would meet the object's filters and mask again and come back here
        // without end.
        inner.paintContent(object);
        Quads cover;
        if (mask) {
            Painter(cover, EVERYWHERE).paintRoot(*mask, recipe.maskMatrix.then(toLayer));
        }
        // Null means that there is no mask; an empty list means that the mask painted nothing.
        extras.layer->rasterise(recipe, scale, content, mask ? &cover : nullptr, extras.filters);
    }
    // The slices are already in the picture, which `drawSheet` would otherwise cut again.
    _state.sliced = nullptr;
    extras.layer->paint(*this);
}

void Painter::drawSheet(Pixels& sheet, const Rect& source, const Rect& destination, bool smooth) {
    // With an empty source, `cutBands` would divide by zero; `emit` drops it.
    if (_state.sliced && !source.isEmpty()) {
        drawSlices(sheet, source, destination);
    } else {
        emit(&sheet, source, destination, _state.tint, smooth);
    }
}

void Painter::drawSlices(Pixels& sheet, const Rect& source, const Rect& destination) {
    const DisplayObject& object = *_state.sliced;
    const Rect grid = *object._extras->scale9Grid;
    const Bands across = cutBands({source.x, source.width}, {destination.x, destination.width},
                                  {grid.x, grid.width}, object._scaleX);
    const Bands down = cutBands({source.y, source.height}, {destination.y, destination.height},
                                {grid.y, grid.height}, object._scaleY);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            emit(&sheet, cell(across.source, down.source, column, row),
                 cell(across.destination, down.destination, column, row), _state.tint, true);
        }
    }
}

void Painter::fillRect(const Rect& area, Rgb color, double alpha) {
    const ColorTransform paint{(color >> 16 & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0,
                               (color & 0xFF) / 255.0, alpha};
    // With no sheet, the tint is the colour, and the source of 1 by 1 makes the matrix scale equal
    // to the area's size.
    emit(nullptr, {0, 0, 1, 1}, area, tinted(_state.tint, paint), true);
}

void Painter::emit(Pixels* sheet, const Rect& source, const Rect& destination, Tint tint,
                   bool smooth) {
    if (tint.alpha <= 0 || source.isEmpty() || !sees(destination)) {
        return;
    }
    // Maps the source's size, counted from 0, onto the destination: 50 pixels shown 100 wide at x
    // 10 give a scale of 2 and a shift of 10. The test above keeps the divisors from being 0.
    const Matrix place{destination.width / source.width,
                       0,
                       0,
                       destination.height / source.height,
                       destination.x,
                       destination.y};
    Matrix matrix = place.then(_state.matrix);
    snapToPixels(matrix);
    _quads.push_back({sheet, source, matrix, tint, _state.clip, _state.blend, smooth});
}

bool Painter::sees(const Rect& area) const {
    return _state.matrix.mapRect(area).intersects(_state.clip);
}

double Painter::shownScale() const {
    const Matrix& matrix = _state.matrix;
    // The lengths of the transformed axes give the scale even when the object is rotated. The
    // larger one counts, up to 4 times the pixel ratio.
    Point scale{Point{matrix.a, matrix.b}.length(), Point{matrix.c, matrix.d}.length()};
    if (_state.sliced) {
        scale = {scale.x / std::abs(_state.sliced->_scaleX),
                 scale.y / std::abs(_state.sliced->_scaleY)};
    }
    constexpr double MAX_SCALE = 4;
    return std::min(std::max(scale.x, scale.y), MAX_SCALE * _pixelRatio);
}

double Painter::rasterScale() const {
    const double shown = shownScale();
    // At a pixel ratio of 1, a shown scale of 0.4 or 1.2 is rasterised at 1, and one of 1.5 at
    // 1.5.
    return shown > _pixelRatio * MAX_STRETCH ? shown : _pixelRatio;
}

bool Painter::isSharpEnough(double scale) const {
    // After the window is resized, pictures are made for its pixels again.
    const bool suitsWindow = scale == _pixelRatio || scale > _pixelRatio * MAX_STRETCH;
    // At a pixel ratio of 1, a picture made at 1.5 serves up to a shown scale of 1.95. Shrinking
    // does not make it unfit.
    return suitsWindow && shownScale() <= scale * MAX_STRETCH;
}

} // namespace tavrenn
