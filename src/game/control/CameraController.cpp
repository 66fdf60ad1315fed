/*
 * Turns presses, touches, gestures and wheel turns into moves and zooms of the iso stage's main
 * container. A press on the map starts a drag, each pointer move shifts the view, and the release
 * throws it on, measured from sampled positions. The player's zooming changes a base factor, while
 * `setViez` sets the stage's zoom alone; both go through `zoomTo`. Pans, throws and zooms finish
 * with `clampView`, which holds the view within the world. `start` and `stop` frame the camera's
 * work on one map.
 */
#include "game/control/CameraController.h"

#include "engine/iso/map/GameWorldBackGround.h"
#include "game/Game.h"
#include "game/GameLayers.h"
#include "game/GameShell.h"
#include "game/control/GameController.h"
#include "game/control/PlacingBuildingController.h"
#include "game/control/ProducePetsManager.h"
#include "game/model/GameObjectManager.h"
#include "game/model/PlayerBarrackBuilding.h"
#include "game/shell/InfoPanel.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/loaders/AreaLoadingScreen.h"
#include "game/view/popup/PopupManager.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace tavrenn {
namespace {

constexpr Rect WORLD = GameWorldBackGround::AREA;
/// One copy of the ground's picture. Its neighbours repeat the path and the pond.
constexpr Rect GROUND = GameWorldBackGround::PICTURE_AREA;
/// How much of the world's edges stays off the screen.
constexpr double TOP_MARGIN = 64;
constexpr double RIGHT_MARGIN = 4;

/// The pan hears a press before the map's own input does, and moves before everybody.
constexpr ListenerOptions BEFORE_MAP_INPUT{.priority = 122222};
constexpr ListenerOptions FIRST{.priority = std::numeric_limits<int>::max()};
constexpr ListenerOptions FIRST_OF_ALL{.priority = FIRST.priority, .capture = true};

/// Pixels. A longer step of the pointer makes a drag, and a change of this much a pinch.
constexpr double DRAG_THRESHOLD = 5;
constexpr double PINCH_THRESHOLD = 10;
constexpr double WHEEL_STEP = 0.1;

constexpr double SAMPLE_INTERVAL = 50;
constexpr double THROW_SHARE = 0.5;
constexpr ThrowOptions THROW{.resistance = 500, .minSeconds = 0.3, .maxSeconds = 0.5};

/// What is moved to move the view.
Sprite& view() {
    return *Game::isoStage().mainContainer();
}

/// Unlike `std::clamp` it takes an empty range, and gives its middle.
double holdTo(double value, double lower, double upper) {
    // With lower 10 and upper 4 the range is empty and the result is 7; with 0 and 10 a value of
    // 12 gives 10.
    return lower > upper ? (lower + upper) / 2 : std::min(std::max(value, lower), upper);
}

void reloadAfterIdling() {
    if (const Ref<Player> player = GameObjectManager::getInstance().activePlayer()) {
        for (const auto& barrack : player->barrackBuildings()) {
            ProducePetsManager::instance().sendCommand(barrack->dataid());
        }
    }
    PopupManager::instance().removeCurrentPopup();
    if (GameShell* shell = GameShell::instance()) {
        shell->showLoadingScreen();
    }
    // The cover goes by its own clock, and may be gone before the reply has come.
    Game::showMask();
    GameController::getInstance().goHome(false);
}

} // namespace

void CameraController::init() {
    // The larger ratio wins, because both sides have to be covered: 0.4 for the width and 0.6 for
    // the height give 0.6.
    _minsScale = std::max(GameLayers::stageWidth() / (WORLD.width - TOP_MARGIN),
                          GameLayers::stageHeight() / (WORLD.height - TOP_MARGIN));
    Stage& stage = Stage::instance();
    stage.setTouchMode(Stage::TouchMode::Points);
    stage.addEventListener(TouchEvent::TOUCH_BEGIN, this, &CameraController::onTouchBegin);
    stage.addEventListener(TouchEvent::TOUCH_MOVE, this, &CameraController::onTouchMove);
    stage.addEventListener(TouchEvent::TOUCH_END, this, &CameraController::onTouchEnd);
}

void CameraController::start() {
    _lastActivity = deviceTime();
    Stage& stage = Stage::instance();
    stage.addEventListener(GestureEvent::GESTURE_ZOOM, this, &CameraController::onZoomGesture,
                           FIRST_OF_ALL);
    stage.addEventListener(MouseEvent::MOUSE_DOWN, this, &CameraController::onAnyPress,
                           FIRST_OF_ALL);
    // Like a press, a turn of the wheel over a window or its dimming is not one over the map.
    GameIsoStage& map = Game::isoStage();
    map.addEventListener(MouseEvent::MOUSE_WHEEL, this, &CameraController::onWheel);
    map.addEventListener(MouseEvent::MOUSE_DOWN, this, &CameraController::onMapPress,
                         BEFORE_MAP_INPUT);
}

