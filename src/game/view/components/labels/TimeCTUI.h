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
    };

    void start(const TimePeriod& period, Mode mode = Mode::Plain);
    void stop();
    void dispose() override;

    const TextField& label() const { return *_label; }

protected:
    void init() override;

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
