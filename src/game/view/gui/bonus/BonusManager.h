#pragma once

#include "game/model/loot/Bonus.h"
#include "game/view/components/bars/ProgressBars.h"
#include "platform/core/Scope.h"

namespace tavrenn {

/// The combo meter of loot pick-ups. The game has no bonuses at present, so the meter is never
/// shown and counts nothing: its showing, its filling and its rewards wait for a bonus table.
class BonusManager : public GameStatBar {
public:
    explicit BonusManager(SingleKey) {}
    static BonusManager& instance() { return single<BonusManager>(); }

    int pickupCount() const { return _pickupCount; }
    int pickCount() const { return _pickupCount; }
    /// These four give null when there is no such bonus.
    const Bonus* getCurrentlyBonus() const { return bonusStanding(_bonuses, _pickupCount).current; }
    const Bonus* getNextBonus() const { return bonusStanding(_bonuses, _pickupCount).next; }
    const Bonus* getMinBonus() const { return _bonuses.empty() ? nullptr : &_bonuses.front(); }
    const Bonus* getMaxBonus() const { return _bonuses.empty() ? nullptr : &_bonuses.back(); }
    /// The coin that a bonus is worth at the active player's level.
    static int getCoinReward(const Bonus& bonus);

    // With no table, there is nothing to show, to fill or to pay out.
    void show() {}
    void hide() {}
    void setAutoPickUpTime(double /*milliseconds*/) {}
    void setCoinTextTime() {}
    void autoHide() {}
    /// Would pay out a bonus that has been reached, or the one standing, and redraw the meter.
    void callAndUpdate(const Bonus* /*bonus*/ = nullptr) {}
    /// Would fill the meter by one pick-up, and give the bonus that this reaches.
    const Bonus* animateProgress() { return nullptr; }

    void highLight();
    /// Ends the highlight, and the run of pick-ups.
    void reset();

    double width() const override { return targetWidth(); }

private:
    std::vector<Bonus> _bonuses;
    int _pickupCount = 0;
};

} // namespace tavrenn