// Ends the pan and a throw that is still running, then drops the map's listeners. `cancelDrag` is
// needed besides, because the pan's listeners sit on the stage, where the removal from the map
// does not reach them.
void CameraController::stop() {
    cancelDrag();
    killTweensOf(&view());
    Game::isoStage().removeEventListeners(this);
}

void CameraController::dispose() {
    stop();
    // The opening zoom tweens `viez` of this object, not the view, so `stop` alone would leave it
    // running over a map that is being cleared.
    killTweensOf(this);
}

double CameraController::viez() const {
    return Game::isoStage().currentZoom();
}

double CameraController::lowestZoom() const {
    // Past the world's right edge and below its bottom the view is held to the middle, which lies
    // `RIGHT_MARGIN` off the picture's; below the top, only down to `TOP_MARGIN` from it.
    const double widest = GROUND.width - 2 * RIGHT_MARGIN;
    const double highest = WORLD.height - TOP_MARGIN;
    // The cap at `MAX_ZOOM` matters on a very large stage: `setViez` hands the result to
    // `std::clamp`, whose lower bound must not exceed the upper one.
    return std::min(std::max({MIN_ZOOM, GameLayers::stageWidth() / widest,
                              GameLayers::stageHeight() / highest}),
                    MAX_ZOOM);
}

void CameraController::setViez(double zoom) {
    zoomTo(std::clamp(zoom, lowestZoom(), MAX_ZOOM));
}

void CameraController::onMapPress(MouseEvent& event) {
    if (!_isZooming) {
        startDrag(event.stagePoint);
    }
}

void CameraController::startDrag(Point stagePoint) {
    _draggingTown = true;
    _mouseDownEventPoint = stagePoint;
    killTweensOf(&view());
    // Both samples start at the present position, so a press that is released without a move finds
    // no distance in `setpanXY` and throws nothing.
    _newerSample = _olderSample = view().position();
    _sampleTime = getTimer();

    Stage& stage = Stage::instance();
    stage.addEventListener(MouseEvent::MOUSE_MOVE, this, &CameraController::onPanMove, FIRST);
    stage.addEventListener(MouseEvent::MOUSE_UP, this, &CameraController::onPanRelease, FIRST);
    stage.addEventListener(Stage::MOUSE_LEAVE, this, &CameraController::onPanRelease);
}

void CameraController::cancelDrag() {
    _isDragging = _draggingTown = false;
    Stage& stage = Stage::instance();
    stage.removeEventListeners(MouseEvent::MOUSE_MOVE, this);
    stage.removeEventListeners(MouseEvent::MOUSE_UP, this);
    stage.removeEventListeners(Stage::MOUSE_LEAVE, this);
}

void CameraController::onPanMove(MouseEvent& event) {
    if (_isZooming || Game::areaLoadingScreen().visible() ||
        PlacingBuildingController::instance().isMoving()) {
        cancelDrag();
        return;
    }
    // The exchange stores the new point for the next step and yields the old one, so a pointer
    // that goes from 100 to 110 gives -10. At zoom 0.5 that is -20 units of the map, which
    // `doPanto` subtracts, moving the view by +20.
    const Point step = std::exchange(_mouseDownEventPoint, event.stagePoint) - event.stagePoint;
    // The threshold is for one step and one axis: a step of (4, 4) moves the view but does not
    // count as a drag, one of (6, 0) does. Once set, the flag stays until `cancelDrag`.
    if (std::max(std::abs(step.x), std::abs(step.y)) > DRAG_THRESHOLD) {
        _isDragging = true;
    }
    if (_draggingTown) {
        doPanto(step.x / viez(), step.y / viez());
    }

    if (getTimer() - _sampleTime > SAMPLE_INTERVAL) {
        _olderSample = std::exchange(_newerSample, view().position());
        _sampleTime = getTimer();
    }
}

void CameraController::onPanRelease() {
    // The flags are cleared before the event, so its listeners find `isDragging` false; the
    // samples survive `cancelDrag` and serve the throw.
    cancelDrag();
    dispatchEvent(ON_DRAGED);
    setpanXY();
}

void CameraController::doPanto(double dx, double dy) {
    view().setPosition(view().position() - Point{dx, dy});
    clampView();
}

