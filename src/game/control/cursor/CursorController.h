#pragma once

#include "platform/core/Scope.h"
#include "platform/events/EventDispatcher.h"
#include "platform/value/Value.h"

#include <map>
#include <optional>
#include <vector>

namespace tavrenn {

class BitmapData;
class DisplayObject;

/// A stack of custom cursors, the top one of which follows the pointer. Over the HUD, outside the
/// stage and while a window is open, the system's pointer shows instead.
class CursorController : public EventDispatcher {
public:
    /// Sent to the controller, these enable and disable it.
    static constexpr EventType<> SHOW_CURSOR{"showCursor"};
    static constexpr EventType<> HIDE_CURSOR{"hideCursor"};

    struct Entry {
        Ref<DisplayObject> displayObj;
        int id;
        bool keepSystemCursor;
    };

    static CursorController& instance() { return single<CursorController>(); }

    /// Puts the image on top and returns its entry's id, or 0 for null. An image that is in the
    /// stack already keeps its entry.
    int setCursor(const Ref<DisplayObject>& image, bool keepSystemCursor = false);
    int setCursorPicture(const Ref<BitmapData>& picture, bool keepSystemCursor = false);
    void setCursorByID(int id);
    void removeCursor(int id);
    void removeAllCursors();
    bool hasCursor(int id) const;

    const std::optional<Entry>& getCurrentCursor() const { return _current; }
    /// 0 while no custom cursor shows.
    int getCursorWidth() const;
    int getCursorHeight() const;
    void updateCurrentCursor(bool force = false);

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// `SHOW_CURSOR` enables it, and any other event disables it.
    void onEnableCursor(const Event& event);

    /// Whether the system's pointer shows in place of the stack, from the next update on.
    bool disabledCursor() const { return _disabledCursor; }
    void setDisabledCursor(bool disabled) { _disabledCursor = disabled; }
    /// These show and hide the system's pointer at once.
    void showCursor();
    void hideCursor();

    /// Remembers a target's cursor settings until `uninit`.
    void addTargetProps(const Ref<DisplayObject>& target, Value props);
    void uninit(const Ref<DisplayObject>& target);
    /// Remembers something that trails the cursor, to take it off the display later.
    void addCursorTail(const Ref<DisplayObject>& tail) { _tail = tail; }
    void reMoveCursorTail();
    /// No building gives a cursor of its own while it produces, so the list is empty.
    std::vector<Ref<DisplayObject>> getProduceCursor() const { return {}; }
    /// The cursors are made in code, so there is nothing to load.
    void loadCursor() {}

protected:
    void init() override;

private:
    void followPointer(bool follows);
    void moveToPointer();

    std::vector<Entry> _stack;
    std::optional<Entry> _current;
    int _nextId = 1;
    bool _enabled = true;
    bool _disabledCursor = false;
    std::map<Weak<DisplayObject>, Value, std::owner_less<>> _targetProps;
    Weak<DisplayObject> _tail;
};

} // namespace tavrenn
