/*
 * Keeps a stack of cursor images and shows the top one at the pointer. Changes to the stack and to
 * the two switches, `_enabled` and `_disabledCursor`, take effect in `updateCurrentCursor`, which
 * compares the wanted entry with `_current` and swaps the images on the display. Pointer events
 * from the HUD and the stage flip `_disabledCursor`, while events sent to the controller flip
 * `_enabled`.
 */
#include "game/control/cursor/CursorController.h"

#include "game/GameLayers.h"
#include "game/view/popup/PopupManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/value/Convert.h"

#include <algorithm>

namespace tavrenn {

void CursorController::init() {
    addEventListener(SHOW_CURSOR, this, &CursorController::onEnableCursor);
    addEventListener(HIDE_CURSOR, this, &CursorController::onEnableCursor);

    Sprite& hud = GameLayers::instance().hudContainer();
    // The names refer to the system's pointer: entering the HUD brings it back, and leaving the
    // HUD returns to the stack.
    hud.addEventListener(MouseEvent::ROLL_OVER, this, &CursorController::showCursor);
    hud.addEventListener(MouseEvent::ROLL_OUT, this, &CursorController::hideCursor);
    Stage::instance().addEventListener(Stage::MOUSE_LEAVE, this, &CursorController::showCursor);
}

int CursorController::setCursor(const Ref<DisplayObject>& image, bool keepSystemCursor) {
    if (!image) {
        return 0;
    }
    const auto known = std::ranges::find(_stack, image, &Entry::displayObj);
    if (known != _stack.end()) {
        // Moves a known image to the top and keeps the order of the rest: choosing A in A, B, C
        // gives B, C, A. Its id and its old `keepSystemCursor` stay, and the new argument is
        // ignored.
        std::rotate(known, known + 1, _stack.end());
    } else {
        _stack.push_back({image, _nextId++, keepSystemCursor});
    }
    // Also clears `_disabledCursor`, so a newly set cursor does not wait for the pointer to leave
    // the HUD.
    hideCursor();
    return _stack.back().id;
}

int CursorController::setCursorPicture(const Ref<BitmapData>& picture, bool keepSystemCursor) {
    return picture ? setCursor(make<Bitmap>(picture), keepSystemCursor) : 0;
}

void CursorController::setCursorByID(int id) {
    const auto entry = std::ranges::find(_stack, id, &Entry::id);
    if (entry != _stack.end()) {
        // The reference is copied, because `setCursor` reorders the stack that holds the original
        // while it still uses its argument.
        setCursor(Ref<DisplayObject>(entry->displayObj));
    }
}

void CursorController::removeCursor(int id) {
    std::erase_if(_stack, [id](const Entry& entry) { return entry.id == id; });
    // If the removed entry was on top, the one below takes over. Otherwise the ids match and the
    // display is left alone.
    updateCurrentCursor();
}

void CursorController::removeAllCursors() {
    _stack.clear();
    updateCurrentCursor();
}

bool CursorController::hasCursor(int id) const {
    return std::ranges::find(_stack, id, &Entry::id) != _stack.end();
}

int CursorController::getCursorWidth() const {
    return _current ? toInt(_current->displayObj->width()) : 0;
}

int CursorController::getCursorHeight() const {
    return _current ? toInt(_current->displayObj->height()) : 0;
}

void CursorController::updateCurrentCursor(bool force) {
    if (!_enabled) {
        return;
    }
    std::optional<Entry> next;
    if (!_stack.empty() && !_disabledCursor && !PopupManager::instance().isActive()) {
        next = _stack.back();
    }
    // Done before the early return below, since an open window or the pointer's state can call for
    // it without a forced swap.
    Stage::instance().setCursorHidden(next && !next->keepSystemCursor);
    followPointer(next.has_value());

    // Real ids start at 1, so 0 can stand for no entry. Force is needed when the entry is the same
    // but its image was taken off the display, as `setEnabled` does.
    const auto idOf = [](const std::optional<Entry>& entry) { return entry ? entry->id : 0; };
    if (!force && idOf(next) == idOf(_current)) {
        return;
    }
    if (_current) {
        _current->displayObj->removeFromParent();
    }
    _current = std::move(next);
    if (_current) {
        // Or it would always be what the pointer hits.
        GameLayers::instance().cursorContainer().add(_current->displayObj)->setMouseEnabled(false);
        moveToPointer();
    }
}

void CursorController::setEnabled(bool enabled) {
    // Set before the update, which returns at once while this is false. Disabling keeps
    // `_current`, so that enabling has an entry to put back.
    _enabled = enabled;
    if (!_current) {
        return;
    }
    if (enabled) {
        updateCurrentCursor(true);
    } else {
        Stage::instance().setCursorHidden(false);
        followPointer(false);
        _current->displayObj->removeFromParent();
    }
}

void CursorController::onEnableCursor(const Event& event) {
    setEnabled(event.type() == SHOW_CURSOR);
}

void CursorController::showCursor() {
    _disabledCursor = true;
    updateCurrentCursor(true);
}

void CursorController::hideCursor() {
    _disabledCursor = false;
    updateCurrentCursor(true);
}

void CursorController::addTargetProps(const Ref<DisplayObject>& target, Value props) {
    // The key is weak, so remembering settings does not keep a target alive. Adding a target again
    // replaces its settings.
    _targetProps[target] = std::move(props);
}

void CursorController::uninit(const Ref<DisplayObject>& target) {
    _targetProps.erase(target);
    target->removeEventListeners(this);
}

void CursorController::reMoveCursorTail() {
    // The tail is forgotten before it is removed, so a second call does nothing, and neither does
    // one for a tail that no longer exists.
    if (const auto tail = std::exchange(_tail, {}).lock()) {
        tail->removeFromParent();
    }
}

void CursorController::followPointer(bool follows) {
    Stage& stage = Stage::instance();
    if (follows) {
        stage.addEventListener(MouseEvent::MOUSE_MOVE, this, &CursorController::moveToPointer,
                               {.priority = 10});
    } else {
        stage.removeEventListeners(MouseEvent::MOUSE_MOVE, this);
    }
}

void CursorController::moveToPointer() {
    if (_current) {
        _current->displayObj->setPosition(Stage::instance().pointer());
    }
}

} // namespace tavrenn