void CameraController::setpanXY() {
    const double seconds = (getTimer() - _sampleTime) / 1000;
    const Point moved = view().position() - _olderSample;
    if (seconds <= 0 || moved == Point()) {
        return;
    }
    // A move of 20 units with 0.1 seconds since the last sample gives 20 * (0.5 / 0.1) = 100 units
    // a second.
    const Point speed = moved * (THROW_SHARE / seconds);
    // The tween writes the position itself, so each update is clamped again, or a throw could
    // carry the view past the world's edge.
    throwTween(&view(), THROW)
        .x(Throw{speed.x})
        .y(Throw{speed.y})
        .onUpdate(this, &CameraController::clampView);
}

void CameraController::setCameraCenterToGrid(int x, int y) {
    const Pt cell = GridPoint{x, y}.pt();
    view().setPosition(cell.x - view().width() / 2, cell.y - view().height() / 2);
}

void CameraController::onTouchBegin(TouchEvent& event) {
    // The first free slot is taken, so a finger that lands after the first was lifted becomes the
    // first again, and a third finger finds its slot filled and is not tracked.
    std::optional<Finger>& slot = _firstFinger ? _secondFinger : _firstFinger;
    if (!slot) {
        slot = Finger{event.touchPointId, event.stagePoint};
    }
    if (_firstFinger && _secondFinger) {
        _pinchDistance = Point::distance(_firstFinger->at, _secondFinger->at);
    }
}

void CameraController::onTouchMove(TouchEvent& event) {
    for (std::optional<Finger>* finger : {&_firstFinger, &_secondFinger}) {
        if (*finger && (*finger)->id == event.touchPointId) {
            (*finger)->at = event.stagePoint;
        }
    }
    if (!_firstFinger || !_secondFinger || _secondFinger->id != event.touchPointId) {
        return;
    }
    const double distance = Point::distance(_firstFinger->at, _secondFinger->at);
    // The old distance stays until the change reaches 10 pixels, so slow moves add up: from 200,
    // distances of 204 and 208 are passed over, and 212 multiplies the base by 212 / 200 = 1.06.
    if (std::abs(distance - _pinchDistance) < PINCH_THRESHOLD) {
        return;
    }
    const double factor =
        withinPinchRange(_baseZoom * distance / std::exchange(_pinchDistance, distance));
    if (GameShell* shell = GameShell::instance()) {
        shell->infoPanel().appendText("\n zoom--" + toText(factor));
    }
    if (factor != _baseZoom) {
        _isZooming = true;
        setBaseZoom(factor);
    }
}

void CameraController::onTouchEnd(TouchEvent& event) {
    for (std::optional<Finger>* finger : {&_firstFinger, &_secondFinger}) {
        if (*finger && (*finger)->id == event.touchPointId) {
            finger->reset();
            _isZooming = false;
        }
    }
}

void CameraController::onZoomGesture(GestureEvent& event) {
    _isZooming = !event.isEnd;
    setBaseZoom(withinPinchRange(_baseZoom * event.scale));
}

void CameraController::onWheel(MouseEvent& event) {
    if (event.delta > 0) {
        setBaseZoom(std::min(_baseZoom + WHEEL_STEP, MAX_ZOOM));
    } else if (event.delta < 0) {
        setBaseZoom(std::max(_baseZoom - WHEEL_STEP, lowestZoom()));
    }
}

void CameraController::onAnyPress(MouseEvent& event) {
    // Each press renews the time, also the one that triggers the reload, so the next press is not
    // taken for the end of the same rest.
    if (const double now = deviceTime(); now - std::exchange(_lastActivity, now) > IDLE_LIMIT) {
        // Whatever this press did to the old base, the reload would take back.
        event.stopImmediatePropagation();
        reloadAfterIdling();
    }
}

double CameraController::withinPinchRange(double zoom) const {
    // On a very large stage `_minsScale` can exceed 1.5, where `std::clamp` would be undefined;
    // `holdTo` gives the middle, so 1.7 and 1.5 make 1.6.
    return holdTo(zoom, _minsScale, MAX_PINCH_ZOOM);
}

void CameraController::setBaseZoom(double zoom) {
    _baseZoom = zoom;
    zoomTo(zoom);
}

void CameraController::zoomTo(double zoom) {
    Game::isoStage().zoom(zoom);
    // Zooming out shows more of the map around the same centre, so a view that lay at an edge has
    // to be pulled back in.
    clampView();
}

void CameraController::clampView() {
    const Rect screen = Game::isoStage().romBoundsRect();
    // Positions are in units of the map, with the view's zero at the middle of the screen: a
    // screen 1000 wide at zoom 0.5 shows 2000 units, 1000 on each side.
    const Point half = Point{screen.width, screen.height} * (0.5 / viez());
    view().setPosition(
        holdTo(view().x(), half.x - WORLD.right() + RIGHT_MARGIN, -half.x - WORLD.left()),
        holdTo(view().y(), half.y - WORLD.bottom(), -half.y - WORLD.top() - TOP_MARGIN));
}

} // namespace tavrenn
