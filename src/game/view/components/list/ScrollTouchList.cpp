/*
 * Makes one cell per datum and moves them all together under the finger. New data only schedules
 * `layOut`, which replaces the cells on the next frame. A press makes the list listen to the
 * stage; moves then shift the content, and the release removes those listeners and throws it.
 * Cells report their own presses through `doTouchDown` and `doTouchUp`, where the distance
 * travelled decides whether the cell is selected. `_pressOffset` has a value only while a gesture
 * runs.
 */
#include "game/view/components/list/ScrollTouchList.h"

#include "platform/display/Stage.h"
#include "platform/time/Clock.h"
#include "platform/time/Loop.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace tavrenn {
namespace {

/// Before the first cell, on the scroll axis.
constexpr double MARGIN = 5;
/// The speed of a throw is measured over at least this many milliseconds.
constexpr double SAMPLE_TIME = 50;
/// Ahead of every display object, some of which keep their events to themselves.
constexpr ListenerOptions CAPTURE{.capture = true};

} // namespace

void ScrollTouchList::init() {
    const Rect area{0, 0, _options.width, _options.height};
    // So that a press between the cells reaches the list too.
    graphics().beginFill(0, 0).drawRect(area).endFill();
    setClipRect(area);
    _content = addNew<Sprite>();
}

void ScrollTouchList::dispose() {
    // Walks a copy, so that a cell whose disposal changes `_panelItems` does not upset the loop.
    for (const auto& cell : std::vector(_panelItems)) {
        cell->dispose();
    }
}

void ScrollTouchList::setSource(Source source) {
    _source = std::move(source);
    setNeedToLayout(true);
}

void ScrollTouchList::setNeedToLayout(bool pending) {
    _needToLayout = pending;
    if (pending) {
        addFrameListener(this, &ScrollTouchList::layOut);
    } else {
        removeFrameListener(this, &ScrollTouchList::layOut);
    }
}

void ScrollTouchList::layOut() {
    // Cleared before any cell is made, so that a layout requested while cells are being filled
    // stays pending for the next frame.
    setNeedToLayout(false);
    _content->removeChildren();
    // Has to come before the clearing, as it finds the old cells in `_panelItems`.
    dispose();
    _panelItems.clear();

    // A copy, as a cell may give the list new data while it is drawn.
    const Source source = _source;
    if (!source.makeCell) {
        return;
    }
    if (source.count > 0) {
        addEventListener(MouseEvent::MOUSE_DOWN, this, &ScrollTouchList::onMouseDown);
    }
    for (int slot = 0; slot < source.count; ++slot) {
        addCell(source, slot);
    }
    alignContent();
    dispatchEvent(LAYOUTED_EVENT);
}

void ScrollTouchList::addCell(const Source& source, int slot) {
    // At least 1, as the slot is divided by it. A lane runs along the scroll axis and the rank
    // counts along it: with 2 lanes, slot 5 is in lane 1 at rank 2.
    const int lanes = std::max(_options.columnNum, 1);
    const int lane = slot % lanes;
    const int rank = slot / lanes;

    const auto cell = source.makeCell();
    // Measured before the cell is filled, and from this cell alone. Cells need their final size
    // when they are made, and equal sizes to line up.
    const Point pitch{cell->width() + _options.gap, cell->height() + _gapy};
    if (_options.horizontal) {
        cell->setPosition(MARGIN + rank * pitch.x, lane * pitch.y);
    } else {
        cell->setPosition(lane * pitch.x, MARGIN + rank * pitch.y);
    }
    // Of 5 items aligned right, slot 0 shows item 4 and slot 4 shows item 0.
    const int index = _options.align == Align::Right ? source.count - 1 - slot : slot;
    source.fill(*cell, source.data, index);
    _panelItems.push_back(_content->add(cell));
}

void ScrollTouchList::alignContent() {
    // Centres the content across the scroll axis only. Along it the content starts at 0 or, when
    // aligned right, ends at the right edge: content reaching to 1000 in a list 800 wide is put at
    // -200.
    const Point centred =
        Point{_options.width, _options.height} * 0.5 - _content->localBounds().centre();
    if (!_options.horizontal) {
        _content->setPosition(roundHalfUp(centred.x), 0);
    } else if (_options.align == Align::Right) {
        _content->setPosition(_options.width - getContentWidth(), roundHalfUp(centred.y));
    } else {
        _content->setPosition(0, roundHalfUp(centred.y));
    }
}

double ScrollTouchList::getContentWidth() const {
    // The right edge rather than the width, so that the margin before the first cell counts too.
    return _content->localBounds().right();
}

