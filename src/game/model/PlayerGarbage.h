#pragma once

#include "game/model/PlayerBuilding.h"
#include "game/model/catalogue/Building.h"

namespace tavrenn {

/// A tree or a stone, which a builder clears in a job with a timer of its own.
class PlayerGarbage : public PlayerBuilding {
public:
    explicit PlayerGarbage(bool isNew = false);

    bool setProperty(std::string_view name, const Value& value) override;
    const Garbage& record() const override;

    /// The server second at which the clearing began; 0 makes it begin when it is next looked at.
    int startcleantime() const { return _startcleantime; }
    void setStartcleantime(int seconds) { _startcleantime = seconds; }

    /// None unless it is being cleared.
    std::optional<TimePeriod> recycleTimePeriod();
    void setRecycleTimePeriod(std::optional<TimePeriod> period) { _recycle = period; }
    bool isRecyclingOver();

    /// The server has accepted the clearing.
    void startRecycle();
    void onRecycleCanceled();
    /// Ends in `ST_RECYCLED`, on which the view leaves the map.
    void onRecycleFinished();

    void onAllMapObjectAdded() override;
    void dispose() override;

protected:
    bool hasHealth() const override { return false; }

private:
    double cleanTimeLeft();

    int _startcleantime = 0;
    std::optional<TimePeriod> _recycle;
};

} // namespace tavrenn
