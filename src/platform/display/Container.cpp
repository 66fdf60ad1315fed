/*
 * Keeps an ordered list of children in step with each child's `_parent` link, and passes
 * measuring, painting and hit testing on to them. Adding and removing send events whose listeners
 * may change the same lists, so state is looked up again after the events. Changes to the list end
 * in `invalidate`, which makes the cached bounds here and further up stale. Painting runs from the
 * first child to the last, and picking runs the other way, so the child seen on top is asked
 * first.
 */
#include "platform/display/Container.h"

#include "platform/render/Painter.h"
#include "platform/time/Loop.h"

#include <algorithm>
#include <stdexcept>

namespace tavrenn {

// A child may be held elsewhere and outlive the container, so its link back must not dangle. No
// events are sent.
Container::~Container() {
    for (const Ref<DisplayObject>& child : _children) {
        child->_parent = nullptr;
    }
}

void Container::addChild(const Ref<DisplayObject>& child) {
    addChildAt(child, numChildren());
}

void Container::addChildAt(const Ref<DisplayObject>& child, int index) {
    // An index equal to the number of children is allowed and appends.
    if (!child || index < 0 || index > numChildren()) {
        throw std::out_of_range("addChildAt needs a child and an index within the list");
    }
    // A loop of parents would make the walks up the tree endless.
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == child.get()) {
            throw std::logic_error("A container cannot hold itself or its ancestor");
        }
    }
    // Moving within the same list sends no events. An index one past the end is held to the last
    // place by `setChildIndex`.
    if (child->_parent == this) {
        setChildIndex(child.get(), index);
        return;
    }

    // The argument may refer into the very list that the child is about to leave.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy keeps the child alive.
    const Ref<DisplayObject> added = child;
    added->removeFromParent();
    // Listeners to the removal may have put the child somewhere else or kept it where it was.
    if (added->_parent) {
        throw std::logic_error("The child's present parent would not let it go");
    }
    // Those listeners may also have shortened this list since the index was checked.
    _children.insert(_children.begin() + std::min(index, numChildren()), added);
    added->_parent = this;
    invalidate();
    added->dispatchEvent(Event(ADDED, true));
    // The stage is looked up after `ADDED`, as a listener may have taken the child out again.
    if (added->stage()) {
        added->broadcast(ADDED_TO_STAGE);
    }
}

void Container::removeChild(const DisplayObject* child) {
    if (child && child->_parent == this) {
        removeChildAt(getChildIndex(child));
    }
}

void Container::removeChildAt(int index) {
    // Throws for an index outside the list. The reference is a copy, since the one in the list
    // goes away below.
    const Ref<DisplayObject> child = _children.at(index);
    Loop::instance().keepForThisStep(child);
    // A listener that hears of the removal may well ask for it again.
    if (!std::exchange(child->_isLeaving, true)) {
        child->dispatchEvent(Event(REMOVED, true));
        if (child->stage()) {
            child->broadcast(REMOVED_FROM_STAGE);
        }
        child->_isLeaving = false;
    }
    // A listener may have removed the child already or shifted its place, so the parent is checked
    // and the position searched for anew.
    if (child->_parent == this) {
        _children.erase(std::find(_children.begin(), _children.end(), child));
        child->_parent = nullptr;
        invalidate();
    }
}

void Container::removeChildren() {
    // Walks a copy from top to bottom; `removeChild` passes over those that a listener has taken
    // out in the meantime.
    const std::vector<Ref<DisplayObject>> children = _children;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        removeChild(*child);
    }
}

void Container::broadcast(EventType<> type) {
    DisplayObject::broadcast(type);
    // A listener may change the list, so a copy is walked, and a child that has left since is not
    // told.
    for (const Ref<DisplayObject>& child : std::vector(_children)) {
        if (child->_parent == this) {
            child->broadcast(type);
        }
    }
}

// Looks at direct children only; of several with the same name, the lowest is returned.
Ref<DisplayObject> Container::getChildByName(std::string_view name) const {
    for (const Ref<DisplayObject>& child : _children) {
        if (child->name() == name) {
            return child;
        }
    }
    return nullptr;
}

// Searches from the top, so children near the top are found soonest. Running past the bottom
// leaves -1.
int Container::getChildIndex(const DisplayObject* child) const {
    int index = numChildren() - 1;
    while (index >= 0 && _children[index].get() != child) {
        --index;
    }
    return index;
}

