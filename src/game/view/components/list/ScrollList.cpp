/*
 * Shows data page by page in a fixed set of cells that are refilled rather than rebuilt.
 * `setSource` keeps the data together with the functions that make and fill a cell. Cells of the
 * same kind are refilled at once through `changePageIndex`; otherwise a layout on the next frame
 * makes new ones. Both ways end in `showPage`, which also sets the state of the arrows.
 */
#include "game/view/components/list/ScrollList.h"

#include "game/view/components/Layout.h"
#include "game/view/components/buttons/GameSkinButton.h"
#include "platform/time/Loop.h"

#include <algorithm>

namespace tavrenn {

ScrollList::ScrollList(double width, double height, int columns, int rows, double gap)
    : _area{0, 0, width, height},
      _columns(std::max(columns, 1)),
      _rows(std::max(rows, 1)),
      _gap(gap) {}

void ScrollList::init() {
    _content = addNew<Sprite>();
    setStepLeftButtonSkin("StepLeftButton");
    setStepRightButtonSkin("StepRightButton");
}

int ScrollList::lastPage() const {
    // With 8 cells to a page, 8 items give 7 / 8 = 0 and 9 items give 8 / 8 = 1.
    return _source.count > 0 ? (_source.count - 1) / (_rows * _columns) : -1;
}

void ScrollList::setSource(Source source, int page) {
    // Each cell class has its own `makeCell` function, so equal pointers mean the same kind of
    // cell. This has to be compared before `_source` is overwritten.
    const bool keepsCells = source.makeCell == _source.makeCell && !_panelItems.empty();
    _source = std::move(source);
    if (keepsCells) {
        changePageIndex(page);
    } else {
        _content->removeChildren();
        _panelItems.clear();
        scheduleLayout();
    }
}

void ScrollList::changePageIndex(int page) {
    // With a last page of 4, page 7 becomes 3 and page -2 becomes 0. Without data the last page is
    // -1, and the result is raised to 0.
    _page = std::max(page > lastPage() ? lastPage() - 1 : page, 0);
    showPage();
    dispatchEvent(INDEX_CHANGE_EVENT);
}

void ScrollList::setOffsetx(double offset) {
    _arrowOffset.x = offset;
    scheduleLayout();
}

void ScrollList::setOffsety(double offset) {
    _arrowOffset.y = offset;
    scheduleLayout();
}

void ScrollList::setGap(double gap) {
    _gap = gap;
    scheduleLayout();
}

void ScrollList::setStepLeftButtonSkin(std::string skinName) {
    replaceArrow(_stepLeftButton, std::move(skinName), -1);
}

void ScrollList::setStepRightButtonSkin(std::string skinName) {
    replaceArrow(_stepRightButton, std::move(skinName), 1);
}

void ScrollList::replaceArrow(Ref<GameSkinButton>& arrow, std::string skinName, int step) {
    if (arrow) {
        arrow->removeFromParent();
        arrow->dispose();
    }
    // The page is read when the arrow is pressed, so the step counts from the page shown then.
    const auto turnPage = weakCall(this, [this, step] { changePageIndex(_page + step); });
    arrow = addNew<GameSkinButton>(std::move(skinName), "", turnPage);
    scheduleLayout();
}

void ScrollList::scheduleLayout() {
    _needToLayout = true;
    addFrameListener(this, &ScrollList::layOut);
}

void ScrollList::layOut() {
    // Taken off the frame first, so that a listener of `LAYOUTED_EVENT` may schedule another
    // layout without losing it.
    removeFrameListener(this, &ScrollList::layOut);
    _needToLayout = false;

    Rect arrows = _area.inflated(_arrowOffset.x, 0);
    arrows.y += _arrowOffset.y;
    alignIn(*_stepLeftButton, arrows, Anchor::Left);
    alignIn(*_stepRightButton, arrows, Anchor::Right);

    makeCells();
    showPage();
    dispatchEvent(LAYOUTED_EVENT);
}

void ScrollList::makeCells() {
    _content->removeChildren();
    _panelItems.clear();
    if (!_source.makeCell) {
        return;
    }
    Point pitch;
    for (int slot = 0; slot < _rows * _columns; ++slot) {
        const auto cell = _content->add(_source.makeCell());
        const int rowIndex = slot / _columns;
        pitch = {cell->width() + _gap, cell->height() + _gap};
        cell->setPosition(slot % _columns * pitch.x, rowIndex * pitch.y);
        cell->addEventListener(GameListEvent::LISTITEMSELECTED, this, &ScrollList::onItemSelected);
        _panelItems.push_back(cell);
    }
    // The pitch includes a gap after the last cell, which is taken off again: 3 columns of 50 with
    // a gap of 10 are 3 * 60 - 10 = 170 wide.
    const Point pageSize{_columns * pitch.x - _gap, _rows * pitch.y - _gap};
    _content->setPosition(_area.centre() - pageSize * 0.5);
}

void ScrollList::showPage() {
    // On page 1 of a 2 by 4 grid the cells get the indexes 8 to 15. Those past the end of the data
    // are filled with nothing, which clears what the previous page left in them.
    int index = _page * _rows * _columns;
    for (const auto& cell : _panelItems) {
        _source.fill(*cell, _source.data, index++);
    }
    _stepLeftButton->setEnabled(_page > 0);
    _stepRightButton->setEnabled(_page < lastPage());
}

void ScrollList::onItemSelected(GameListEvent& event) {
    // The cell's own event ends here, and one with the same data goes out from the list instead.
    event.stopImmediatePropagation();
    dispatchEvent(GameListEvent(event.data));
}

} // namespace tavrenn
