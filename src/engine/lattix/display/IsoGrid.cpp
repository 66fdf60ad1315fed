/*
 * Draws a flat grid of square cells and can show an origin marker as its first child. Changing the
 * grid size, the cell size or the origin's visibility only marks the size as changed. At a render
 * the child list is settled first, then the base class has the geometry drawn if it is due.
 */
#include "engine/lattix/display/IsoGrid.h"

#include "engine/lattix/display/IsoOrigin.h"
#include "engine/lattix/utils/IsoDrawingUtil.h"
#include "platform/value/PropertyTable.h"

#include <stdexcept>

namespace tavrenn {

void IsoGrid::init() {
    IsoPrimitive::init();
    if (!hasDescriptor()) {
        setShowOrigin(true);
        setGridlines(std::make_shared<Stroke>(0, 0x000000, 0.1));
        setCellSize(25);
        setGridSize(5, 5);
    }
}

bool IsoGrid::setProperty(std::string_view name, const Value& value) {
    static const PropertyTable<IsoGrid> TABLE{{"cellSize", &IsoGrid::setCellSize},
                                              {"showOrigin", &IsoGrid::setShowOrigin}};
    return TABLE.set(*this, name, value) || IsoPrimitive::setProperty(name, value);
}

void IsoGrid::setGridSize(int columns, int rows, int levels) {
    if (const Size size{columns, rows, levels}; size != _gridSize) {
        _gridSize = size;
        invalidateSize();
    }
}

void IsoGrid::setCellSize(double size) {
    if (size <= 2) {
        // A size of exactly 2 is refused too. The check comes before the assignment, so the old
        // size stays when it throws.
        throw std::invalid_argument("cellSize must be a positive value greater than 2");
    }
    if (size != _cellSize) {
        _cellSize = size;
        invalidateSize();
    }
}

const Ref<IsoOrigin>& IsoGrid::origin() {
    // Made at the first request and then kept, so hiding the origin and showing it again brings
    // back the same object with its styles.
    if (!_origin) {
        _origin = make<IsoOrigin>();
    }
    return _origin;
}

void IsoGrid::setShowOrigin(bool shown) {
    if (shown != _showOrigin) {
        _showOrigin = shown;
        invalidateSize();
    }
}

void IsoGrid::renderLogic(bool recursive) {
    if (_showOrigin) {
        // Both branches may run at every render: adding a child that is there already does
        // nothing, and so does removing null or a node that is no child.
        addChildAt(origin(), 0);
    } else {
        removeChild(_origin.get());
    }
    IsoPrimitive::renderLogic(recursive);
}

void IsoGrid::drawGeometry() {
    Graphics& surface = container()->graphics().clear();
    if (const Ref<IStroke> lines = gridlines()) {
        lines->apply(surface);
    }
    IsoDrawingUtil::drawIsoGrid(surface, _gridSize.columns, _gridSize.rows, _cellSize);

    // Invisible, but it takes the pointer's hits.
    surface.noLine().beginFill(0xFF0000, 0);
    // The rectangle covers the whole grid: 5 × 5 cells of 25 give 125 by 125.
    IsoDrawingUtil::drawIsoRectangle(surface, {}, _cellSize * _gridSize.columns,
                                     _cellSize * _gridSize.rows);
    surface.endFill();
}

} // namespace tavrenn
