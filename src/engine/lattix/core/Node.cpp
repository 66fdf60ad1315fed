/*
 * Owns an ordered list of children and keeps each child's _parent pointer in step with it.
 * addChildAt and removeChildAt first settle the list and the pointer, then call the virtual hook,
 * then announce the change, so hook and listeners both find the tree in its new state. An
 * invalidation likewise goes to the parent's hook first and then to the node's own listeners.
 */
#include "engine/lattix/core/Node.h"

#include "platform/core/SerialNumber.h"
#include "platform/time/Loop.h"

#include <algorithm>
#include <stdexcept>

namespace tavrenn {

Node::Node() : _uid(SerialNumber<Node>::next()) {}

Node::~Node() {
    // References held elsewhere can keep a child alive, and it must not point to a dead parent.
    for (const Ref<Node>& child : _children) {
        child->_parent = nullptr;
    }
}

std::string Node::id() const {
    return _id.empty() ? "node" + std::to_string(_uid) : _id;
}

Node& Node::getRootNode() {
    return _parent != nullptr ? _parent->getRootNode() : *this;
}

Node::Children Node::getDescendantNodes(bool withBranches) const {
    Children found;
    for (const Ref<Node>& child : _children) {
        const Children below = child->getDescendantNodes(withBranches);
        found.insert(found.end(), below.begin(), below.end());
        // An empty result from below marks a leaf. Under a root with A, which holds B, and C, this
        // gives B, C, and with branches B, A, C.
        if (below.empty() || withBranches) {
            found.push_back(child);
        }
    }
    return found;
}

int Node::getChildIndex(const Node* child) const {
    if (!contains(child)) {
        return -1;
    }
    const auto place = std::ranges::find(_children, child, &Ref<Node>::get);
    return static_cast<int>(place - _children.begin());
}

Ref<Node> Node::getChildByID(std::string_view id) const {
    const auto place = std::ranges::find(_children, id, &Node::id);
    return place == _children.end() ? nullptr : *place;
}

void Node::addChildAt(Ref<Node> child, int index) {
    if (!child) {
        throw std::invalid_argument("A child node is required");
    }
    // A check that throws does so before anything has changed, so a refused child stays with its
    // old parent.
    checkChild(*child);
    // Only an id that was set can be a twin of another.
    if (contains(child.get()) || (!child->_id.empty() && getChildByID(child->_id))) {
        return;
    }
    if (child->_parent != nullptr) {
        child->_parent->removeChild(child.get());
    }
    index = std::clamp(index, 0, numChildren());
    child->_parent = this;
    _children.insert(_children.begin() + index, child);
    onChildAdded(*child, index);
    announce(IsoEvent::CHILD_ADDED, *child);
}

void Node::setChildIndex(Node* child, int index) {
    const int present = getChildIndex(child);
    if (present < 0) {
        throw std::invalid_argument("The node is not a child");
    }
    Ref<Node> moved = std::move(_children[present]);
    _children.erase(_children.begin() + present);
    // The list is one shorter here, so with 4 children an index of 9 becomes 3, the last place.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(moved));
}

Ref<Node> Node::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) {
        return nullptr;
    }
    Ref<Node> child = std::move(_children[index]);
    _children.erase(_children.begin() + index);
    child->_parent = nullptr;
    Loop::instance().keepForThisStep(child);
    onChildRemoved(*child);
    announce(IsoEvent::CHILD_REMOVED, *child);
    return child;
}

void Node::removeAllChildren() {
    // The list is emptied and every parent pointer cleared before the first hook runs, so no hook
    // sees a half-emptied node. Only the hooks run here; CHILD_REMOVED is not announced.
    const Children removed = std::exchange(_children, {});
    for (const Ref<Node>& child : removed) {
        child->_parent = nullptr;
        Loop::instance().keepForThisStep(child);
    }
    for (const Ref<Node>& child : removed) {
        onChildRemoved(*child);
    }
}

void Node::announceInvalidation() {
    if (_parent != nullptr) {
        _parent->onChildInvalidated(*this);
    }
    announce(IsoEvent::INVALIDATE, *this);
}

void Node::announce(EventType<IsoEvent> type, Node& subject) {
    if (hasEventListener(type)) {
        IsoEvent event(type);
        event.node = &subject;
        dispatchEvent(event);
    }
}

} // namespace tavrenn
