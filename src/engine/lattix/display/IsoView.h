#pragma once

#include "engine/lattix/display/IsoScene.h"

namespace tavrenn {

/// A window of a given size onto a stack of scenes, with a zoom and a pan. A point p of the main
/// container shows at the view's centre + zoom × (p + the main container's position).
class IsoView : public Sprite {
public:
    using RendererFactory = std::function<Ref<IViewRenderer>()>;

    /// The size that was set, not the extent of the content.
    double width() const override { return _size.x; }
    double height() const override { return _size.y; }
    Point size() const { return _size; }
    void setSize(double width, double height);
    bool clipContent() const { return _clipContent; }
    /// A change also resets the view.
    void setClipContent(bool clip);
    bool showBorder() const { return _showBorder; }
    void setShowBorder(bool shown);
    /// Back to zoom 1 and no pan.
    void reset();

    /// Holds everything that pans; its position is the pan offset in unscaled units.
    const Ref<Sprite>& mainContainer() const { return _mainContainer; }
    /// Below and above the scenes, inside the main container; made on first use.
    const Ref<Sprite>& backgroundContainer();
    const Ref<Sprite>& foregroundContainer();

    /// The view's rectangle, one pixel larger each way: what content is clipped to.
    Rect romBoundsRect() const { return {0, 0, width() + 1, height() + 1}; }
    /// Centring and panning stop where this object would no longer cover the view.
    DisplayObject* rangeOfMotionTarget() const { return _rangeOfMotionTarget.lock().get(); }
    void setRangeOfMotionTarget(const Ref<DisplayObject>& target);
    bool limitRangeOfMotion() const { return _limitRangeOfMotion; }
    void setLimitRangeOfMotion(bool limit) { _limitRangeOfMotion = limit; }

    /// The ground point under a point of the view.
    Pt localToIso(Point local) const;
    Point isoToLocal(Pt iso) const;

    /// The screen point at the view's centre, as far as centring and panning know: moving the main
    /// container directly does not change it, and zooming resets it.
    const Pt& currentPt() const { return _currentPt; }
    double currentX() const { return _currentPt.x; }
    double currentY() const { return _currentPt.y; }
    /// Where a screen point shows in the view, going by `currentPt` and the zoom.
    Point toView(Point screen) const;
    /// These two take effect at the next render.
    void setCurrentX(double x) { setTargetCoordinate(&Pt::x, x); }
    void setCurrentY(double y) { setTargetCoordinate(&Pt::y, y); }

    virtual void centerOnPt(Pt point, bool isIso = true);
    virtual void centerOnIso(const IsoDisplayObject& object);
    virtual void pan(double dx, double dy) { panBy(dx, dy); }
    void panBy(double dx, double dy) { panTo(currentX() + dx, currentY() + dy); }
    void panTo(double x, double y);

    double currentZoom() const { return _zoomContainer->scaleX(); }
    /// Only scales; `zoom` also keeps the pan offset within bounds.
    void setCurrentZoom(double factor) { _zoomContainer->setScale(factor); }
    virtual void zoom(double factor);

    /// Applies a pending pan and, when forced, renders every scene.
    void render(bool force = false);
    bool isInvalidated() const { return _positionInvalidated; }
    void invalidatePosition() { _positionInvalidated = true; }
    std::vector<Ref<IsoScene>> getInvalidatedScenes() const;
    /// Each makes a renderer that runs after every render of the view.
    const std::vector<RendererFactory>& viewRenderers() const { return _viewRenderers; }
    void setViewRenderers(std::vector<RendererFactory> factories);
    /// Keeps the fractions of centring coordinates.
    void setUsePreciseValues(bool precise) { _usePreciseValues = precise; }
    /// Renders after `setCurrentX`, `setCurrentY` and `setViewRenderers`.
    void setAutoUpdate(bool automatic) { _autoUpdate = automatic; }

    /// From the bottom up.
    const std::vector<Ref<IsoScene>>& scenes() const { return _scenes; }
    int numScenes() const { return static_cast<int>(_scenes.size()); }
    /// Throws when the view holds the scene already.
    void addScene(const Ref<IsoScene>& scene) { addSceneAt(scene, numScenes()); }
    void addSceneAt(const Ref<IsoScene>& scene, int index);
    bool containsScene(const Ref<IsoScene>& scene) const;
    Ref<IsoScene> getSceneByID(std::string_view id) const;
    /// The scene, or null when the view does not hold it.
    Ref<IsoScene> removeScene(Ref<IsoScene> scene);
    void removeAllScenes();

protected:
    void init() override;
    /// Makes `currentPt` the point that really is at the centre, wherever the camera has left it.
    void syncCurrentPt();

private:
    void setTargetCoordinate(double Pt::*axis, double value);
    double snapped(double value) const;
    void requestRender();
    void validatePosition();
    /// As much of a move of the content as the range of motion allows.
    Point limited(Point move) const;
    void drawBorder();

    Ref<Sprite> _zoomContainer;
    Ref<Sprite> _mainContainer;
    Ref<Sprite> _sceneContainer;
    Ref<Sprite> _backgroundContainer;
    Ref<Sprite> _foregroundContainer;
    Ref<Shape> _borderShape;
    std::vector<Ref<IsoScene>> _scenes;
    std::vector<RendererFactory> _viewRenderers;
    Weak<DisplayObject> _rangeOfMotionTarget;
    Point _size{400, 250};
    Pt _currentPt;
    Pt _targetPt;
    bool _positionInvalidated = false;
    bool _limitRangeOfMotion = true;
    bool _clipContent = true;
    bool _showBorder = true;
    bool _usePreciseValues = false;
    bool _autoUpdate = false;
};

} // namespace tavrenn
