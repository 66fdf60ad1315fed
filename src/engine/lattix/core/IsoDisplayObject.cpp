/*
 * Carries an object's iso position and size through to its display container. A setter stores the
 * value, marks the position or size as invalidated and announces that once. The next render that
 * canRender allows places the container, sends MOVE or RESIZE, and goes on to the children. Screen
 * bounds are read from the container, so a pending change does not show in them until then,
 * whereas screenPoint and isoBounds follow the stored values at once.
 */
#include "engine/lattix/core/IsoDisplayObject.h"

#include "engine/lattix/geom/IsoMath.h"
#include "platform/display/BitmapData.h"
#include "platform/value/Convert.h"
#include "platform/value/PropertyTable.h"

#include <cmath>
#include <stdexcept>

namespace tavrenn {

void IsoDisplayObject::init() {
    IsoContainer::init();
    // The properties are set here rather than in the constructor, from which a call to the virtual
    // setProperty would not reach a derived class.
    for (const auto& [name, value] : _descriptor.members()) {
        setProperty(name, value);
    }
}

bool IsoDisplayObject::setProperty(std::string_view name, const Value& value) {
    using Self = IsoDisplayObject;
    static const PropertyTable<Self> TABLE{
        {"id", &Self::setId},
        {"name", &Self::setName},
        {"data", [](Self& self, const Value& payload) { self.data() = payload; }},
        {"x", &Self::setX},
        {"y", &Self::setY},
        {"z", &Self::setZ},
        {"width", &Self::setWidth},
        {"length", &Self::setLength},
        {"height", &Self::setHeight},
        {"distance", &Self::_distance},
        {"includeInLayout", &Self::setIncludeInLayout},
        {"usePreciseValues", &Self::_usePreciseValues},
        {"autoUpdate", &Self::_autoUpdate},
        {"renderAsOrphan", &Self::_renderAsOrphan},
        {"isAnimated", &Self::_isAnimated},
    };
    return TABLE.set(*this, name, value);
}

// With autoUpdate on, each axis that changes renders by itself, so one move can render three
// times.
void IsoDisplayObject::moveTo(double x, double y, double z) {
    setX(x);
    setY(y);
    setZ(z);
}

void IsoDisplayObject::setSize(double width, double length, double height) {
    setWidth(width);
    setLength(length);
    setHeight(height);
}

void IsoDisplayObject::setCoordinate(double Pt::*axis, double value) {
    // Rounding comes before the comparison, so a move from 10 to 10.3 changes nothing unless
    // precise values are on.
    value = _usePreciseValues ? value : roundHalfUp(value);
    if (value != _position.*axis) {
        // An axis that has never changed keeps NaN in _previousPosition, and so in the old value
        // that MOVE carries.
        _previousPosition.*axis = std::exchange(_position.*axis, value);
        invalidatePosition();
        renderIfAutomatic();
    }
}

void IsoDisplayObject::setExtent(double Pt::*axis, double value) {
    value = std::abs(_usePreciseValues ? value : roundHalfUp(value));
    if (value != _size.*axis) {
        _previousSize.*axis = std::exchange(_size.*axis, value);
        invalidateSize();
        renderIfAutomatic();
    }
}

Point IsoDisplayObject::screenPoint() const {
    const Pt screen = IsoMath::isoToScreen(_position);
    return {screen.x, screen.y};
}

Pt IsoDisplayObject::inverseOrigin() const {
    return IsoMath::isoToScreen({x() + width(), y() + length(), z()});
}

PrimitiveBounds IsoDisplayObject::isoBounds() const {
    return {{x(), x() + width(), y(), y() + length(), z(), z() + height()}};
}

Rect IsoDisplayObject::screenBounds() const {
    Rect bounds = container()->localBounds();
    bounds.x += container()->x();
    bounds.y += container()->y();
    return bounds;
}

Rect IsoDisplayObject::getBounds(const DisplayObject* target) const {
    const Rect bounds = screenBounds();
    Point corner = bounds.topLeft();
    if (const Container* displayParent = container()->parent()) {
        corner = displayParent->localToGlobal(corner);
    }
    if (target != nullptr) {
        corner = target->globalToLocal(corner);
    }
    return {corner.x, corner.y, bounds.width, bounds.height};
}

int IsoDisplayObject::sceneIndex() const {
    throw std::logic_error("An object without a depth index was put into a sorted scene");
}

void IsoDisplayObject::invalidatePosition() {
    _positionInvalidated = true;
    announceInvalidationOnce();
}

void IsoDisplayObject::invalidateSize() {
    _sizeInvalidated = true;
    announceInvalidationOnce();
}

void IsoDisplayObject::announceInvalidationOnce() {
    if (!std::exchange(_invalidationAnnounced, true)) {
        announceInvalidation();
    }
}

void IsoDisplayObject::renderIfAutomatic() {
    if (_autoUpdate) {
        render();
    }
}

void IsoDisplayObject::renderLogic(bool recursive) {
    // The flags stay set, so the pending change is applied by a later render, once the object has
    // a parent.
    if (!canRender()) {
        return;
    }
    if (_positionInvalidated) {
        validatePosition();
    }
    if (_sizeInvalidated) {
        validateSize();
    }
    _invalidationAnnounced = false;
    IsoContainer::renderLogic(recursive);
}

void IsoDisplayObject::validatePosition() {
    // Cleared before the event goes out, so that a change of position made by a MOVE listener is
    // not wiped out afterwards.
    _positionInvalidated = false;
    container()->setPosition(screenPoint());
    announceChange(IsoEvent::MOVE, "position", _previousPosition, _position);
}

void IsoDisplayObject::validateSize() {
    _sizeInvalidated = false;
    announceChange(IsoEvent::RESIZE, "size", _previousSize, _size);
}

const RenderData& IsoDisplayObject::getRenderData() {
    if (isInvalidated() || !_renderData.bitmapData) {
        _renderData.bitmapData = rasterize(1);
    }
    // Read after rasterize, whose render may have moved the container; the place is refreshed even
    // when the picture is reused.
    const Rect bounds = screenBounds();
    _renderData.x = bounds.x;
    _renderData.y = bounds.y;
    return _renderData;
}

Ref<BitmapData> IsoDisplayObject::rasterize(int margin) {
    // Lifts the need for a parent for this one render; otherwise an orphan's pending changes would
    // not reach the container.
    const bool wasAllowed = std::exchange(_renderAsOrphan, true);
    render();
    _renderAsOrphan = wasAllowed;

    const Rect bounds = container()->localBounds();
    auto picture = make<BitmapData>(toInt(bounds.width) + margin, toInt(bounds.height) + margin);
    // Shifts the content's corner to the picture's origin: bounds that start at (-30, -12) are
    // drawn 30 to the right and 12 down.
    picture->draw(*container(), Matrix::translation(-bounds.x, -bounds.y));
    return picture;
}

// Copies the size alone; position, flags and descriptor stay at their defaults.
Ref<IsoDisplayObject> IsoDisplayObject::clone() const {
    return makeOfSameSize<IsoDisplayObject>();
}

} // namespace tavrenn
