#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Scope.h"
#include "platform/display/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrenn {

class GuiBtimapBuildingTipButton;
class HBoxWithTween;
class IsoBuilding;
class PlayerBuilding;

/// The action bar: the row of buttons that rises at the bottom of the screen for a tapped building,
/// and the way to everything that the building offers. A request that comes while the row is on the
/// move is carried out when it has come to rest, except that a row on its way up ignores another
/// building. When the building's job ends, the row comes up again with what is on offer then.
///
/// Its buttons are named "info", "sell", "cancelJob", "speedUp", "upgrade", "train", "remove" and
/// "collect".
class BuildingClickTips : public Object {
public:
    using Button = GuiBtimapBuildingTipButton;

    explicit BuildingClickTips(SingleKey) {}
    static BuildingClickTips& instance() { return single<BuildingClickTips>(); }

    /// Opens the bar for a building, after taking down that of another. Does nothing in the map
    /// editor, when it is up for this building already, or while it rises for another.
    void show(IsoBuilding& building);
    /// Slides the bar out, and then calls back.
    void hide(Callback done = {});

    bool isShowing() const { return !_wanted.expired(); }
    /// What the bar covers of the stage, title included, while it is up or rising for that
    /// building.
    std::optional<Rect> areaOnStage(const IsoBuilding& building) const;
    /// From left to right; none while the bar is down.
    const std::vector<Ref<Button>>& buttons() const { return _buttons; }

protected:
    void init() override;

private:
    enum class Phase { Down, Rising, Up, Sinking };
    struct Offer;

    /// Starts the next move towards showing the wanted building, if the row is at rest.
    void move();
    void raise(const Ref<IsoBuilding>& building);
    void onSunk();
    void addButtons(const PlayerBuilding& building);
    Button& addButton(const Offer& offer);
    void onTap(const Offer& offer);
    void onFrame();
    void placeRow();

    Phase _phase = Phase::Down;
    Weak<IsoBuilding> _wanted;
    Weak<IsoBuilding> _shown;
    bool _wasAtRest = true;
    std::vector<Callback> _afterHiding;

    Ref<HBoxWithTween> _row;
    /// At rest: a pressed button shrinks.
    double _rowWidth = 0;
    std::vector<Ref<Button>> _buttons;
    Weak<Button> _collectButton;
};

} // namespace tavrenn
