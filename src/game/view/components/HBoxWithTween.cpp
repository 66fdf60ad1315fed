/*
 * Keeps a list of non-text children, lays them out centred against an optional title, and moves
 * them up or down in a staggered sequence. `addChildAt` records each child's alpha and hides it,
 * `show` tweens it back to that alpha, and `hide` reverses the move. The tween that ends last
 * calls `settle`, which flips `_isShown` and so decides whether the next `show` or `hide` is
 * accepted.
 */
#include "game/view/components/HBoxWithTween.h"

#include "game/control/CameraController.h"
#include "game/util/CCColors.h"
#include "game/util/text/TextFieldFactory.h"
#include "platform/input/InputEvents.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace tavrenn {

void HBoxWithTween::addChildAt(const Ref<DisplayObject>& child, int index) {
    Sprite::addChildAt(child, index);
    if (as<TextField>(child)) {
        return;
    }
    _row.push_back({child, child->alpha()});
    child->setAlpha(0);
    _maxHeight = std::max(_maxHeight, child->height());
    _aniIndex = 0;
    layOut();
}

void HBoxWithTween::removeAll() {
    // The row is emptied before the first removal, so the loop runs over a detached list.
    for (const Item& item : std::exchange(_row, {})) {
        removeChild(item.object);
    }
}

void HBoxWithTween::setText(std::string_view text) {
    if (!_title) {
        _title = add(titleText("", 30, CCColors::WHITE));
        _title->setAlpha(0);
    }
    _title->setText(text);
    _title->setY(-_title->height());
    layOut();
}

void HBoxWithTween::layOut() {
    // Starting one spacing below zero cancels the one added after the last child. Widths 40 and 60
    // with spacing 10 give 110; under a title of 150 the children start at 20 and 70.
    double rowWidth = _row.empty() ? 0 : -_spacing;
    for (const Item& item : _row) {
        rowWidth += item.object->width() + _spacing;
    }
    const double boxWidth = std::max(rowWidth, _title ? _title->width() : 0);

    double cursor = (boxWidth - rowWidth) / 2;
    for (const Item& item : _row) {
        item.object->setPosition(cursor, _maxHeight);
        cursor += item.object->width() + _spacing;
    }
    if (_title) {
        _title->setX((boxWidth - _title->width()) / 2);
    }
}

void HBoxWithTween::show(Callback done) {
    if (_isShown) {
        return;
    }
    // Set before the old tweens are finished, so that a completion run by them already sees the
    // new direction.
    _isShowing = true;
    finishTweens();

    const int last = static_cast<int>(_row.size()) - 1;
    for (int i = _aniIndex; i <= last; ++i) {
        const Item& item = _row[i];
        auto rise = tween(item.object, _tweenTime);
        // From the lowered position at `_maxHeight`, each child rises by its own height, so all
        // bottoms end on one line.
        rise.y(_maxHeight - item.object->height()).alpha(item.alpha);
        rise.ease(Ease::QuintOut).delay(i * _deltaTime);
        if (i == last) {
            rise.onComplete(this, [this, done] { settle(true, done); });
        }
    }
    _aniIndex = std::max(last, 0);
    fadeTitle(true);
}

void HBoxWithTween::hide(Callback done) {
    if (!_isShown || !_isShowing) {
        return;
    }
    _isShowing = false;
    finishTweens();

    const int last = static_cast<int>(_row.size()) - 1;
    // The last child leaves first, so child 0 has the longest delay and its completion ends the
    // move.
    for (int i = last; i >= 0; --i) {
        auto sink = tween(_row[i].object, _tweenTime);
        sink.y(_maxHeight).alpha(0).ease(Ease::QuintOut).delay((last - i) * _deltaTime);
        if (i == 0) {
            sink.onComplete(this, [this, done] { settle(false, done); });
        }
    }
    _aniIndex = 0;
    fadeTitle(false);
    if (_row.empty()) {
        // Emptied while it was up: no tween is left to end the move.
        settle(false, done);
    }
}

void HBoxWithTween::settle(bool isShown, const Callback& done) {
    // The state changes before the callback, which may therefore start the opposite move itself.
    _isShown = isShown;
    if (done) {
        done();
    }
}

void HBoxWithTween::finishTweens() {
    // A completion may change the row.
    const auto objects = children();
    for (const auto& object : objects) {
        finishTweensOf(object);
    }
}

void HBoxWithTween::fadeTitle(bool shows) {
    if (!_title) {
        return;
    }
    // Matches the staggered row: four children at the default times take 0.1 + 3 * 0.05 = 0.25
    // seconds.
    const double seconds = _tweenTime + _deltaTime * (static_cast<double>(_row.size()) - 1);
    tween(_title, seconds).alpha(shows ? 1 : 0).ease(Ease::QuintOut);
    _title->setMouseEnabled(shows);
    _title->addEventListener(MouseEvent::MOUSE_DOWN, this, &HBoxWithTween::onTitlePressed);
}

void HBoxWithTween::onTitlePressed(const MouseEvent& event) {
    CameraController::instance().startDrag(event.stagePoint);
}

} // namespace tavrenn
