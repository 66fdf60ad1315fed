#pragma once

#include "game/view/popup/building/BuildingPopup.h"
#include "platform/core/Scope.h"

namespace tavrenn {

class PlayerContainerEntity;
class PlayerOutputBuilding;
class PlayerTownBuilding;
class StandaloneProgressBar;
class Timer;

/// The info window: a building's health, what it stores or produces, its description, and the
/// facts of a tower or the troops of the camps.
class MapEntityInfoPopup : public BuildingPopup {
public:
    explicit MapEntityInfoPopup(SingleKey);
    static MapEntityInfoPopup& instance() { return single<MapEntityInfoPopup>(); }

    /// Fills the window, before it is shown.
    void updateInfo(const Ref<PlayerBuilding>& building);

    /// The first call of a filling adds the bar, with the icon of its kind: "coin", "oil" or
    /// "camp".
    void setCapacityBar(int amount, int maximum, std::string_view kind);

    void deactivate() override;

protected:
    void init() override;

private:
    Ref<StandaloneProgressBar> addGauge(std::string_view icon, const std::string& caption = {},
                                        double progress = 0);
    void addBars(const PlayerContainerEntity& container);
    void addBars(const PlayerOutputBuilding& producer);
    void addBars(const PlayerTownBuilding& hall);
    void refreshOutput();
    Ref<DisplayObject> makeDetails() const;

    Ref<StandaloneProgressBar> _capacityBar;
    Ref<Timer> _refreshTimer;
};

} // namespace tavrenn
