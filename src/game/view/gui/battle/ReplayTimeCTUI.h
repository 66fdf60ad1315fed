#pragma once

#include "game/view/components/labels/TimeCTUI.h"

namespace tavrenn {

/// The clock of a replay. It goes by frames, not by the server's clock: each frame adds a fixed
/// step times the replay's speed, drops the troops that are due and shows the time left.
class ReplayTimeCTUI : public TimeCTUI {
public:
    /// The whole milliseconds of a frame.
    static constexpr double STEP = 16;

    /// Takes the first step at once, so a very short period sends `isZero` from within the call.
    void start(const TimePeriod& period, Mode mode = Mode::Quiet);

    /// The clock's reading, on the time base of its period.
    double timeNum() const { return _timeNum; }
    void setTimeNum(double time) { _timeNum = time; }

protected:
    double advance() override;

private:
    double _timeNum = 0;
    double _end = 0;
};

} // namespace tavrenn
