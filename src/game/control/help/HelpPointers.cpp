/*
 * Turns a side into an arrow's rotation and the spot it points at, and puts arrows, cell markers
 * and the mask on their layers. Arrows and markers go into one list as they are made, so a single
 * clearCursor takes them down, wherever the caller placed them. The mask is outside that list: one
 * sprite, moved about and shown or hidden separately.
 */
#include "game/control/help/HelpPointers.h"

#include "game/GameLayers.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/tooltip/ArrowTooltip.h"
#include "game/view/tooltip/IsoArrowTooltip.h"

namespace tavrenn {
namespace {

struct Stance {
    double rotation;
    /// The point of a rectangle that is pointed at, in shares of its size.
    Point share;
};

Stance stanceOf(PointerSide side) {
    // Indexed by the enum's value, so the rows must keep the order of PointerSide.
    constexpr Stance STANCES[] = {{0, {0.5, 0}}, {-90, {0, 0.5}}, {90, {1, 0.5}}, {180, {0.5, 1}}};
    return STANCES[static_cast<std::size_t>(side)];
}

} // namespace

Point middleOfSide(const Rect& bounds, PointerSide side) {
    const Point share = stanceOf(side).share;
    // For a rectangle at (100, 50) of 40 by 20, Below gives (120, 70).
    return {bounds.x + bounds.width * share.x, bounds.y + bounds.height * share.y};
}

HelpPointers::HelpPointers() : _mask(make<Sprite>()) {}

Ref<ArrowTooltip> HelpPointers::makeArrow(PointerSide side) {
    auto arrow = make<ArrowTooltip>();
    arrow->setName("helpPointer");
    arrow->setRotation(stanceOf(side).rotation);
    _shown.push_back(arrow);
    return arrow;
}

ArrowTooltip& HelpPointers::add(PointerSide side, Point tip, Container* parent) {
    Container& holder = parent ? *parent : GameLayers::instance().tooltipContainer();
    const auto arrow = holder.add(makeArrow(side));
    arrow->setPosition(tip);
    return *arrow;
}

Ref<IsoArrowTooltip> HelpPointers::getIsoUpCursor() {
    auto arrow = make<IsoArrowTooltip>();
    _shown.push_back(arrow);
    return arrow;
}

void HelpPointers::markCell(GridPoint cell) {
    const auto marker = make<IsoPrePlaceObject>();
    marker->moveTo(cell.pt().x, cell.pt().y, 0);
    GameIsoStage::instance().addObject(marker, IsoLayer::OVERLAY_SCENE);
    _shown.push_back(marker);
}

void HelpPointers::clearCursor() {
    // The list is emptied before the first dispose, so a pointer added during disposal lands in a
    // fresh list and can't upset the loop.
    for (const auto& object : std::exchange(_shown, {})) {
        object->dispose();
    }
}

void HelpPointers::showMaskAt(Point point) {
    _mask->setPosition(point);
    GameLayers::instance().dialogContainer().addChildAt(_mask, 0);
}

void HelpPointers::hideHelpMask() {
    _mask->removeFromParent();
}

} // namespace tavrenn
