/*
 * Places an object within its parent and answers where it lies, what it covers and which object a
 * point hits. The matrix is what counts for placing; scale and rotation are kept beside it so that
 * they can be read back and changed one by one. Bounds are cached against a revision number, which
 * `invalidate` raises from the object up to its root. Changes to how the object sits in its parent
 * raise the numbers from the parent up, while changes to its own content start at the object
 * itself. Rarely needed settings live in `Extras`, made when one is first set.
 */
#include "platform/display/DisplayObjectExtras.h"
#include "platform/display/Stage.h"
#include "platform/render/Painter.h"

#include <cmath>

namespace tavrenn {

DisplayObject::DisplayObject() = default;

// The shape may outlive this object, and would stay out of hit testing if its flag were left on.
DisplayObject::~DisplayObject() {
    if (DisplayObject* shape = mask()) {
        shape->_isMask = false;
    }
}

// Null while the topmost ancestor is not the stage, as in a tree that has not been added yet.
Stage* DisplayObject::stage() const {
    const DisplayObject* root = this;
    while (root->_parent) {
        root = root->_parent;
    }
    return root->isStage() ? &Stage::instance() : nullptr;
}

// Goes through the parent, so that an override of `removeChildAt` takes part and the events are
// sent.
void DisplayObject::removeFromParent() {
    if (_parent) {
        _parent->removeChild(this);
    }
}

EventDispatcher* DisplayObject::eventParent() const {
    return _parent;
}

void DisplayObject::broadcast(EventType<> type) {
    if (hasEventListener(type)) {
        dispatchEvent(type);
    }
}

// The ancestors' bounds include this object's, so their caches have to go stale with it.
void DisplayObject::invalidate() {
    for (DisplayObject* object = this; object; object = object->_parent) {
        ++object->_revision;
    }
}

// Bounds are kept in local space, before `_matrix`, so moving the object leaves its own cache
// valid and affects those above.
void DisplayObject::invalidateParent() {
    if (_parent) {
        _parent->invalidate();
    }
}

void DisplayObject::setPosition(double x, double y) {
    // A coordinate that is not finite keeps its old value, so a NaN x with a y of 5 moves the
    // object vertically alone.
    const Point next{std::isfinite(x) ? x : _matrix.tx, std::isfinite(y) ? y : _matrix.ty};
    if (next != position()) {
        _matrix.tx = next.x;
        _matrix.ty = next.y;
        invalidateParent();
    }
}

void DisplayObject::setShape(double scaleX, double scaleY, double rotation) {
    const bool isSame = scaleX == _scaleX && scaleY == _scaleY && rotation == _rotation;
    // One infinite or NaN value spoils the sum, so a single test covers the three. Here the whole
    // change is dropped, unlike in `setPosition`.
    if (isSame || !std::isfinite(scaleX + scaleY + rotation)) {
        return;
    }
    _scaleX = scaleX;
    _scaleY = scaleY;
    _rotation = rotation;
    // Scaling comes before rotation so that it follows the object's own axes and brings in no
    // skew. The position is carried over from the old matrix.
    _matrix = Matrix::scaling(scaleX, scaleY)
                  .then(Matrix::rotation(rotation * PI / 180))
                  .then(Matrix::translation(x(), y()));
    invalidateParent();
}

void DisplayObject::setMatrix(const Matrix& matrix) {
    if (!std::isfinite(matrix.a + matrix.b + matrix.c + matrix.d + matrix.tx + matrix.ty)) {
        return;
    }
    // A negative determinant means a mirrored picture, and the sign is put on the x scale. With a
    // 2 and d -3 this gives scales of -2 and 3 and a half turn, which is the same matrix.
    const bool isMirrored = matrix.a * matrix.d < matrix.b * matrix.c;
    _scaleX = std::hypot(matrix.a, matrix.b) * (isMirrored ? -1 : 1);
    _scaleY = std::hypot(matrix.c, matrix.d);
    _rotation = std::atan2(-matrix.c, matrix.d) * 180 / PI;
    // Skew survives in the matrix but not in the three values above, so a later change through
    // `setShape` loses it.
    _matrix = matrix;
    invalidateParent();
}

// Measured in the parent's space, so an object of 100 by 20 turned by 90 degrees is 20 wide.
double DisplayObject::width() const {
    return _matrix.mapRect(localBounds()).width;
}

double DisplayObject::height() const {
    return _matrix.mapRect(localBounds()).height;
}

void DisplayObject::setWidth(double width) {
    // Keeps the object mirrored if it was: at a local width of 50 and a scale of -1, a width of
    // 100 gives -2.
    setScaleX(std::copysign(width / localBounds().width, _scaleX));
}

void DisplayObject::setHeight(double height) {
    setScaleY(std::copysign(height / localBounds().height, _scaleY));
}

const std::optional<Rect>& DisplayObject::cachedBounds() const {
    // Measuring may walk a whole subtree, so it is repeated only after the revision has moved on.
    // The clip is applied after measuring, so overrides of `measure` need not know of it.
    if (_boundsRevision != _revision) {
        _bounds = measure();
        if (const std::optional<Rect> clip = clipRect(); clip && _bounds) {
            _bounds = _bounds->intersection(*clip);
        }
        _boundsRevision = _revision;
    }
    return _bounds;
}

// An object without content gives an empty rectangle at the origin, which `cachedBounds` keeps
// apart from real bounds.
Rect DisplayObject::localBounds() const {
    return cachedBounds().value_or(Rect{});
}

Matrix DisplayObject::globalMatrix() const {
    return _parent ? _matrix.then(_parent->globalMatrix()) : _matrix;
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
    // Going straight up to an ancestor is exact, and works under one that is scaled to nothing.
    Matrix matrix;
    const DisplayObject* object = this;
    for (; object && object != space; object = object->_parent) {
        // Stops before the matrix of `space` itself, so the result is in that object's own
        // coordinates. A null `space` runs to the end and includes the root's matrix.
        matrix = matrix.then(object->_matrix);
    }
    // `space` is no ancestor here, so the matrix now reaches the root's space and is led back
    // down. If `space` is scaled to nothing, the result stays in global coordinates.
    if (object != space) {
        matrix = matrix.then(space->globalMatrix().inverted().value_or(Matrix{}));
    }
    return matrix.mapRect(localBounds());
}

Point DisplayObject::localToGlobal(Point local) const {
    return globalMatrix().apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    const std::optional<Matrix> inverse = globalMatrix().inverted();
    // Under a scale of zero no local point can be worked out, and the origin is returned.
    return inverse ? inverse->apply(global) : Point{};
}

Point DisplayObject::mousePosition() const {
    return globalToLocal(Stage::instance().pointer());
}

// Compares upright boxes in global space, so two rotated objects may count as touching when their
// shapes do not.
bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

bool DisplayObject::hitTestPoint(Point global, bool exact) const {
    // The cheap box test comes first and spares `covers` the walk through the children for most
    // distant points.
    return getBounds(nullptr).contains(global) && (!exact || covers(globalToLocal(global)));
}

bool DisplayObject::covers(Point local) const {
    return localBounds().contains(local);
}

DisplayObject* DisplayObject::pick(Point inParent) {
    // Hidden objects, masks and objects scaled to nothing take no hits, and neither does anything
    // inside them.
    const std::optional<Matrix> inverse = _visible && !_isMask ? _matrix.inverted() : std::nullopt;
    if (!inverse) {
        return nullptr;
    }
    const Point local = inverse->apply(inParent);
    // A point outside the bounds rules out the whole subtree without asking the children.
    if (!localBounds().contains(local)) {
        return nullptr;
    }
    if (const DisplayObject* shape = mask()) {
        // `maskMatrix` leads from the mask's space to this one, so its inverse takes the point
        // into the mask.
        const std::optional<Matrix> toMask = maskMatrix().inverted();
        if (!toMask || !shape->covers(toMask->apply(local))) {
            return nullptr;
        }
    }
    return pickContent(local);
}

DisplayObject* DisplayObject::pickContent(Point local) {
    return _mouseEnabled && covers(local) ? this : nullptr;
}

void DisplayObject::setAlpha(double alpha) {
    if (alpha != _colors.alphaMultiplier && std::isfinite(alpha)) {
        _colors.alphaMultiplier = alpha;
        invalidateParent();
    }
}

void DisplayObject::setVisible(bool visible) {
    if (std::exchange(_visible, visible) != visible) {
        invalidateParent();
    }
}

void DisplayObject::setColorTransform(const ColorTransform& colors) {
    if (std::exchange(_colors, colors) != colors) {
        invalidateParent();
    }
}

void DisplayObject::setBlendMode(BlendMode mode) {
    if (std::exchange(_blendMode, mode) != mode) {
        invalidateParent();
    }
}

DisplayObject::Extras& DisplayObject::extras() {
    if (!_extras) {
        _extras = std::make_unique<Extras>();
    }
    return *_extras;
}

const Filters& DisplayObject::filters() const {
    // A reference is returned, so the empty list has to outlive the call.
    static const Filters NONE;
    return _extras ? _extras->filters : NONE;
}

void DisplayObject::setFilters(Filters filters) {
    // Comparing through the getter means that clearing filters that were never set makes no
    // `Extras`.
    if (filters != this->filters()) {
        extras().filters = std::move(filters);
        invalidate();
    }
}

std::optional<Rect> DisplayObject::clipRect() const {
    return _extras ? _extras->clipRect : std::nullopt;
}

void DisplayObject::setClipRect(std::optional<Rect> area) {
    extras().clipRect = area;
    // The clip cuts `cachedBounds`, so the object's own revision has to rise, not just its
    // parent's.
    invalidate();
}

std::optional<Rect> DisplayObject::scale9Grid() const {
    return _extras ? _extras->scale9Grid : std::nullopt;
}

void DisplayObject::setScale9Grid(std::optional<Rect> grid) {
    extras().scale9Grid = grid;
    invalidate();
}

DisplayObject* DisplayObject::mask() const {
    return _extras ? _extras->mask.get() : nullptr;
}

void DisplayObject::setMask(Ref<DisplayObject> mask) {
    // The old flag is cleared before the new one is set, so setting the same mask again leaves it
    // marked.
    if (DisplayObject* previous = this->mask()) {
        previous->_isMask = false;
    }
    if (mask) {
        mask->_isMask = true;
    }
    extras().mask = std::move(mask);
    invalidate();
}

// Leads from the mask's local space to this object's. There must be a mask, as it is not checked
// here.
Matrix DisplayObject::maskMatrix() const {
    const DisplayObject& shape = *mask();
    if (shape._parent == this) {
        return shape._matrix;
    }
    // A sibling shares the parent's space, so the walk to the root is spared: a mask at x 120 for
    // an object at x 100, both unscaled, lies at 20. A mask without a parent is treated as a
    // sibling.
    if (!shape._parent || shape._parent == _parent) {
        return shape._matrix.then(_matrix.inverted().value_or(Matrix{}));
    }
    return shape.globalMatrix().then(globalMatrix().inverted().value_or(Matrix{}));
}

} // namespace tavrenn
