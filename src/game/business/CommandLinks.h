#pragma once

#include "game/model/ModelLinks.h"

#include <map>

/// All that the commands ask of the flow, the managers and the screens above them. Each is
/// connected once at start-up, with `Port<ICommandFlow>::connect(...)`; until then its calls do
/// nothing.
namespace tavrenn {

class Value;

struct ICommandFlow {
    virtual ~ICommandFlow() = default;
    /// Until it is, requests have no time-outs and the metadata of replies is held back.
    virtual bool isStartupComplete() const { return false; }
    /// Reloads the home map, without a loading text.
    virtual void reloadHome() {}
    /// The campaign log has changed: the attack window redraws the selected map.
    virtual void onCampaignProgress() {}
};

/// The home map. It finds a building's view through `PlayerBuilding::view`, which may be null.
struct ICommandMap {
    virtual ~ICommandMap() = default;
    /// Outlines the blocked tiles in white and fades the outline in a second.
    virtual void blinkBuildGrid() {}
    /// The camp's troops follow it. Its view stands at the new place, its model still at the old.
    virtual void onCampBuildingMoved(PlayerBuilding& /*camp*/) {}
    /// Takes away the range that was drawn while the tower was being moved.
    virtual void removeDefenceArea(PlayerBuilding& /*tower*/) {}
    /// Places the tower's soldiers afresh for its level.
    virtual void checkDefencePeopleAndShow(PlayerBuilding& /*tower*/) {}
};

/// What the barracks are training, by their data ids. Most requests report it.
struct ITrainingState {
    virtual ~ITrainingState() = default;
    /// Each queue as "troop:count" entries joined by commas.
    virtual std::map<int, std::string> getProducePetsForMetadata() const { return {}; }
    /// The server second at which the unit in training was started; now when there is none.
    virtual std::map<int, double> producePetsTimeArr() const { return {}; }
};

/// What the player sees of a command that did not get its way, beside the `ServerErrorDialog`.
struct ICommandNotices {
    virtual ~ICommandNotices() = default;
    /// The dialog that closes every window and reloads the home map.
    virtual void showRefreshDialog() {}
    /// The same dialog, saying that the server cannot keep the player's progress.
    virtual void showSaveFailure() {}
    virtual void hideAreaLoadingScreen() {}
    /// Says for good that the server takes no more players.
    virtual void showLoginRefused() {}
    /// Says that the chosen opponent has a shield.
    virtual void showUnderProtection() {}
};

/// The quests and the timed events.
struct ICommandQuests {
    virtual ~ICommandQuests() = default;
    virtual bool inShowingQuest(const std::string& /*questId*/) const { return false; }
    /// Queues the window that credits the offer's `money` and `coin`.
    virtual void showPromotion(const Value& /*offer*/) {}
    virtual void finishActivity(const std::string& /*name*/) {}
};

} // namespace tavrenn
