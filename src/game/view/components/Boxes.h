#pragma once

#include "game/view/components/Layout.h"
#include "services/utils/IDisposable.h"

namespace tavrenn {

/// A layout box. It lays its children out at once at every change, overriding their positions.
class LayoutBox : public Sprite, public IDisposable {
public:
    /// Sent by a child that wants the column round it laid out again; so is `Event::CHANGE`.
    static constexpr EventType<> RESIZE{"resize"};

    virtual void redraw() = 0;
    /// Removes every child, without disposing any.
    void clear();

    /// The room that an enclosing column leaves above and below this box.
    double padding() const { return _padding; }
    double spacing() const { return _spacing; }
    void setSpacing(double spacing);

protected:
    LayoutBox(double spacing, double padding) : _spacing(spacing), _padding(padding) {}

private:
    double _spacing;
    double _padding;
};

/// A column. Children are aligned on the widest that it has ever held.
class VBox : public LayoutBox {
public:
    explicit VBox(double spacing = 10, double padding = 0,
                  HorizontalAlign align = HorizontalAlign::Center)
        : LayoutBox(spacing, padding), _horizontalAlign(align) {}

    void addChildAt(const Ref<DisplayObject>& child, int index) override;
    void removeChildAt(int index) override;
    void redraw() override;
    /// Removes and disposes the children.
    void dispose() override;

    HorizontalAlign horizontalAlign() const { return _horizontalAlign; }
    void setHorizontalAlign(HorizontalAlign align);
    double maxWidth() const { return _maxWidth; }
    void setMaxWidth(double width);
    /// Aligns on the widest child as it is now, for when children have changed size.
    void refit();

private:
    double widestChild() const;

    HorizontalAlign _horizontalAlign;
    double _maxWidth = 0;
};

/// A row. Children are aligned on the tallest.
class HBox : public LayoutBox {
public:
    /// Without `expandLeft` the row grows towards negative x.
    explicit HBox(double spacing = 10, double padding = 0,
                  VerticalAlign align = VerticalAlign::Middle, bool expandLeft = true)
        : LayoutBox(spacing, padding), _verticalAlign(align), _expandLeft(expandLeft) {}

    void addChildAt(const Ref<DisplayObject>& child, int index) override;
    void removeChildAt(int index) override;
    void redraw() override;
    /// A row leaves its children as they are.
    void dispose() override {}

    VerticalAlign verticalAlign() const { return _verticalAlign; }
    void setVerticalAlign(VerticalAlign align);
    /// Aligns on the tallest child as it is now, for when children have changed size.
    void refit();

private:
    VerticalAlign _verticalAlign;
    bool _expandLeft;
    double _maxHeight = 0;
};

} // namespace tavrenn
