/*
 * Keeps a layer of iso objects in order and styled. Changes to children collect in a list and mark
 * the scene as changed; the next render handles the base class's part first, then runs layout and
 * styling if the scene is marked, and clears both the mark and the list. A scene hangs either in a
 * parent node or directly in a display container, which it holds only weakly.
 */
#include "engine/lattix/display/IsoScene.h"

#include "engine/lattix/renderers/DefaultSceneLayoutRenderer.h"

#include <algorithm>
#include <stdexcept>

namespace tavrenn {

void IsoScene::setChildIndex(Node* child, int index) {
    IsoContainer::setChildIndex(child, index);
    invalidateScene();
}

SceneBounds IsoScene::isoBounds(bool excludeAnimatedChildren) const {
    std::optional<IsoBounds> all;
    for (const IsoContainer* child : displayListChildren()) {
        // The cast relies on checkChild(), which admits only iso display objects.
        const auto& object = static_cast<const IsoDisplayObject&>(*child);
        if (excludeAnimatedChildren && object.isAnimated()) {
            continue;
        }
        const IsoBounds box = object.isoBounds();
        // The first box stands in for the missing total, so the zero point is not drawn into the
        // result: a single child from 50 to 75 gives 50 to 75, not 0 to 75. With no child counted,
        // the result is a default box.
        const IsoBounds before = all.value_or(box);
        all = {std::min(before.left, box.left),     std::max(before.right, box.right),
               std::min(before.back, box.back),     std::max(before.front, box.front),
               std::min(before.bottom, box.bottom), std::max(before.top, box.top)};
    }
    return {all.value_or(IsoBounds())};
}

void IsoScene::setLayoutRenderer(Ref<ISceneLayoutRenderer> renderer) {
    // Null is let through even when no renderer is set, because a factory may still have to be
    // dropped.
    if (renderer && renderer == _layoutRenderer) {
        return;
    }
    // This must come before the assignment, since it clears the renderer as well.
    setLayoutFactory({});
    _layoutRenderer = std::move(renderer);
}

void IsoScene::setLayoutFactory(LayoutFactory factory) {
    _layoutRenderer = nullptr;
    _layoutFactory = std::move(factory);
    invalidateScene();
}

void IsoScene::setStyleRenderers(std::vector<StyleFactory> factories) {
    _styleRenderers = std::move(factories);
    invalidateScene();
}

void IsoScene::setHostContainer(Container* host) {
    if (host == nullptr || host == hostContainer()) {
        return;
    }
    // The scene leaves its parent node first, as its owner is now the host.
    if (hasParent()) {
        parent()->removeChild(this);
    }
    _host = weakOf(host);
    host->addChild(container());
}

Object* IsoScene::owner() const {
    Container* host = hostContainer();
    return host != nullptr ? host : IsoContainer::owner();
}

void IsoScene::renderLogic(bool recursive) {
    IsoContainer::renderLogic(recursive);
    if (isInvalidated()) {
        if (_layoutEnabled) {
            runLayout();
        }
        if (_stylingEnabled && !_styleRenderers.empty()) {
            runStyling();
        }
        // Cleared after layout and styling, so that a renderer which reorders children through
        // setChildIndex() does not leave the scene marked for another round.
        setInvalidated(false);
    }
    _invalidatedChildren.clear();
}

void IsoScene::postRenderLogic() {
    IsoContainer::postRenderLogic();
    sceneRendered();
}

void IsoScene::runLayout() {
    // A factory goes before a fixed renderer. If neither gives one, a new default renderer does
    // the layout.
    if (const Ref<ISceneLayoutRenderer> renderer =
            _layoutFactory ? _layoutFactory() : _layoutRenderer) {
        renderer->renderScene(*this);
    } else {
        DefaultSceneLayoutRenderer().renderScene(*this);
    }
}

void IsoScene::runStyling() {
    // Cleared once for all renderers, so that each draws over what the earlier ones drew.
    container()->graphics().clear();
    // The loop walks a copy, so a renderer may replace the list while it runs.
    for (const StyleFactory& factory : std::vector(_styleRenderers)) {
        factory()->renderScene(*this);
    }
}

void IsoScene::checkChild(const Node& child) const {
    if (dynamic_cast<const IsoDisplayObject*>(&child) == nullptr) {
        throw std::invalid_argument("parameter child is not of type IIsoDisplayObject");
    }
}

void IsoScene::onChildRemoved(Node& child) {
    IsoContainer::onChildRemoved(child);
    // The list holds plain pointers, so a removed child must leave it before it can be destroyed.
    std::erase(_invalidatedChildren, &child);
}

void IsoScene::onChildInvalidated(Node& child) {
    auto* object = static_cast<IsoDisplayObject*>(&child);
    if (std::ranges::find(_invalidatedChildren, object) == _invalidatedChildren.end()) {
        _invalidatedChildren.push_back(object);
    }
    invalidateScene();
}

} // namespace tavrenn
