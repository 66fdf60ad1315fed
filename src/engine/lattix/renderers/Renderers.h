#pragma once

#include <functional>

namespace tavrenn {

class IsoDisplayObject;
class IsoScene;
class IsoView;

/// Does something to a scene after a render at which the scene had changed.
class ISceneRenderer {
public:
    virtual ~ISceneRenderer() = default;

    virtual void renderScene(IsoScene& scene) = 0;
};

/// Puts a scene's children into their drawing order.
class ISceneLayoutRenderer : public ISceneRenderer {
public:
    using CollisionDetection = std::function<void(IsoDisplayObject&, IsoDisplayObject&)>;

    /// Kept for callers; no renderer calls it.
    const CollisionDetection& collisionDetection() const { return _collisionDetection; }
    virtual void setCollisionDetection(CollisionDetection test) {
        _collisionDetection = std::move(test);
    }

private:
    CollisionDetection _collisionDetection;
};

/// Does something to a view after each of its renders.
class IViewRenderer {
public:
    virtual ~IViewRenderer() = default;

    virtual void renderView(IsoView& view) = 0;
};

} // namespace tavrenn
