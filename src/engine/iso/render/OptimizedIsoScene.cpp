/*
 * Keeps the children of a scene in drawing order and avoids sorting where it can. The add, remove
 * and invalidate hooks report changes to noteChange, which updates _needsFullRender. runLayout
 * hands that flag to IsoSquareRenderer and lowers it in the same step, so a layout pass that finds
 * it down sorts nothing.
 */
#include "engine/iso/render/OptimizedIsoScene.h"

#include "engine/iso/entities/IsoGarbage.h"
#include "engine/iso/map/Map.h"

#include <stdexcept>

namespace tavrenn {

namespace {

/// The diagonal through the middle of the footprint; for a dragged entity, through where it hovers.
double diagonalOf(const IsoContainer& child) {
    // The cast throws std::bad_cast for a child that is no IsoMapEntity, so a scene sorted this
    // way must hold nothing else.
    const auto& entity = dynamic_cast<const IsoMapEntity&>(child);
    const GridPoint cell =
        entity.isBeingMoved() ? Map::isoToGrid(entity.isoPosition()) : entity.gridPoint();
    // Dividing by 2.0 keeps the halves: cell (4, 7) with a footprint of 2 by 3 gives 11 + 2.5 =
    // 13.5.
    return cell.gridX + cell.gridY + (entity.gridWidth() + entity.gridLength()) / 2.0;
}

} // namespace

void OptimizedIsoScene::runLayout() {
    if (dynamic_cast<IsoSquareRenderer*>(layoutRenderer().get()) != nullptr) {
        IsoSquareRenderer::optimizedRenderScene(*this, std::exchange(_needsFullRender, false));
    } else {
        IsoScene::runLayout();
    }
}

void OptimizedIsoScene::onChildAdded(Node& child, int index) {
    noteChange(child);
    IsoScene::onChildAdded(child, index);
}

void OptimizedIsoScene::onChildRemoved(Node& child) {
    noteChange(child);
    IsoScene::onChildRemoved(child);
}

void OptimizedIsoScene::onChildInvalidated(Node& child) {
    noteChange(child);
    IsoScene::onChildInvalidated(child);
}

void OptimizedIsoScene::noteChange(const Node& child) {
    // Walkers change at every frame, and are passed over before any costly type test.
    if (static_cast<const IsoDisplayObject&>(child).isAnimated()) {
        return;
    }
    if (dynamic_cast<const IsoStaticEntity*>(&child) != nullptr) {
        _needsFullRender = dynamic_cast<const IsoGarbage*>(&child) == nullptr;
    }
}

void IsoSquareRenderer::optimizedRenderScene(IsoScene& scene, bool full) {
    if (full) {
        scene.sortChildren([](const IsoContainer& a, const IsoContainer& b) {
            return diagonalOf(a) < diagonalOf(b);
        });
    }
}

void IsoSquareRenderer::setCollisionDetection(CollisionDetection /*test*/) {
    throw std::logic_error("Not implemented!");
}

} // namespace tavrenn
