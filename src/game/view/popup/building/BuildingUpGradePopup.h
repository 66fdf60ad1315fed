#pragma once

#include "game/view/popup/building/BuildingPopup.h"
#include "platform/core/Scope.h"

namespace tavrenn {

struct Unlock;

namespace rules {
class LevelList;
}

/// The upgrade window: what a building's next level brings, how long it takes, and the button that
/// pays for it, which is named "confirm".
class BuildingUpGradePopup : public BuildingPopup {
public:
    explicit BuildingUpGradePopup(SingleKey);
    static BuildingUpGradePopup& instance() { return single<BuildingUpGradePopup>(); }

    /// Fills the window, before it is shown.
    void getBuilding(const Ref<PlayerBuilding>& building);

private:
    /// A figure now, what the next level adds to it, and what it is at the highest level.
    struct Stat {
        int current = 0;
        int gain = 0;
        int scale = 0;

        /// "1500+100".
        std::string text() const;
    };

    Stat statOf(const rules::LevelList& figures) const;
    void addHeader();
    void addStatBar(std::string_view icon, const Stat& stat, std::string caption);
    void addStatBars();
    void addDetails();
    /// A heading over a row of cells; an empty row is left out unless it is to be kept.
    void addUnlocks(const char* headingKey, std::vector<Unlock> unlocks, bool keepEmpty);
    void addUpgradeButton();
    void onUpgrade();
};

} // namespace tavrenn
