/*
 * Corner, centre and overlap arithmetic for axis-aligned boxes, with limits that count as inside.
 */
#include "engine/lattix/bounds/IsoBounds.h"

namespace tavrenn {

std::array<Pt, 8> IsoBounds::getPts() const {
    return {{{left, back, bottom},
             {right, back, bottom},
             {right, front, bottom},
             {left, front, bottom},
             {left, back, top},
             {right, back, top},
             {right, front, top},
             {left, front, top}}};
}

bool IsoBounds::containsPt(const Pt& pt) const {
    return left <= pt.x && pt.x <= right && back <= pt.y && pt.y <= front && bottom <= pt.z &&
           pt.z <= top;
}

Pt PrimitiveBounds::centerPt() const {
    return {left + width() / 2, back + length() / 2, bottom + height() / 2};
}

// Boxes meet only if their ranges overlap on all three axes; a gap on one is enough to part them.
bool PrimitiveBounds::intersects(const IsoBounds& other) const {
    return left <= other.right && other.left <= right && back <= other.front &&
           other.back <= front && bottom <= other.top && other.bottom <= top;
}

// With left at -100 and right at 300 this gives x = 200, while the middle in iso space is 100.
Pt SceneBounds::centerPt() const {
    return {width() / 2, length() / 2, height() / 2};
}

} // namespace tavrenn
