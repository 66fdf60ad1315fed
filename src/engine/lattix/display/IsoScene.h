#pragma once

#include "engine/lattix/core/IsoDisplayObject.h"
#include "engine/lattix/renderers/Renderers.h"

namespace tavrenn {

/// One layer of a view. Its children, all iso display objects, are drawn in the order of their
/// addition, unless layout is on: then a renderer orders them whenever the scene has changed.
class IsoScene : public IsoContainer {
public:
    using LayoutFactory = std::function<Ref<ISceneLayoutRenderer>()>;
    using StyleFactory = std::function<Ref<ISceneRenderer>()>;

    IsoDisplayObject& objectAt(int index) const {
        return static_cast<IsoDisplayObject&>(*getChildAt(index));
    }
    void setChildIndex(Node* child, int index) override;

    void invalidateScene() { setInvalidated(true); }
    /// The children whose position, size or style has changed since the last render.
    const std::vector<IsoDisplayObject*>& invalidatedChildren() const {
        return _invalidatedChildren;
    }
    SceneBounds isoBounds(bool excludeAnimatedChildren = false) const;

    bool layoutEnabled() const { return _layoutEnabled; }
    void setLayoutEnabled(bool enabled) { _layoutEnabled = enabled; }
    /// The renderer that serves every layout; null while a factory makes one for each.
    const Ref<ISceneLayoutRenderer>& layoutRenderer() const { return _layoutRenderer; }
    /// Null goes back to a new depth sort for each layout.
    void setLayoutRenderer(Ref<ISceneLayoutRenderer> renderer);
    void setLayoutFactory(LayoutFactory factory);

    bool stylingEnabled() const { return _stylingEnabled; }
    void setStylingEnabled(bool enabled) { _stylingEnabled = enabled; }
    /// Renderers that redraw the container's own drawing whenever the scene has changed.
    const std::vector<StyleFactory>& styleRenderers() const { return _styleRenderers; }
    void setStyleRenderers(std::vector<StyleFactory> factories);

    /// While this list is not empty the depth sort runs at every change.
    std::vector<Weak<IsoDisplayObject>>& currentMovingEntities() { return _movingEntities; }

    /// A display container that shows the scene directly, in place of a parent node or a view.
    Container* hostContainer() const { return _host.lock().get(); }
    /// Null changes nothing.
    void setHostContainer(Container* host);
    Object* owner() const override;

protected:
    void renderLogic(bool recursive) override;
    void postRenderLogic() override;
    /// Puts the children in order; runs at a render that finds the scene changed.
    virtual void runLayout();
    /// Runs at the end of every render.
    virtual void sceneRendered() {}

    void checkChild(const Node& child) const override;
    void onChildRemoved(Node& child) override;
    void onChildInvalidated(Node& child) override;

private:
    void runStyling();

    bool _layoutEnabled = false;
    bool _stylingEnabled = true;
    Ref<ISceneLayoutRenderer> _layoutRenderer;
    LayoutFactory _layoutFactory;
    std::vector<StyleFactory> _styleRenderers;
    std::vector<IsoDisplayObject*> _invalidatedChildren;
    std::vector<Weak<IsoDisplayObject>> _movingEntities;
    Weak<Container> _host;
};

} // namespace tavrenn
