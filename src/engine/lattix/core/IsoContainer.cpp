/*
 * Keeps a tree of nodes and a parallel tree of display containers in step. Added and removed
 * children reach the display at once through the hooks, while a change of includeInLayout waits
 * for a render with a parent. The display list can be shorter than the node list, because of
 * children left out, or longer, because of effects, so the two do not always share indices. Events
 * run both ways: relay brings those of the proxy target to the node, and announceChange sends the
 * node's own to the target.
 */
#include "engine/lattix/core/IsoContainer.h"

#include "platform/input/InputEvents.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace tavrenn {

namespace {

/// `checkChild` lets nothing else in.
IsoContainer& asContainer(Node& child) {
    return static_cast<IsoContainer&>(child);
}

/// If `wanted` is one of `types`, repeats the source's events of that type on the node.
template <class E>
void relay(EventName wanted, std::initializer_list<EventType<E>> types, DisplayObject& source,
           Node* node) {
    for (const EventType<E>& type : types) {
        if (type == wanted) {
            source.addEventListener(type, node, [node](E& event) { node->forwardEvent(event); });
        }
    }
}

} // namespace

IsoContainer::IsoContainer() : _container(make<Sprite>()), _proxyTarget(_container) {}

IsoContainer::~IsoContainer() = default;

void IsoContainer::init() {
    createChildren();
}

int IsoContainer::depth() const {
    const Container* displayParent = _container->parent();
    return displayParent != nullptr ? displayParent->getChildIndex(_container.get()) : -1;
}

void IsoContainer::setIncludeInLayout(bool included) {
    if (included != _includeInLayout) {
        _includeInLayout = included;
        _layoutChangePending = true;
    }
}

void IsoContainer::render(bool recursive) {
    preRenderLogic();
    renderLogic(recursive);
    postRenderLogic();
}

void IsoContainer::preRenderLogic() {
    announce(IsoEvent::RENDER, *this);
}

void IsoContainer::renderLogic(bool recursive) {
    // Without a parent the change stays pending, since there is no list to enter or leave.
    if (_layoutChangePending && hasParent()) {
        settleLayoutChange();
    }
    // By index, because a listener may change the list; a removed child outlives the call.
    for (int index = 0; recursive && index < numChildren(); ++index) {
        renderChild(asContainer(*children()[index]));
    }
}

void IsoContainer::postRenderLogic() {
    announce(IsoEvent::RENDER_COMPLETE, *this);
}

void IsoContainer::settleLayoutChange() {
    _layoutChangePending = false;
    // A node left out is only hidden; its container keeps its place among its siblings for when it
    // returns.
    _container->setVisible(_includeInLayout);
    auto* holder = dynamic_cast<IsoContainer*>(parent());
    if (holder == nullptr) {
        return;
    }
    std::erase(holder->_displayListChildren, this);
    if (_includeInLayout) {
        holder->_displayListChildren.push_back(this);
        // This holds for a node that was added while left out, which onChildAdded did not put on
        // display.
        if (!isAddedToDisplay()) {
            holder->_container->addChild(_container);
        }
    }
}

void IsoContainer::setChildIndex(Node* child, int index) {
    if (!contains(child)) {
        return;
    }
    Node::setChildIndex(child, index);
    const Sprite* shown = asContainer(*child)._container.get();
    // A child left out may have no place in the container, and an index valid among the nodes may
    // lie past the end of a shorter display list.
    if (shown->parent() == _container.get() && index < _container->numChildren()) {
        _container->setChildIndex(shown, index);
    }
}

void IsoContainer::sortChildren(const ChildOrder& isBelow) {
    std::vector<int> order(children().size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return isBelow(asContainer(*children()[a]), asContainer(*children()[b]));
    });
    permuteChildren(order);
}

