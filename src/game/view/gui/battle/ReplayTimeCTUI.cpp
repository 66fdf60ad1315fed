/*
 * Runs a replay's countdown by adding up frame steps, and hands each new reading to the replay
 * controller before working out the time left.
 */
#include "game/view/gui/battle/ReplayTimeCTUI.h"

#include "game/control/battle/RePlayFightingController.h"

#include <algorithm>

namespace tavrenn {

void ReplayTimeCTUI::start(const TimePeriod& period, Mode mode) {
    _timeNum = period.start();
    _end = period.end();
    run(mode);
}

double ReplayTimeCTUI::advance() {
    _timeNum += STEP * RePlayFightingController::replayStep();
    RePlayFightingController::instance().addAttackingHeros(_timeNum);
    // A step past the end gives 0, not a negative time.
    return std::max(_end - _timeNum, 0.0);
}

} // namespace tavrenn