double ScrollTouchList::getContentHeight() const {
    return _content->localBounds().bottom();
}

double ScrollTouchList::scrollPosition() const {
    return along(_content->position());
}

void ScrollTouchList::setContainerPositionX(double x) {
    _content->setX(x);
}

void ScrollTouchList::stopTween() {
    killTweensOf(_content);
}

void ScrollTouchList::doTouchDown(TouchListPanelItem& cell) {
    _pressedCell = weakOf(&cell);
    // Taken on the stage, as the cell itself moves along with the content.
    _pressCoordinate = along(Stage::instance().pointer());
}

void ScrollTouchList::doTouchUp() {
    const double travel = along(Stage::instance().pointer()) - _pressCoordinate;
    // Forgetting the cell here lets one press select it once at most.
    const auto cell = std::exchange(_pressedCell, {}).lock();
    // A cell that a new layout has replaced under the finger is no longer there to be chosen.
    if (cell && cell->stage() && std::abs(travel) < TAP_TOLERANCE) {
        cell->selectItem();
    }
}

bool ScrollTouchList::isPulling(const TouchListPanelItem& cell) const {
    const Rect bounds = cell.getBounds(this);
    const Point centre = bounds.centre();
    const Point pointer = mousePosition();
    // Takes the cell's centre along the scroll axis, so only the position across it is tested. In
    // a horizontal list, a pointer that left sideways is pulling, and one that left over the top
    // or bottom is not.
    const Point acrossOnly =
        _options.horizontal ? Point{centre.x, pointer.y} : Point{pointer.x, centre.y};
    return _options.draggable && bounds.contains(acrossOnly);
}

void ScrollTouchList::onMouseDown() {
    Stage& stage = Stage::instance();
    // Over empty space the stage is the target itself, and has no capture phase.
    for (const ListenerOptions options : {CAPTURE, ListenerOptions{}}) {
        stage.addEventListener(MouseEvent::MOUSE_MOVE, this, &ScrollTouchList::onMouseMove,
                               options);
        stage.addEventListener(MouseEvent::MOUSE_UP, this, &ScrollTouchList::onMouseUp, options);
    }
    stopTween();
    // Both samples start at the press, so that no movement from before it enters the speed.
    _older = _newer = {scrollPosition(), getTimer()};
    // Keeping this distance constant lets the content follow without jumping to the finger.
    _pressOffset = along(mousePosition()) - scrollPosition();
}

void ScrollTouchList::onMouseMove() {
    if (!_options.draggable || !_pressOffset) {
        return;
    }
    const double position = along(mousePosition()) - *_pressOffset;
    if (_options.horizontal) {
        _content->setX(position);
    } else {
        _content->setY(position);
    }
    // The older sample trails the newer one, so the speed reflects the end of the drag. After a
    // press at 0 ms and moves at 60 and 120, the older sample is the one from 60, and a release at
    // 130 measures 70 ms.
    if (getTimer() - _older.time > SAMPLE_TIME) {
        _older = std::exchange(_newer, {position, getTimer()});
    }
}

void ScrollTouchList::onMouseUp() {
    Stage::instance().removeEventListeners(this);
    // The release can arrive twice, from the stage and from `selectItem`. Only the call that still
    // finds an offset throws.
    if (std::exchange(_pressOffset, std::nullopt) && _options.draggable) {
        throwContent();
    }
}

void ScrollTouchList::throwContent() {
    const double position = scrollPosition();
    const double seconds = (getTimer() - _older.time) / 1000;
    // Negative when the content is longer than the list. Content of 1000 in a list of 800 gives
    // -200 and may rest from -200 to 0; content of 600 gives 200, and both limits become 0.
    const double spare =
        along({_options.width - getContentWidth(), _options.height - getContentHeight()});

    // Moving from -100 to -140 in 80 ms gives -500 a second. A release within the same millisecond
    // as the sample counts as no speed, which avoids dividing by zero.
    Throw goal{.speed = seconds > 0 ? (position - _older.position) / seconds : 0,
               .min = std::min(spare, 0.0),
               .max = 0};
    // Right-aligned content that fits has a single resting place, against the right edge.
    if (_options.horizontal && _options.align == Align::Right && spare >= 0) {
        goal.min = goal.max = spare;
    }
    // Holding resting content in place would only undo a layout that the tap has asked for.
    if (goal.speed == 0 && position >= goal.min && position <= goal.max) {
        return;
    }
    if (_options.horizontal) {
        throwTween(_content).x(goal);
    } else {
        throwTween(_content).y(goal);
    }
}

} // namespace tavrenn
