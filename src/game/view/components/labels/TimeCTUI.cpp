/*
 * Counts a time down in a text field, once a frame. `start` stores the period and `run` registers
 * `update`, which asks `advance` for the milliseconds left, writes them and gives the warning of
 * the current mode. At zero it stops itself and sends `isZero`. `init` must have run before, as
 * `update` writes to the label.
 */
#include "game/view/components/labels/TimeCTUI.h"

#include "game/util/CCColors.h"
#include "game/util/text/DurationText.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/tooltip/BitmapNumbers.h"
#include "platform/display/Stage.h"
#include "platform/time/Loop.h"
#include "platform/value/Convert.h"
#include "platform/value/Strings.h"
#include "services/utils/TimeFormatter.h"

namespace tavrenn {
namespace {

constexpr double LABEL_WIDTH = 100;
constexpr int WARNING_SECONDS = 10;
constexpr int FIRST_BIG_DIGIT = 3;

} // namespace

void TimeCTUI::init() {
    _label = add(tipText("00", 24, CCColors::LIGHT_BLUE, TextAlign::Center, LABEL_WIDTH));
    // The box keeps its width, and a time that fills it stays on one line.
    _label->setAutoSize(TextField::AutoSize::None);
    _label->setWordWrap(false);
}

void TimeCTUI::start(const TimePeriod& period, Mode mode) {
    _period = period;
    run(mode);
}

void TimeCTUI::run(Mode mode) {
    _mode = mode;
    addFrameListener(this, &TimeCTUI::update);
    // Shows the time without waiting for a frame. If the time is already up, `isZero` is sent from
    // inside this call, so listeners have to be added earlier.
    update();
}

void TimeCTUI::stop() {
    removeFrameListener(this, &TimeCTUI::update);
}

void TimeCTUI::dispose() {
    stop();
    // The overlay is held weakly and may be gone already, in which case there is nothing to
    // dispose.
    if (const auto digit = std::exchange(_digit, {}).lock()) {
        digit->dispose();
    }
}

void TimeCTUI::update() {
    const double left = advance();
    const std::string text = TimeFormatter::convertMillisToHHMMSS(left);
    showDuration(*_label, trim(text));

    // Rounded down: 10999 ms count as 10 seconds and turn the label red, 11000 ms do not.
    const int seconds = floorToInt(left / TimePeriod::MS_IN_SECOND);
    if (_mode == Mode::Plain && seconds <= WARNING_SECONDS) {
        TextFieldFactory::recolor(*_label, CCColors::RED);
    }
    // `_lastDigit` keeps the frames of one second from each dropping another overlay.
    if (_mode == Mode::BigDigits && seconds > 0 && seconds <= FIRST_BIG_DIGIT &&
        seconds != _lastDigit) {
        showDigit(seconds);
    }
    if (left <= 0) {
        // Stops first, so that a listener may start the next period.
        stop();
        dispatchEvent(isZero);
    }
}

void TimeCTUI::showDigit(int digit) {
    _lastDigit = digit;
    TextFieldFactory::recolor(*_label, CCColors::RED);
    const auto overlay = Stage::instance().addNew<BitmapNumberCutDownTip>();
    overlay->addBitmapTextString(std::to_string(digit));
    overlay->showAndDestroy(0.5);
    _digit = overlay;
}

} // namespace tavrenn
