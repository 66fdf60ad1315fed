#pragma once

#include "game/model/PlayerBuilding.h"
#include "game/model/catalogue/Building.h"

namespace tavrenn {

/// A producer of coin or oil. It fills from its last harvest on, is ready at 15 % of its capacity,
/// and stops while the player's stock is at the cap.
class PlayerOutputBuilding : public PlayerBuilding {
public:
    explicit PlayerOutputBuilding(bool isNew = false);

    bool setProperty(std::string_view name, const Value& value) override;
    const OutputBuilding& record() const override;

    /// Coin or oil; none for an item id that is neither producer.
    std::optional<Resource> produceType() const;

    /// The server second of the last harvest.
    int harvesttime() const { return _harvesttime; }
    void setHarvesttime(int seconds) { _harvesttime = seconds; }

    /// The wait until it is ready.
    const std::optional<TimePeriod>& harvestPeriod() const { return _harvestPeriod; }
    void setHarvestPeriod(std::optional<TimePeriod> period) { _harvestPeriod = period; }

    /// Whether the active player's stock is below the cap.
    bool hasSpaceToProduce() const;
    /// Whether the wait is over and there is room.
    bool isReadyToHarvest() const;

    /// The whole seconds since the last harvest.
    int getModifiedTimePassedSec() const;
    /// What a harvest after that many seconds would give: no more than fits under the cap, and
    /// nothing while the last harvest is unanswered.
    int getHarvestOuputs(int seconds) const;

    /// Decides between full, ready and producing, unless a job runs on it.
    void initHarvest();

    /// Collects: credits the player at once and tells the server.
    void startHarvest();
    bool isAwaitingHarvestReply() const { return _isAwaitingHarvestReply; }
    /// The harvest's request has ended, well or badly.
    void onHarvestAnswered() { _isAwaitingHarvestReply = false; }

    void onAllMapObjectAdded() override;
    void setIdle() override;

protected:
    void onStatusChanged(BuildingStatus status) override;
    BuildingStatus restingStatus() const override { return ST_PRODUCING; }

private:
    rules::Production production() const { return record().production(level()); }
    double millisSinceHarvest() const;
    /// How much of an amount fits under the active player's cap.
    int partThatFits(int amount) const;

    int _harvesttime = 0;
    std::optional<TimePeriod> _harvestPeriod;
    bool _isAwaitingHarvestReply = false;
};

} // namespace tavrenn
