#pragma once

#include "platform/display/Sprite.h"
#include "platform/input/InputEvents.h"
#include "services/utils/IDisposable.h"

namespace tavrenn {

class ScrollTouchList;

/// A cell of a `ScrollTouchList`, whatever its datum; cells derive from `TouchListCell`. It reports
/// the finger to its list, which tells a tap from a drag.
class TouchListPanelItem : public Sprite, public IDisposable {
public:
    /// Called by the list before each new layout.
    void dispose() override {}

    /// The tap: runs the actions of the registered regions under the pointer or, when there is
    /// none, the cell's own.
    virtual void selectItem();

    /// Usually set in `init()`, as `weakCall(this, &Card::onClick)`.
    void setSelectCallBack(Callback action) { _selectCallBack = std::move(action); }
    bool isClickable() const { return _isClickable; }
    void setClickable(bool clickable) { _isClickable = clickable; }
    void setChildrenClickable(bool clickable) { _isChildrenClickable = clickable; }

    /// Makes a part of the cell take the taps on it.
    void registerClickObject(const Ref<DisplayObject>& region, Callback action);
    void unRegisterClickObject(const Ref<DisplayObject>& region);

    bool enabled() const { return _enabled; }
    /// Only darkens: a disabled cell still takes taps.
    virtual void setEnabled(bool enabled);

protected:
    explicit TouchListPanelItem(ScrollTouchList& list, Callback select = {}, bool clickable = true);
    void init() override;

    /// Overrides add a pressed look, and call these.
    virtual void onTouchDown(MouseEvent& event);
    /// On the release or when the pointer leaves, whichever comes first.
    virtual void onTouchUp(MouseEvent& event);

    /// Null once the list is gone.
    Ref<ScrollTouchList> scrollList() const { return _scrollList.lock(); }

private:
    struct ClickObject {
        Weak<DisplayObject> region;
        Callback action;
    };

    bool runClickObjects();

    Weak<ScrollTouchList> _scrollList;
    Callback _selectCallBack;
    std::vector<ClickObject> _clickObjects;
    bool _isClickable;
    bool _isChildrenClickable = true;
    bool _enabled = true;
};

/// A cell that shows one `Datum`. The list places it by the size it has before it gets its datum,
/// so `init()` draws the background (or `width` and `height` are overridden) and `layOut()` the
/// rest.
template <class Datum>
class TouchListCell : public TouchListPanelItem {
public:
    explicit TouchListCell(ScrollTouchList& list, Callback select = {}, bool clickable = true)
        : TouchListPanelItem(list, std::move(select), clickable) {}

    const Datum& data() const { return _data; }
    void setData(Datum data) {
        _data = std::move(data);
        layOut();
    }

protected:
    virtual void layOut() = 0;

private:
    Datum _data{};
};

} // namespace tavrenn
