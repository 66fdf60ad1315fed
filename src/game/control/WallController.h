#pragma once

#include "platform/core/Scope.h"

namespace tavrenn {

/// Joins the wall segments on the map to their neighbours.
class WallController {
public:
    explicit WallController(SingleKey) {}
    static WallController& instance() { return single<WallController>(); }

    /// Gives every wall the skin that reaches to the walls behind it.
    void refreshWalls();
};

} // namespace tavrenn