void IsoContainer::updateChildrenOrder(std::span<IsoContainer* const> moved,
                                       const ChildOrder& isBelow) {
    // The moved children are parked at the end in their own order, so what precedes them is the
    // sorted rest. With keys 1, 4, 6 and moved 3, 5 the list starts as 1, 4, 6, 3, 5; then 3 goes
    // in front of 4 at index 1, and 5 in front of 6 at index 3.
    for (IsoContainer* child : moved) {
        setChildIndex(child, numChildren() - 1);
    }
    auto next = moved.begin();
    for (int index = 0; index < numChildren() && next != moved.end(); ++index) {
        if (!isBelow(asContainer(*children()[index]), **next)) {
            setChildIndex(*next++, index);
        }
    }
}

void IsoContainer::permuteChildren(std::span<const int> order) {
    Children& list = childList();
    _displayOrder.clear();
    // Starts as the count of all display children and loses one for each node container found
    // there: 5 display children, 3 of them from nodes, leave 2 effects.
    int effects = _container->numChildren();
    // Each index must occur exactly once in the order, because its reference is moved out of the
    // list here and a second visit would no longer find it.
    for (const int index : order) {
        Sprite* shown = asContainer(*list[index])._container.get();
        effects -= shown->parent() == _container.get() ? 1 : 0;
        _displayOrder.push_back(shown);
        _permuted.push_back(std::move(list[index]));
    }
    list.swap(_permuted);
    _permuted.clear();
    _container->setChildOrder(_displayOrder);

    // That left the effects at the bottom.
    if (effects > 0) {
        _displayOrder.clear();
        // The effects now hold the indices from 0 to effects - 1; listing them alone raises them
        // above the nodes.
        for (int index = 0; index < effects; ++index) {
            _displayOrder.push_back(_container->getChildAt(index).get());
        }
        _container->setChildOrder(_displayOrder);
    }
}

void IsoContainer::checkChild(const Node& child) const {
    if (dynamic_cast<const IsoContainer*>(&child) == nullptr) {
        throw std::invalid_argument("parameter child does not implement IContainer.");
    }
}

void IsoContainer::onChildAdded(Node& child, int index) {
    _isInvalidated = true;
    IsoContainer& added = asContainer(child);
    if (added._includeInLayout) {
        _displayListChildren.push_back(&added);
        added._container->removeFromParent();
        // With children left out, node index 5 can meet a container that holds only 3, and becomes
        // 3.
        _container->addChildAt(added._container, std::min(index, _container->numChildren()));
    }
}

void IsoContainer::onChildRemoved(Node& child) {
    _isInvalidated = true;
    IsoContainer& removed = asContainer(child);
    std::erase(_displayListChildren, &removed);
    _container->removeChild(removed._container);
}

// Relays are made only for types that the node gets listeners for, and on the target of that
// moment, so setProxyTarget has to come before the listeners.
void IsoContainer::onListenerAdded(EventName type) {
    const Ref<DisplayObject> source = _proxyTarget.lock();
    if (!source) {
        return;
    }
    relay(type,
          {DisplayObject::ADDED, DisplayObject::REMOVED, DisplayObject::ADDED_TO_STAGE,
           DisplayObject::REMOVED_FROM_STAGE},
          *source, this);
    relay(type,
          {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK, MouseEvent::MOUSE_MOVE,
           MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER,
           MouseEvent::ROLL_OUT, MouseEvent::MOUSE_WHEEL},
          *source, this);
    relay(type, {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END}, *source,
          this);
}

void IsoContainer::announceChange(EventType<IsoEvent> type, std::string_view property, Pt from,
                                  Pt to) {
    IsoEvent event(type, true);
    event.node = this;
    event.propName = property;
    event.oldValue = from;
    event.newValue = to;
    if (hasEventListener(type)) {
        dispatchEvent(event);
    }
    if (const Ref<DisplayObject> target = _proxyTarget.lock()) {
        target->dispatchEvent(event);
    }
}

} // namespace tavrenn
