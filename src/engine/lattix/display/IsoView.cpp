/*
 * Shows a stack of scenes through a window that can be panned, zoomed and clipped. The zoom
 * container sits at the window's middle; inside it the main container moves, carrying the
 * background, the scenes and the foreground. A pan sets a target point and marks the position, and
 * render() then moves the main container as far as the range of motion allows. Scenes are kept in
 * two parallel lists, the view's own and the scene container's children, which have to change
 * together.
 */
#include "engine/lattix/display/IsoView.h"

#include "engine/lattix/geom/IsoMath.h"
#include "platform/value/Convert.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tavrenn {

namespace {

/// How much of the world above the map's top corner a zoom may leave in view, in unscaled pixels.
constexpr double TOP_MARGIN = 86;

/// A move along one axis, cut to the room that there is before and after.
double limitedMove(double move, double roomBefore, double roomAfter) {
    // The absolute values keep the lower bound from passing the upper one, as std::clamp requires.
    // A move of 50 with rooms of -20 and 300 is held between -300 and 20 and becomes 20.
    return std::clamp(move, -std::abs(roomAfter), std::abs(roomBefore));
}

} // namespace

void IsoView::init() {
    _zoomContainer = addNew<Sprite>();
    _mainContainer = _zoomContainer->addNew<Sprite>();
    _sceneContainer = _mainContainer->addNew<Sprite>();
    // Added after the zoom container, so the border lies above the content. setSize() comes last
    // because it uses both.
    _borderShape = addNew<Shape>();
    setSize(_size.x, _size.y);
}

void IsoView::setSize(double width, double height) {
    _size = {roundHalfUp(width), roundHalfUp(height)};
    setClipRect(_clipContent ? std::optional(romBoundsRect()) : std::nullopt);
    // With the zoom container at the middle, the main container's zero position shows the world's
    // zero point there: at (400, 300) in a view of 800 by 600.
    _zoomContainer->setPosition(_size * 0.5);
    drawBorder();
}

void IsoView::setClipContent(bool clip) {
    if (std::exchange(_clipContent, clip) != clip) {
        // A change of clipping also gives up the present pan and zoom. The new clip rectangle is
        // put in place by the setSize() call within reset().
        reset();
    }
}

void IsoView::setShowBorder(bool shown) {
    _showBorder = shown;
    drawBorder();
}

void IsoView::drawBorder() {
    Graphics& border = _borderShape->graphics().clear();
    if (_showBorder) {
        border.lineStyle(2, 0xFF0000).drawRect(0, 0, width(), height());
    }
}

void IsoView::reset() {
    setCurrentZoom(1);
    setSize(width(), height());
    _mainContainer->setPosition(0, 0);
    _currentPt = {};
}

const Ref<Sprite>& IsoView::backgroundContainer() {
    if (!_backgroundContainer) {
        _backgroundContainer = make<Sprite>();
        // Index 0 puts it behind the scenes, however late it is first asked for.
        _mainContainer->addChildAt(_backgroundContainer, 0);
    }
    return _backgroundContainer;
}

const Ref<Sprite>& IsoView::foregroundContainer() {
    if (!_foregroundContainer) {
        _foregroundContainer = _mainContainer->addNew<Sprite>();
    }
    return _foregroundContainer;
}

void IsoView::setRangeOfMotionTarget(const Ref<DisplayObject>& target) {
    _rangeOfMotionTarget = target;
    _limitRangeOfMotion = target != nullptr;
}

Pt IsoView::localToIso(Point local) const {
    // Going through global coordinates takes in the present pan and zoom without computing them
    // here; isoToLocal() goes the same way back.
    const Point screen = _mainContainer->globalToLocal(localToGlobal(local));
    return IsoMath::screenToIso({screen.x, screen.y, 0});
}

Point IsoView::isoToLocal(Pt iso) const {
    const Pt screen = IsoMath::isoToScreen(iso);
    return globalToLocal(_mainContainer->localToGlobal({screen.x, screen.y}));
}

Point IsoView::toView(Point screen) const {
    // The current point lands at the middle and distances from it grow with the zoom. In a view of
    // 800 by 600, with the current point at (100, 50) and a zoom of 2, the point (110, 50) lands
    // at (420, 300).
    return size() * 0.5 + (screen - Point{currentX(), currentY()}) * currentZoom();
}

double IsoView::snapped(double value) const {
    return _usePreciseValues ? value : roundHalfUp(value);
}

void IsoView::setTargetCoordinate(double Pt::*axis, double value) {
    if (value != _currentPt.*axis) {
        // Only the one coordinate changes; the others keep their targets.
        _targetPt.*axis = snapped(value);
        requestRender();
    }
}

void IsoView::requestRender() {
    invalidatePosition();
    if (_autoUpdate) {
        render();
    }
}

void IsoView::syncCurrentPt() {
    // The container moves against the view: at x = -100 it shows the world's x = 100 in the
    // middle.
    _currentPt = {-_mainContainer->x(), -_mainContainer->y(), 0};
}

void IsoView::centerOnPt(Pt point, bool isIso) {
    const Pt screen = isIso ? IsoMath::isoToScreen(point) : point;
    // Unlike setTargetCoordinate(), this renders at once, whether or not updates are automatic.
    _targetPt = {snapped(screen.x), snapped(screen.y), snapped(screen.z)};
    invalidatePosition();
    render();
}

