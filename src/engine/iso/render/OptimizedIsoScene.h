#pragma once

#include "engine/lattix/display/IsoScene.h"

namespace tavrenn {

/// The scene of the main layer. With an `IsoSquareRenderer` it sorts only after a change to its
/// standing entities; with any other renderer it is a plain scene.
class OptimizedIsoScene : public IsoScene {
protected:
    void runLayout() override;
    void onChildAdded(Node& child, int index) override;
    void onChildRemoved(Node& child) override;
    void onChildInvalidated(Node& child) override;

private:
    void noteChange(const Node& child);

    bool _needsFullRender = false;
};

/// Orders map entities by the diagonal of the grid that they stand on: cheaper than the depth sort
/// and coarser.
class IsoSquareRenderer : public ISceneLayoutRenderer {
public:
    void renderScene(IsoScene& scene) override { optimizedRenderScene(scene, true); }
    static void optimizedRenderScene(IsoScene& scene, bool full);

    /// Throws: this renderer has no use for one.
    void setCollisionDetection(CollisionDetection test) override;
};

} // namespace tavrenn
