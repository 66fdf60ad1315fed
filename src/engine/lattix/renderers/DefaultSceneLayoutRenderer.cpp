/*
 * Sorts a list of child indexes by depth and hands the scene the finished order in one step, so no
 * child moves while depths are being read.
 */
#include "engine/lattix/renderers/DefaultSceneLayoutRenderer.h"

#include "engine/lattix/display/IsoScene.h"

#include <algorithm>
#include <numeric>

namespace tavrenn {

void DefaultSceneLayoutRenderer::renderScene(IsoScene& scene) {
    const std::size_t count = scene.displayListChildren().size();
    if (count == _sortedCount && scene.currentMovingEntities().empty()) {
        return;
    }
    _sortedCount = count;

    _depths.clear();
    for (int index = 0; index < scene.numChildren(); ++index) {
        _depths.push_back(scene.objectAt(index).sceneIndex());
    }
    if (std::is_sorted(_depths.begin(), _depths.end())) {
        return;
    }

    // An insertion sort: from one frame to the next only a few children move, and not far.
    _order.resize(_depths.size());
    std::iota(_order.begin(), _order.end(), 0);
    const auto isBehind = [this](int a, int b) { return _depths[a] < _depths[b]; };
    // Starting at the second entry is valid because an empty or single list has already returned
    // as sorted.
    for (auto next = _order.begin() + 1; next != _order.end(); ++next) {
        if (isBehind(*next, *(next - 1))) {
            // `upper_bound` lands after equal depths, which keeps ties in order. Depths 1, 3, 2
            // give the order 0, 2, 1.
            std::rotate(std::upper_bound(_order.begin(), next, *next, isBehind), next, next + 1);
        }
    }
    scene.permuteChildren(_order);
}

} // namespace tavrenn
