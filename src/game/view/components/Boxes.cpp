/*
 * Lays out children in a column or a row by walking a cursor along them and aligning each one
 * across it. The extent they are aligned on is a stored maximum, updated when children come and
 * go, and redraw() only reads it. After a child changes size, refit() is therefore needed to
 * measure again.
 */
#include "game/view/components/Boxes.h"

#include <algorithm>

namespace tavrenn {

void LayoutBox::clear() {
    while (numChildren() > 0) {
        // Names Sprite's version on purpose: the boxes' own would lay out again after every child.
        // The stored maximum stays as it was until refit().
        Sprite::removeChildAt(0);
    }
}

void LayoutBox::setSpacing(double spacing) {
    _spacing = spacing;
    redraw();
}

void VBox::addChildAt(const Ref<DisplayObject>& child, int index) {
    LayoutBox::addChildAt(child, index);
    // Either event repeats the layout with the stored width; it does not widen the column for a
    // child that has grown.
    child->addEventListener(RESIZE, this, &VBox::redraw);
    child->addEventListener(Event::CHANGE, this, &VBox::redraw);
    setMaxWidth(std::max(_maxWidth, child->width()));
}

void VBox::removeChildAt(int index) {
    // Must come before the removal, while the index still leads to this child.
    getChildAt(index)->removeEventListeners(this);
    LayoutBox::removeChildAt(index);
    // Taking the larger value keeps the column from narrowing when its widest child goes.
    setMaxWidth(std::max(_maxWidth, widestChild()));
}

void VBox::redraw() {
    double cursor = 0;
    for (const auto& child : children()) {
        const auto* box = dynamic_cast<const LayoutBox*>(child.get());
        // Padding counts above and below. With spacing 10, a child 40 high moves the cursor to 50;
        // a box 20 high with padding 5 then sits at 55, and the next child starts at 90.
        const double margin = box ? box->padding() : 0;
        const auto left = alignedOffset(_maxWidth - child->width(), _horizontalAlign);
        // Without an offset from the alignment, the child keeps its own x.
        child->setPosition(left.value_or(child->x()), cursor + margin);
        cursor += child->height() + spacing() + 2 * margin;
    }
}

void VBox::dispose() {
    disposeChildren(*this);
}

void VBox::setHorizontalAlign(HorizontalAlign align) {
    _horizontalAlign = align;
    redraw();
}

void VBox::setMaxWidth(double width) {
    _maxWidth = width;
    redraw();
}

void VBox::refit() {
    setMaxWidth(widestChild());
}

double VBox::widestChild() const {
    double widest = 0;
    for (const auto& child : children()) {
        widest = std::max(widest, child->width());
    }
    return widest;
}

void HBox::addChildAt(const Ref<DisplayObject>& child, int index) {
    LayoutBox::addChildAt(child, index);
    _maxHeight = std::max(_maxHeight, child->height());
    redraw();
}

void HBox::removeChildAt(int index) {
    LayoutBox::removeChildAt(index);
    // Measured after the removal, so unlike a column's width a row's height can go down.
    _maxHeight = localBounds().height;
    redraw();
}

// Unlike the column, a row takes no account of the padding of boxes inside it.
void HBox::redraw() {
    const double direction = _expandLeft ? 1 : -1;
    double cursor = 0;
    for (const auto& child : children()) {
        const auto top = alignedOffset(_maxHeight - child->height(), _verticalAlign);
        child->setPosition(cursor, top.value_or(child->y()));
        cursor += (child->width() + spacing()) * direction;
    }
}

void HBox::setVerticalAlign(VerticalAlign align) {
    _verticalAlign = align;
    redraw();
}

void HBox::refit() {
    // Starting from 0 lets the height shrink, and leaves an empty row at 0.
    _maxHeight = 0;
    for (const auto& child : children()) {
        _maxHeight = std::max(_maxHeight, child->height());
    }
    redraw();
}

} // namespace tavrenn
