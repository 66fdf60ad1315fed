#pragma once

#include "platform/core/Scope.h"
#include "platform/events/EventDispatcher.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavrenn {

class DisplayObject;
class GuiBtimapBuildingTipButton;
class HBoxWithTween;
class IsoBuilding;
class PlayerBuilding;

/// The action bar: the row of buttons that rises at the bottom of the screen for a tapped building,
/// and the way to everything that the building offers.
///
/// Its buttons are named "info", "sell", "cancelJob", "speedUp", "upgrade", "train", "remove" and
/// "collect".
class BuildingClickTips : public Object {
public:
    explicit BuildingClickTips(SingleKey) {}
    static BuildingClickTips& instance() { return single<BuildingClickTips>(); }

    /// Opens the bar for a building, after taking down that of another. Does nothing in the map
    /// editor, or when it is up for this building already.
    void show(IsoBuilding& building);
    /// Slides the bar out, and then calls back.
    void hide(Callback done = {});

    bool isShowing() const;
    /// The buttons of the last showing, from left to right.
    const std::vector<Ref<GuiBtimapBuildingTipButton>>& buttons() const { return _buttons; }

protected:
    void init() override;

private:
    using Action = void (*)(const Ref<PlayerBuilding>&);

    void chooseButtons(const PlayerBuilding& building);
    Ref<GuiBtimapBuildingTipButton> addButton(std::string name, std::string_view captionKey,
                                              Ref<DisplayObject> icon, Action action);
    void raiseRow(const std::string& title);
    void run(Action action);
    void refreshCollect();
    /// Null once the building has left the map.
    Ref<PlayerBuilding> model() const;

    Weak<IsoBuilding> _building;
    Ref<HBoxWithTween> _row;
    std::vector<Ref<GuiBtimapBuildingTipButton>> _buttons;
    Weak<GuiBtimapBuildingTipButton> _collectButton;
};

} // namespace tavrenn