void IsoView::centerOnIso(const IsoDisplayObject& object) {
    centerOnPt(object.isoBounds().centerPt());
}

void IsoView::panTo(double x, double y) {
    // The target is taken as given, without the rounding that centerOnPt() applies.
    _targetPt = {x, y, 0};
    invalidatePosition();
    render();
}

void IsoView::zoom(double factor) {
    setCurrentZoom(factor);
    const Rect window = romBoundsRect();
    // With a window of 800 by 600, content 1000 wide and a factor of 2, the least x is 400 - 1000
    // = -600 and the greatest y is 172 - 300 = -128. A position of (-700, -50) thus becomes (-600,
    // -128).
    const double leastX = window.width / 2 - _mainContainer->width() * factor / 2;
    const double mostY = TOP_MARGIN * factor - window.height / 2;
    _mainContainer->setPosition(std::max(_mainContainer->x(), leastX),
                                std::min(_mainContainer->y(), mostY));
    _currentPt = {};
}

void IsoView::render(bool force) {
    dispatchEvent(IsoEvent(IsoEvent::RENDER));
    // The mark is cleared first, so a listener to the move event can ask for a further move
    // without losing it.
    if (std::exchange(_positionInvalidated, false)) {
        validatePosition();
    }
    if (force) {
        // Scenes are rendered only when forced. This loop and the next walk copies, so that code
        // called from them may change the lists.
        for (const Ref<IsoScene>& scene : std::vector(_scenes)) {
            scene->render();
        }
    }
    if (!_scenes.empty()) {
        for (const RendererFactory& factory : std::vector(_viewRenderers)) {
            factory()->renderView(*this);
        }
    }
    dispatchEvent(IsoEvent(IsoEvent::RENDER_COMPLETE));
}

void IsoView::validatePosition() {
    const Point wanted{_currentPt.x - _targetPt.x, _currentPt.y - _targetPt.y};
    const Point move = limited(wanted);
    // What the limit refused is taken off the target, so that the point and the container still
    // agree. From 0 to a target of 50 the wanted move is -50; if only -20 is allowed, the target
    // becomes 50 - 30 = 20.
    _targetPt.x += wanted.x - move.x;
    _targetPt.y += wanted.y - move.y;
    _mainContainer->setPosition(_mainContainer->position() + move);

    IsoEvent event(IsoEvent::MOVE);
    event.propName = "currentPt";
    // The exchange hands the old point to the event and makes the target current, so it must come
    // before the new value is read.
    event.oldValue = std::exchange(_currentPt, _targetPt);
    event.newValue = _currentPt;
    dispatchEvent(event);
}

Point IsoView::limited(Point move) const {
    const DisplayObject* target = rangeOfMotionTarget();
    if (!_limitRangeOfMotion || target == nullptr) {
        return move;
    }
    const Rect content = target->getBounds(this);
    const Rect window = romBoundsRect();
    if (window.united(content) == window) {
        // All of it is in view already: there is nowhere to go.
        return {};
    }
    // A move to the right or down uses the content hidden at the left or top; one to the left or
    // up uses what is hidden at the right or bottom.
    return {limitedMove(move.x, content.left(), content.right() - window.right()),
            limitedMove(move.y, content.top(), content.bottom() - window.bottom())};
}

std::vector<Ref<IsoScene>> IsoView::getInvalidatedScenes() const {
    std::vector<Ref<IsoScene>> found = _scenes;
    std::erase_if(found, [](const Ref<IsoScene>& scene) { return !scene->isInvalidated(); });
    return found;
}

void IsoView::setViewRenderers(std::vector<RendererFactory> factories) {
    _viewRenderers = std::move(factories);
    // render() calls each factory without a check, so empty ones are dropped here.
    std::erase(_viewRenderers, nullptr);
    requestRender();
}

void IsoView::addSceneAt(const Ref<IsoScene>& scene, int index) {
    if (containsScene(scene)) {
        throw std::invalid_argument("IsoView instance already contains parameter scene");
    }
    // The same index serves both lists, so it must lie between 0 and the number of scenes.
    _sceneContainer->addChildAt(scene->container(), index);
    _scenes.insert(_scenes.begin() + index, scene);
}

bool IsoView::containsScene(const Ref<IsoScene>& scene) const {
    return std::ranges::find(_scenes, scene) != _scenes.end();
}

Ref<IsoScene> IsoView::getSceneByID(std::string_view id) const {
    const auto place = std::ranges::find(_scenes, id, &IsoScene::id);
    return place == _scenes.end() ? nullptr : *place;
}

Ref<IsoScene> IsoView::removeScene(Ref<IsoScene> scene) {
    // The scene is passed by value, so it outlives its erasure even when the caller handed in an
    // element of this very list.
    if (std::erase(_scenes, scene) == 0) {
        return nullptr;
    }
    _sceneContainer->removeChild(scene->container());
    return scene;
}

void IsoView::removeAllScenes() {
    // Both lists are emptied together, or containsScene() would still find scenes that are no
    // longer shown.
    _scenes.clear();
    _sceneContainer->removeChildren();
}

} // namespace tavrenn
