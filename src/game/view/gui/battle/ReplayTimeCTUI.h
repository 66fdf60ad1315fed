#pragma once

#include "game/view/components/labels/TimeCTUI.h"

namespace tavrenn {

/// The clock of a replay. It goes by frames, not by the wall clock: each frame adds a fixed step
/// times the replay's speed, drops the troops that are due and shows the time left.
class ReplayTimeCTUI : public Sprite, public IDisposable {
public:
    /// Sent once, when the period has run out; for a very short one, from within `start`.
    static constexpr EventType<> isZero = TimeCTUI::isZero;
    /// The whole milliseconds of a frame.
    static constexpr double STEP = 16;

    void start(const TimePeriod& period, TimeCTUI::Mode mode = TimeCTUI::Mode::Plain);
    void stop();
    void dispose() override;

    /// The clock's reading, on the time base of its period.
    double timeNum() const { return _timeNum; }
    void setTimeNum(double time) { _timeNum = time; }

protected:
    void init() override;

private:
    void update();
    void showDigit(int digit);

    Ref<TextField> _label;
    double _timeNum = 0;
    double _end = 0;
    TimeCTUI::Mode _mode = TimeCTUI::Mode::Plain;
    int _lastDigit = 0;
    Weak<BitmapNumberCutDownTip> _digit;
};

} // namespace tavrenn
