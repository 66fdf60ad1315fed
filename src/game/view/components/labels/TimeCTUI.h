#pragma once

#include "platform/display/Sprite.h"
#include "services/utils/IDisposable.h"
#include "services/utils/TimePeriod.h"

namespace tavrenn {

class BitmapNumberCutDownTip;
class TextField;

/// A label that counts a period down against the server's clock, and turns red for good near its
/// end.
class TimeCTUI : public Sprite, public IDisposable {
public:
    /// Sent once, when the period is over.
    static constexpr EventType<> isZero{"isZero"};

    enum class Mode {
        /// Red for the last ten seconds.
        Plain,
        /// Drops a big 3, 2 and 1 over the stage.
        BigDigits,
        /// Gives no warning.
        Quiet,
    };

    void start(const TimePeriod& period, Mode mode = Mode::Plain);
    void stop();
    void dispose() override;

    const TextField& label() const { return *_label; }

protected:
    void init() override;

    /// Updates the label now, and then on every frame until the time is up.
    void run(Mode mode);
    /// Runs once an update, and gives the milliseconds that are left.
    virtual double advance() { return _period.timeLeft(); }

private:
    void update();
    void showDigit(int digit);

    Ref<TextField> _label;
    TimePeriod _period{0, 0};
    Mode _mode = Mode::Plain;
    int _lastDigit = 0;
    Weak<BitmapNumberCutDownTip> _digit;
};

} // namespace tavrenn
