#pragma once

#include "engine/lattix/bounds/IsoBounds.h"
#include "engine/lattix/core/IsoContainer.h"
#include "platform/value/Value.h"

#include <limits>

namespace tavrenn {

class BitmapData;

/// A picture of an object, and where its top left corner stands in the display parent.
struct RenderData {
    Ref<BitmapData> bitmapData;
    double x = 0;
    double y = 0;
};

/// A node with a position and a size in iso space, both in whole iso pixels unless precise values
/// are asked for. Setters only record a change; the next render applies it.
class IsoDisplayObject : public IsoContainer {
public:
    /// The descriptor's members are set as properties of the same names; others are ignored.
    explicit IsoDisplayObject(Value descriptor = {}) : _descriptor(std::move(descriptor)) {}

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    double z() const { return _position.z; }
    const Pt& isoPosition() const { return _position; }
    void setX(double x) { setCoordinate(&Pt::x, x); }
    void setY(double y) { setCoordinate(&Pt::y, y); }
    void setZ(double z) { setCoordinate(&Pt::z, z); }
    void moveTo(double x, double y, double z);
    void moveBy(double dx, double dy, double dz) { moveTo(x() + dx, y() + dy, z() + dz); }

    /// The extents along x, y and z. A negative one counts as its magnitude.
    double width() const { return _size.x; }
    double length() const { return _size.y; }
    double height() const { return _size.z; }
    void setWidth(double width) { setExtent(&Pt::x, width); }
    void setLength(double length) { setExtent(&Pt::y, length); }
    void setHeight(double height) { setExtent(&Pt::z, height); }
    void setSize(double width, double length, double height);

    /// Where the position projects to, in the scene's display coordinates.
    Point screenPoint() const;
    double screenX() const { return screenPoint().x; }
    double screenY() const { return screenPoint().y; }
    /// Where the ground corner opposite the position projects to.
    double inverseOriginX() const { return inverseOrigin().x; }
    double inverseOriginY() const { return inverseOrigin().y; }
    PrimitiveBounds isoBounds() const;
    /// What the drawing covers, in the display parent's coordinates.
    Rect screenBounds() const;
    /// `screenBounds` with its corner carried into the target's coordinates; null is the stage.
    Rect getBounds(const DisplayObject* target) const;

    /// The key by which a sorted scene orders its children, larger for those in front. Throws for
    /// an object that has none.
    virtual int sceneIndex() const;

    /// Keeps the fractions of positions and sizes.
    bool usePreciseValues() const { return _usePreciseValues; }
    void setUsePreciseValues(bool precise) { _usePreciseValues = precise; }
    /// Renders after every change.
    bool autoUpdate() const { return _autoUpdate; }
    void setAutoUpdate(bool automatic) { _autoUpdate = automatic; }
    /// Whether the object renders even without a parent.
    bool renderAsOrphan() const { return _renderAsOrphan; }
    void setRenderAsOrphan(bool allowed) { _renderAsOrphan = allowed; }
    /// Marks an object that moves by itself, which scene bounds can leave out.
    bool isAnimated() const { return _isAnimated; }
    void setAnimated(bool animated) { _isAnimated = animated; }
    /// A number kept for callers.
    double distance() const { return _distance; }
    void setDistance(double distance) { _distance = distance; }

    bool isInvalidated() const override { return _positionInvalidated || _sizeInvalidated; }
    void invalidatePosition();
    void invalidateSize();

    /// A snapshot of the drawing, taken anew only after the object has changed.
    const RenderData& getRenderData();
    /// Renders the object, with a parent or without, and draws it into a new picture that is
    /// `margin` pixels wider and taller than its content.
    Ref<BitmapData> rasterize(int margin = 0);

    /// A new object of the library class that this one is or derives from, with the same size.
    virtual Ref<IsoDisplayObject> clone() const;

protected:
    void init() override;
    /// Whether the object was made with a descriptor.
    bool hasDescriptor() const { return !_descriptor.isUndefined(); }
    /// Sets one member of a descriptor; false for an unknown name.
    virtual bool setProperty(std::string_view name, const Value& value);

    void renderLogic(bool recursive) override;
    bool canRender() const { return hasParent() || _renderAsOrphan; }
    /// Places the container and sends `MOVE`.
    virtual void validatePosition();
    /// Sends `RESIZE`.
    virtual void validateSize();

    bool isPositionInvalidated() const { return _positionInvalidated; }
    bool isSizeInvalidated() const { return _sizeInvalidated; }
    /// Sends `INVALIDATE`, at most once between two renders.
    void announceInvalidationOnce();
    void renderIfAutomatic();

    template <class Kind>
    Ref<Kind> makeOfSameSize() const {
        Ref<Kind> copy = make<Kind>();
        copy->setSize(width(), length(), height());
        return copy;
    }

private:
    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

    void setCoordinate(double Pt::*axis, double value);
    void setExtent(double Pt::*axis, double value);
    Pt inverseOrigin() const;

    Pt _position;
    Pt _size;
    bool _positionInvalidated = false;
    bool _sizeInvalidated = false;
    bool _invalidationAnnounced = false;
    bool _usePreciseValues = false;
    bool _autoUpdate = false;
    bool _renderAsOrphan = false;
    bool _isAnimated = false;
    Pt _previousPosition{UNSET, UNSET, UNSET};
    Pt _previousSize{UNSET, UNSET, UNSET};
    double _distance = UNSET;
    RenderData _renderData;
    Value _descriptor;
};

} // namespace tavrenn
