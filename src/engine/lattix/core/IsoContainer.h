#pragma once

#include "engine/lattix/core/Node.h"
#include "platform/display/Sprite.h"

#include <span>

namespace tavrenn {

/// A node with a display container, which holds the containers of its children in their order.
/// Pointer and display-list events of the container can be heard on the node itself.
class IsoContainer : public Node {
public:
    /// Whether the first node is drawn below the second.
    using ChildOrder = std::function<bool(const IsoContainer&, const IsoContainer&)>;

    IsoContainer();
    ~IsoContainer() override;

    /// Never null. Other code may add effects of its own to it.
    const Ref<Sprite>& container() const { return _container; }
    /// The container's place among its display siblings, or -1 while it has no display parent.
    int depth() const;
    bool isAddedToDisplay() const { return _container->parent() != nullptr; }
    bool isAddedToStage() const { return _container->stage() != nullptr; }

    /// A node that is left out is hidden from its next render on.
    bool includeInLayout() const { return _includeInLayout; }
    void setIncludeInLayout(bool included);
    /// The children that are included in layout, in the order of their addition.
    const std::vector<IsoContainer*>& displayListChildren() const { return _displayListChildren; }

    /// Whether the next render has something to apply.
    virtual bool isInvalidated() const { return _isInvalidated; }
    void setInvalidated(bool invalidated) { _isInvalidated = invalidated; }

    /// Applies what has changed to the display container.
    virtual void render(bool recursive = true);

    /// Does nothing when the node is not a child.
    void setChildIndex(Node* child, int index) override;
    /// Children that compare equal keep their order.
    void sortChildren(const ChildOrder& isBelow);
    /// Merges `moved`, which is in order, back among the other children, which are too.
    void updateChildrenOrder(std::span<IsoContainer* const> moved, const ChildOrder& isBelow);
    /// Gives the children a new order, in which `order[i]` is the present index of the i-th, in
    /// linear time. Effects that others have put into the container end up on top.
    void permuteChildren(std::span<const int> order);

protected:
    void init() override;
    /// A hook for children that the node makes itself.
    virtual void createChildren() {}

    /// The three steps of `render`.
    virtual void preRenderLogic();
    virtual void renderLogic(bool recursive);
    virtual void postRenderLogic();
    virtual void renderChild(IsoContainer& child) { child.render(); }

    void checkChild(const Node& child) const override;
    void onChildAdded(Node& child, int index) override;
    void onChildRemoved(Node& child) override;
    void onListenerAdded(EventName type) override;

    /// Chooses the display object that serves the node's pointer events and carries its bubbling
    /// ones; null for none. At first it is the container.
    void setProxyTarget(const Ref<DisplayObject>& target) { _proxyTarget = target; }
    /// Sends a change to the node's own listeners and then up the display list.
    void announceChange(EventType<IsoEvent> type, std::string_view property, Pt from, Pt to);

private:
    void settleLayoutChange();

    Ref<Sprite> _container;
    Weak<DisplayObject> _proxyTarget;
    std::vector<IsoContainer*> _displayListChildren;
    /// Working memory of `permuteChildren`.
    Children _permuted;
    std::vector<DisplayObject*> _displayOrder;
    bool _includeInLayout = true;
    bool _layoutChangePending = false;
    bool _isInvalidated = false;
};

} // namespace tavrenn