// Walks up from the object, so the cost depends on its depth and not on the number of children.
// Null gives false.
bool Container::contains(const DisplayObject* object) const {
    while (object && object != this) {
        object = object->_parent;
    }
    return object != nullptr;
}

void Container::setChildIndex(const DisplayObject* child, int index) {
    const int present = getChildIndex(child);
    if (present < 0) {
        throw std::logic_error("setChildIndex needs a child of this container");
    }
    const auto from = _children.begin() + present;
    const auto to = _children.begin() + std::clamp(index, 0, numChildren() - 1);
    // The children in between close up by one place. With A, B, C, D, moving A to 2 gives B, C, A,
    // D, and moving D to 1 gives A, D, B, C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    invalidate();
}

void Container::setChildOrder(std::span<DisplayObject* const> order) {
    // A listed child is marked by losing its parent for the moment.
    std::vector<Ref<DisplayObject>> listed;
    // The references keep the children alive while they are out of the list. With A, B, C, D and
    // the order C, A, the result is B, D, C, A. An entry listed twice counts the first time, as
    // its parent is already cleared the second time.
    listed.reserve(order.size());
    for (DisplayObject* child : order) {
        if (child && child->_parent == this) {
            child->_parent = nullptr;
            listed.push_back(refOf(child));
        }
    }
    std::erase_if(_children, [](const Ref<DisplayObject>& child) { return !child->_parent; });
    for (Ref<DisplayObject>& child : listed) {
        child->_parent = this;
        _children.push_back(std::move(child));
    }
    invalidate();
}

void Container::setInteractive(bool enabled) {
    setMouseEnabled(enabled);
    setMouseChildren(enabled);
}

// Hidden children and masks count too. Children without bounds add nothing, and if none has bounds
// the result is empty. Children whose revision has not changed answer from their cache.
std::optional<Rect> Container::measure() const {
    std::optional<Rect> bounds;
    for (const Ref<DisplayObject>& child : _children) {
        if (const std::optional<Rect>& own = child->cachedBounds()) {
            const Rect placed = child->_matrix.mapRect(*own);
            bounds = bounds ? bounds->united(placed) : placed;
        }
    }
    return bounds;
}

void Container::paint(Painter& painter) {
    // The children lie all over memory, and a frame's walk mostly waits for them: each is asked
    // for a few children ahead.
    constexpr std::size_t AHEAD = 3;
    const auto prefetch = [this](std::size_t index) {
        if (index < _children.size()) {
            const auto* object = reinterpret_cast<const char*>(_children[index].get());
            // Touches the object in steps of 64 bytes, a common cache line size. Fields that a
            // derived class adds are not fetched.
            for (std::size_t line = 0; line < sizeof(DisplayObject); line += 64) {
                __builtin_prefetch(object + line);
            }
        }
    };
    // The loop below fetches from index 3 on, so the first three are fetched here.
    for (std::size_t index = 0; index < AHEAD; ++index) {
        prefetch(index);
    }
    for (std::size_t index = 0; index < _children.size(); ++index) {
        prefetch(index + AHEAD);
        painter.paintChild(*_children[index]);
    }
}

// Tests shapes alone and ignores the mouse switches, unlike `pickContent`. A child scaled to
// nothing has no inverse and covers no point.
bool Container::covers(Point local) const {
    const auto isUnder = [local](const Ref<DisplayObject>& child) {
        const std::optional<Matrix> inverse = child->_matrix.inverted();
        return child->_visible && !child->_isMask && inverse &&
               child->covers(inverse->apply(local));
    };
    return coversItself(local) || std::any_of(_children.begin(), _children.end(), isUnder);
}

DisplayObject* Container::pickContent(Point local) {
    if (!_mouseChildren) {
        // With the children switched off, the container is tested as one shape through `covers`,
        // which still includes them.
        return DisplayObject::pickContent(local);
    }
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        DisplayObject* hit = (*child)->pick(local);
        if (hit && hit->isInteractive()) {
            return hit;
        }
        // A child that cannot take the pointer itself passes the hit to the container. If the
        // container is switched off too, the search goes on to the children below.
        if (hit && mouseEnabled()) {
            return this;
        }
    }
    return mouseEnabled() && coversItself(local) ? this : nullptr;
}

} // namespace tavrenn
