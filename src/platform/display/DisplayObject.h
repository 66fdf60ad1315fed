#pragma once

#include "platform/display/Effects.h"
#include "platform/display/Geometry.h"
#include "platform/events/EventDispatcher.h"

#include <string>

namespace tavrenn {

class Container;
class Painter;
class Stage;
struct PaintMemo;

/// Anything that can be shown: a node of the display tree, with a place in its parent.
/// Sizes and bounds are measured from the content, hidden children included, and cached.
/// Setters ignore numbers that are not finite.
class DisplayObject : public EventDispatcher {
public:
    /// These two bubble.
    static constexpr EventType<> ADDED{"added"};
    static constexpr EventType<> REMOVED{"removed"};
    /// These two reach every descendant. Both removal events come before the removal.
    static constexpr EventType<> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<> REMOVED_FROM_STAGE{"removedFromStage"};

    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    Container* parent() const { return _parent; }
    /// Null while the object is not on the stage.
    Stage* stage() const;
    void removeFromParent();

    double x() const { return _matrix.tx; }
    double y() const { return _matrix.ty; }
    Point position() const { return {x(), y()}; }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(double x, double y);
    void setPosition(Point position) { setPosition(position.x, position.y); }

    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double scale) { setShape(scale, _scaleY, _rotation); }
    void setScaleY(double scale) { setShape(_scaleX, scale, _rotation); }
    void setScale(double scale) { setShape(scale, scale, _rotation); }
    /// Degrees, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double degrees) { setShape(_scaleX, _scaleY, degrees); }

    /// From this object's space to its parent's.
    const Matrix& matrix() const { return _matrix; }
    /// Also takes a skew, which lasts until the scale or the rotation is set.
    void setMatrix(const Matrix& matrix);

    /// The extent in the parent's space. Setting it scales the object, unless that is empty.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// The content's bounds in this object's own space; all zero when there is no content.
    Rect localBounds() const;
    /// The same in another object's space; null stands for the stage's.
    Rect getBounds(const DisplayObject* space) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    /// Where the pointer is, in this object's space.
    Point mousePosition() const;

    /// Whether the bounding boxes overlap on the stage.
    bool hitTestObject(const DisplayObject& other) const;
    /// Whether a stage point lies in the bounding box or, with `exact`, on the content.
    bool hitTestPoint(Point global, bool exact = false) const;

    double alpha() const { return _colors.alphaMultiplier; }
    void setAlpha(double alpha);
    bool visible() const { return _visible; }
    void setVisible(bool visible);

    /// The alpha is the transform's alpha multiplier.
    const ColorTransform& colorTransform() const { return _colors; }
    void setColorTransform(const ColorTransform& colors);
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode);
    /// A filtered object is rasterised whenever anything in it changes: filter leaves, not trees.
    const Filters& filters() const;
    void setFilters(Filters filters);

    /// Shows, measures and hit-tests only this rectangle of the object's own space.
    std::optional<Rect> clipRect() const;
    void setClipRect(std::optional<Rect> area);
    /// Shows and hit-tests only what lies under the mask, which is itself no longer drawn. A mask
    /// without a parent lies in this object's parent's space. A plain rectangle costs nothing.
    DisplayObject* mask() const;
    void setMask(Ref<DisplayObject> mask);
    /// The part of the object's own picture that stretches when it is scaled; corners keep size.
    std::optional<Rect> scale9Grid() const;
    void setScale9Grid(std::optional<Rect> grid);

    /// Whether the object can be the target of the pointer; when not, the pointer falls through.
    /// Hits on bitmaps and shapes count for their parent.
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool enabled) { _mouseEnabled = enabled; }

    /// The pointer's target at a point of the parent's space, or null. An object that is not
    /// interactive answers with itself, for its parent to claim.
    DisplayObject* pick(Point inParent);
    virtual bool isInteractive() const { return false; }

protected:
    /// Says that the content has changed, so that what was measured or rasterised is stale.
    void invalidate();

    /// The content's bounds in local space, or nothing when there is no content.
    virtual std::optional<Rect> measure() const = 0;
    virtual void paint(Painter& painter) = 0;
    /// Whether a local point lies on the content. By default, within its bounds.
    virtual bool covers(Point local) const;
    virtual DisplayObject* pickContent(Point local);
    /// The content, if it is exactly one filled rectangle.
    virtual std::optional<Rect> plainRectangle() const { return std::nullopt; }

    EventDispatcher* eventParent() const override;

private:
    friend class Container;
    friend class Graphics;
    friend class Painter;

    /// What few objects have, kept apart so that the many stay small.
    struct Extras;

    Extras& extras();
    void setShape(double scaleX, double scaleY, double rotation);
    void invalidateParent();
    const std::optional<Rect>& cachedBounds() const;
    Matrix globalMatrix() const;
    /// From the mask's space to this object's.
    Matrix maskMatrix() const;
    virtual void broadcast(EventType<> type);
    virtual bool isStage() const { return false; }

    Container* _parent = nullptr;
    Matrix _matrix;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    ColorTransform _colors;
    BlendMode _blendMode = BlendMode::Normal;
    bool _visible = true;
    bool _mouseEnabled = true;
    bool _isMask = false;
    bool _isLeaving = false;
    /// Counts changes of the content, here or below.
    std::uint64_t _revision = 1;
    mutable std::uint64_t _boundsRevision = 0;
    mutable std::optional<Rect> _bounds;
    std::unique_ptr<Extras> _extras;
    std::unique_ptr<PaintMemo> _memo;
    std::string _name;
};

} // namespace tavrenn
