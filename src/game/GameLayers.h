#pragma once

#include "platform/core/Scope.h"
#include "platform/display/Sprite.h"

#include <array>

namespace tavrenn {

class AreaLoadingScreen;
class IsoStage;

/// The shared parts of the screen: the thirteen layers that everything is shown in, and their
/// size. `Game` attaches them. Windows and covers follow a `GameEvent::RESIZE_EVENT` sent here.
class GameLayers : public EventDispatcher {
public:
    explicit GameLayers(SingleKey) {}
    static GameLayers& instance() { return single<GameLayers>(); }

    static double stageWidth();
    static double stageHeight();
    static Rect stageArea();

    /// Bottom to top.
    const auto& all() const { return _layers; }

    Sprite& isoStageContainer() const { return *_layers[IsoStageLayer]; }
    Sprite& battleContainer() const { return *_layers[Battle]; }
    Sprite& pveMapContainer() const { return *_layers[PveMap]; }
    Sprite& hudContainer() const { return *_layers[Hud]; }
    Sprite& lootContainer() const { return *_layers[Loot]; }
    Sprite& topContainer() const { return *_layers[Top]; }
    Sprite& animationContainer() const { return *_layers[Animation]; }
    Sprite& popupContainer() const { return *_layers[Popups]; }
    Sprite& dialogContainer() const { return *_layers[Dialog]; }
    Sprite& helpContainer() const { return *_layers[Help]; }
    Sprite& tooltipContainer() const { return *_layers[Tooltip]; }
    Sprite& loadingScreenContainer() const { return *_layers[LoadingScreen]; }
    Sprite& cursorContainer() const { return *_layers[Cursor]; }

    /// Made, hidden, on first use.
    AreaLoadingScreen& areaLoadingScreen();

    /// The stage that shows the map; null until `Game` names it.
    Ref<IsoStage> isoStage() const { return _isoStage.lock(); }
    void setIsoStage(Weak<IsoStage> stage) { _isoStage = std::move(stage); }

protected:
    void init() override;

private:
    enum Layer {
        IsoStageLayer,
        Battle,
        PveMap,
        Hud,
        Loot,
        Top,
        Animation,
        Popups,
        Dialog,
        Help,
        Tooltip,
        LoadingScreen,
        Cursor,
        LayerCount,
    };

    std::array<Ref<Sprite>, LayerCount> _layers;
    Ref<AreaLoadingScreen> _areaLoadingScreen;
    Weak<IsoStage> _isoStage;
};

} // namespace tavrenn
