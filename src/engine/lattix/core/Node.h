#pragma once

#include "engine/lattix/events/IsoEvent.h"
#include "platform/events/EventDispatcher.h"

#include <any>
#include <string>
#include <vector>

namespace tavrenn {

/// A node of the scene graph. It owns its children and belongs to at most one parent.
/// A removed child lives at least until the end of the loop's step, so an object may remove itself
/// in the middle of one of its own methods.
class Node : public EventDispatcher {
public:
    using Children = std::vector<Ref<Node>>;

    Node();
    ~Node() override;

    /// A serial number over all nodes.
    int uid() const { return _uid; }
    /// The id that was set, or else "node" and the serial number.
    std::string id() const;
    void setId(std::string id) { _id = std::move(id); }
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// A payload for callers.
    std::any& data() { return _data; }

    /// What holds the node: its parent, or for a hosted scene the display container.
    virtual Object* owner() const { return _parent; }
    Node* parent() const { return _parent; }
    bool hasParent() const { return _parent != nullptr; }
    Node& getRootNode();
    /// The leaves below this node, depth first; `withBranches` lists each branch after its own.
    Children getDescendantNodes(bool withBranches = false) const;

    /// Copy the list before walking it with anything that may add or remove children.
    const Children& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Whether the node is a direct child.
    bool contains(const Node* node) const { return node != nullptr && node->_parent == this; }
    /// Throws for an index past the end.
    const Ref<Node>& getChildAt(int index) const { return _children.at(index); }
    /// -1 when the node is not a child.
    int getChildIndex(const Node* child) const;
    Ref<Node> getChildByID(std::string_view id) const;

    void addChild(const Ref<Node>& child) { addChildAt(child, numChildren()); }
    /// Takes the node from its present parent. The index is held to the list. Does nothing when
    /// the node, or another of its id, is a child already.
    void addChildAt(Ref<Node> child, int index);
    /// Throws when the node is not a child.
    virtual void setChildIndex(Node* child, int index);

    /// These return the removed child, or null when there is no such child.
    Ref<Node> removeChild(const Node* child) { return removeChildAt(getChildIndex(child)); }
    Ref<Node> removeChildAt(int index);
    Ref<Node> removeChildByID(std::string_view id) { return removeChild(getChildByID(id).get()); }
    /// Sends no `CHILD_REMOVED`.
    void removeAllChildren();

protected:
    /// Throws when the node may not be a child of this one.
    virtual void checkChild(const Node& /*child*/) const {}
    /// These run once the child list has changed, before any event is sent.
    virtual void onChildAdded(Node& /*child*/, int /*index*/) {}
    virtual void onChildRemoved(Node& /*child*/) {}
    /// A child's first change since its last render.
    virtual void onChildInvalidated(Node& /*child*/) {}

    /// Tells the parent and the listeners that this node needs a render.
    void announceInvalidation();
    /// Sends an event about a node, at next to no cost while nobody listens.
    void announce(EventType<IsoEvent> type, Node& subject);
    /// For reordering only.
    Children& childList() { return _children; }

private:
    Node* _parent = nullptr;
    Children _children;
    int _uid;
    std::string _id;
    std::string _name;
    std::any _data;
};

} // namespace tavrenn
