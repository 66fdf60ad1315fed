#pragma once

#include "platform/display/DisplayObject.h"

#include <span>

namespace tavrenn {

/// A display object that owns an ordered list of children, the first at the bottom.
/// Every addition goes through `addChildAt` and every removal through `removeChildAt`, so those
/// are the two to override. A removed child lives at least until the end of the loop's step,
/// so an object may remove itself in the middle of one of its own methods.
class Container : public DisplayObject {
public:
    ~Container() override;

    /// Puts the child on top, taking it from its present parent.
    void addChild(const Ref<DisplayObject>& child);
    /// Throws for a null child, an ancestor, or an index outside 0 to `numChildren()`.
    virtual void addChildAt(const Ref<DisplayObject>& child, int index);

    /// Adds a child and hands it back: `_icon = add(IconFactory::coin());`.
    template <class T>
    Ref<T> add(Ref<T> child) {
        addChild(child);
        return child;
    }

    /// Makes a child and adds it: `_label = addNew<TextField>();`.
    template <class T, class... Args>
    Ref<T> addNew(Args&&... args) {
        return add(make<T>(std::forward<Args>(args)...));
    }

    /// Does nothing when the object is not a child.
    void removeChild(const DisplayObject* child);
    void removeChild(const Ref<DisplayObject>& child) { removeChild(child.get()); }
    virtual void removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Copy the list before walking it with anything that may add or remove children.
    const std::vector<Ref<DisplayObject>>& children() const { return _children; }
    const Ref<DisplayObject>& getChildAt(int index) const { return _children.at(index); }
    Ref<DisplayObject> getChildByName(std::string_view name) const;
    /// -1 when the object is not a child.
    int getChildIndex(const DisplayObject* child) const;
    /// Whether the object is this container or lies anywhere below it.
    bool contains(const DisplayObject* object) const;

    /// The index is held to the list. Throws when the object is not a child.
    void setChildIndex(const DisplayObject* child, int index);
    /// Puts the listed children on top in the listed order, in linear time and without events.
    /// Entries that are not children are passed over.
    void setChildOrder(std::span<DisplayObject* const> order);

    /// When false, hits on the children count for the container itself.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool enabled) { _mouseChildren = enabled; }
    /// Switches the pointer on or off for the container and everything in it.
    void setInteractive(bool enabled);
    /// Shows the hand cursor over the container.
    bool buttonMode() const { return _buttonMode; }
    void setButtonMode(bool enabled) { _buttonMode = enabled; }

    bool isInteractive() const override { return true; }

protected:
    std::optional<Rect> measure() const override;
    void paint(Painter& painter) override;
    bool covers(Point local) const override;
    DisplayObject* pickContent(Point local) override;
    /// Whether a local point lies on what the container draws below its children.
    virtual bool coversItself(Point) const { return false; }

private:
    void broadcast(EventType<> type) override;

    std::vector<Ref<DisplayObject>> _children;
    bool _mouseChildren = true;
    bool _buttonMode = false;
};

} // namespace tavrenn
