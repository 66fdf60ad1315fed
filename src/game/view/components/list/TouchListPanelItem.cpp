/*
 * Turns presses on a cell into selections, with its list as the judge. A press is reported to the
 * list, and so is its end; if the finger has hardly travelled, the list calls `selectItem`. That
 * runs the actions of the registered regions under the pointer or, failing those, the cell's own
 * callback. The list is held weakly, so it is looked up again at each use.
 */
#include "game/view/components/list/TouchListPanelItem.h"

#include "game/util/ControlLooks.h"
#include "game/view/components/buttons/AbstractButton.h"
#include "game/view/components/list/ScrollTouchList.h"

namespace tavrenn {

TouchListPanelItem::TouchListPanelItem(ScrollTouchList& list, Callback select, bool clickable)
    : _scrollList(weakOf(&list)), _selectCallBack(std::move(select)), _isClickable(clickable) {}

void TouchListPanelItem::init() {
    addEventListener(MouseEvent::MOUSE_DOWN, this, &TouchListPanelItem::onTouchDown);
}

void TouchListPanelItem::onTouchDown(MouseEvent&) {
    addEventListener(MouseEvent::MOUSE_UP, this, &TouchListPanelItem::onTouchUp);
    addEventListener(MouseEvent::ROLL_OUT, this, &TouchListPanelItem::onTouchUp);
    if (const auto list = scrollList()) {
        list->doTouchDown(*this);
    }
}

void TouchListPanelItem::onTouchUp(MouseEvent& event) {
    // Both listeners go at whichever event comes first, so that a press ends once.
    removeEventListener(MouseEvent::MOUSE_UP, this, &TouchListPanelItem::onTouchUp);
    removeEventListener(MouseEvent::ROLL_OUT, this, &TouchListPanelItem::onTouchUp);
    const auto list = scrollList();
    if (!list) {
        return;
    }
    // Leaving is no tap when a drag begins at the cell's edge, or a button in it took the release.
    const bool hasLeft = event.type() == MouseEvent::ROLL_OUT;
    // Leaving across the scroll axis with the button down also ends the press, and still selects
    // the cell if the travel along the axis was short enough.
    if (!hasLeft || (event.buttonDown && !list->isPulling(*this))) {
        list->doTouchUp();
    }
}

void TouchListPanelItem::selectItem() {
    // Regions come first: if one of them acts, the cell's callback and the click sound are
    // skipped.
    if (_isChildrenClickable && runClickObjects()) {
        return;
    }
    if (const Callback action = _isClickable ? _selectCallBack : nullptr) {
        action();
        playButtonClick();
    }
    if (const auto list = scrollList()) {
        list->onMouseUp();
    }
}

bool TouchListPanelItem::runClickObjects() {
    const Point pointer = mousePosition();
    // Collected before any is run, since an action may register or remove regions and so change
    // the list being walked. Where regions overlap, all their actions run.
    std::vector<Callback> actions;
    for (const auto& [weakRegion, action] : _clickObjects) {
        const auto region = weakRegion.lock();
        if (region && action && region->getBounds(this).contains(pointer)) {
            actions.push_back(action);
        }
    }
    for (const Callback& action : actions) {
        action();
    }
    return !actions.empty();
}

void TouchListPanelItem::registerClickObject(const Ref<DisplayObject>& region, Callback action) {
    // Drops an earlier entry, so that registering a region again replaces its action instead of
    // adding a second.
    unRegisterClickObject(region);
    _clickObjects.push_back({region, std::move(action)});
}

void TouchListPanelItem::unRegisterClickObject(const Ref<DisplayObject>& region) {
    std::erase_if(_clickObjects,
                  [&](const ClickObject& entry) { return entry.region.lock() == region; });
}

void TouchListPanelItem::setEnabled(bool enabled) {
    _enabled = enabled;
    GameUtils::setEnabledLook(*this, enabled);
}

} // namespace tavrenn
