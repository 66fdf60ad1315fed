#pragma once

#include "platform/core/Scope.h"
#include "platform/display/Geometry.h"
#include "platform/events/EventDispatcher.h"
#include "services/utils/IDisposable.h"

#include <optional>

namespace tavrenn {

struct GestureEvent;
struct MouseEvent;
struct TouchEvent;

/// Moves the view over the map: a pan that is thrown on at release, and zoom by pinch, gesture and
/// wheel. The view never leaves the world's picture. A press after a long rest reloads the home.
class CameraController : public EventDispatcher, public IDisposable {
public:
    /// A pan has been let go.
    static constexpr EventType<> ON_DRAGED{"ON_DRAGED"};

    /// The range of the wheel and of `viez`, from `lowestZoom`. Fingers go from `minsScale` to
    /// `MAX_PINCH_ZOOM`.
    static constexpr double MIN_ZOOM = 0.5;
    static constexpr double MAX_ZOOM = 1.2;
    static constexpr double MAX_PINCH_ZOOM = 1.5;
    /// Milliseconds between two presses after which the second reloads the home.
    static constexpr double IDLE_LIMIT = 240'000;

    explicit CameraController(SingleKey) {}
    static CameraController& instance() { return single<CameraController>(); }

    void start();
    void stop();
    void dispose() override;

    /// From a pan's first real step until its release.
    bool isDragging() const { return _isDragging; }
    bool isZooming() const { return _isZooming; }
    bool isBusy() const { return _isDragging || _isZooming; }
    /// Whether the view follows the pointer.
    bool draggingTown() const { return _draggingTown; }
    void setDraggingTown(bool follows) { _draggingTown = follows; }
    /// The point of the stage from which the pan's next step is measured.
    Point mouseDownEventPoint() const { return _mouseDownEventPoint; }
    void setMouseDownEventPoint(Point point) { _mouseDownEventPoint = point; }

    /// The zoom at which the world's picture just covers the screen.
    double minsScale() const { return _minsScale; }
    /// `MIN_ZOOM`, unless a stage that wide or high would then see past the ground's picture.
    double lowestZoom() const;
    /// The stage's zoom. Setting it leaves the factor that the player's next step starts from.
    double viez() const;
    void setViez(double zoom);

    /// Lets the view follow the pointer, which is down at that point of the stage.
    void startDrag(Point stagePoint);
    void cancelDrag();
    /// Moves the view by that much of the map.
    void doPanto(double dx, double dy);
    /// Throws the view on at the speed of the pan.
    void setpanXY();
    void setCameraCenterToGrid(int x, int y);

private:
    struct Finger {
        int id;
        Point at;
    };

    void init() override;
    void onMapPress(MouseEvent& event);
    void onPanMove(MouseEvent& event);
    void onPanRelease();
    void onTouchBegin(TouchEvent& event);
    void onTouchMove(TouchEvent& event);
    void onTouchEnd(TouchEvent& event);
    void onZoomGesture(GestureEvent& event);
    void onWheel(MouseEvent& event);
    void onAnyPress(MouseEvent& event);

    double withinPinchRange(double zoom) const;
    void setBaseZoom(double zoom);
    void zoomTo(double zoom);
    void clampView();

    bool _isDragging = false;
    bool _isZooming = false;
    bool _draggingTown = false;
    double _minsScale = 0;
    /// The factor that the player's zooming changes.
    double _baseZoom = 1;

    Point _mouseDownEventPoint;
    /// The view's two last sampled positions, and the time of the newer.
    Point _newerSample;
    Point _olderSample;
    double _sampleTime = 0;

    std::optional<Finger> _firstFinger;
    std::optional<Finger> _secondFinger;
    double _pinchDistance = 0;

    double _lastActivity = 0;
};

} // namespace tavrenn
