#pragma once

#include "engine/lattix/renderers/Renderers.h"

#include <vector>

namespace tavrenn {

/// The depth sort: orders a scene by its children's `sceneIndex`, the back-most first. Children of
/// equal depth keep their order, so that they do not flicker. The sort is skipped while the number
/// of children is what it was at the last sort and the scene lists no moving entity.
class DefaultSceneLayoutRenderer : public ISceneLayoutRenderer {
public:
    void renderScene(IsoScene& scene) override;

private:
    std::size_t _sortedCount = 0;
    /// Working memory: each child's depth key by its present index, and the indexes in new order.
    std::vector<int> _depths;
    std::vector<int> _order;
};

} // namespace tavrenn
