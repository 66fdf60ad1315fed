/*
 * Shows a running job as a bar with its remaining time over the building. When a building is set,
 * its status selects a time span, and follow() draws that span and starts a chain of one-second
 * timeouts. Each tick redraws and then either books the next one or fades the bar out and disposes
 * it. The pending timeout's id is kept so that a new span or a disposal can break the chain.
 */
#include "game/view/context/BuildingProgressBars.h"

#include "game/model/PlayerGarbage.h"
#include "game/util/icons/IconFactory.h"
#include "game/util/text/DurationText.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/bars/ProgressBars.h"
#include "game/view/iso/IsoBuilding.h"
#include "services/utils/TimeFormatter.h"

namespace tavrenn {
namespace {

constexpr double TROUGH_SCALE = 0.75;
constexpr double LABEL_SIZE = 20;
/// How far the label's box reaches down into the bar.
constexpr double LABEL_OVERLAP = 5;

/// The model times a job from when it was loaded, but the bar is to show all of it.
TimePeriod wholeJob(const TimePeriod& rest, int seconds) {
    // With 60 seconds in all and a rest from 40,000 to 70,000 ms, the start moves back to 10,000,
    // so the bar opens half full. The minimum keeps a rest that is longer than the nominal
    // duration from being cut short.
    return {std::min(rest.start(), rest.end() - seconds * TimePeriod::MS_IN_SECOND), rest.end()};
}

// A building in none of the three timed states can still have a span if it is garbage being
// recycled. Otherwise the result is empty and the bar has nothing to follow.
std::optional<TimePeriod> spanOfJob(PlayerBuilding& model) {
    switch (model.status()) {
    case BuildingStatus::ST_CONSTRUCTING:
        return wholeJob(model.constructionTimePeriod(), model.buildtime());
    case BuildingStatus::ST_UPGRADING:
        return wholeJob(model.upgradeTimePeriod(), model.getUpgradetime());
    case BuildingStatus::ST_REPAIRING:
        return model.repairingTimePeriod();
    default:
        auto* garbage = dynamic_cast<PlayerGarbage*>(&model);
        return garbage ? garbage->recycleTimePeriod() : std::nullopt;
    }
}

} // namespace

void IsoBuildingProgressBar::init() {
    BuildingHoverGraphicBase::init();
    const auto trough = IconFactory::instance().getIconWithName("barbg", TROUGH_SCALE);
    _slideBar = content().addNew<StandaloneProgressBar>(CCColors::BONUS_YELLOW, trough->width(),
                                                        trough->height(), CCColors::BUTTON_BG_GREEN,
                                                        0, trough);
    _label = content().add(tipText("", LABEL_SIZE, CCColors::WHITE));
    // Centres the bar on the roof point, with its lower edge there.
    content().setPosition(-_slideBar->targetWidth() / 2, -_slideBar->targetHeight());
}

double IsoBuildingProgressBar::progress() const {
    return _slideBar->progress();
}

void IsoBuildingProgressBar::setProgress(double fraction) {
    _slideBar->setProgress(fraction);
}

const std::string& IsoBuildingProgressBar::timeLabel() const {
    return _label->text();
}

void IsoBuildingProgressBar::setTimeLabel(std::string_view text) {
    if (!_span) {
        return;
    }
    showDuration(*_label, text);
    _label->setPosition((_slideBar->targetWidth() - _label->width()) / 2,
                        LABEL_OVERLAP - _label->height());
}

// Cancelling the pending tick first keeps two chains from running side by side. A span is drawn at
// once, so init() must have made the bar and label.
void IsoBuildingProgressBar::follow(std::optional<TimePeriod> span) {
    clearTimeout(_nextUpdate);
    _span = span;
    if (_span) {
        showTime();
        // A span that is already over ends the bar only after the fade-in has been asked for.
        _nextUpdate = setTimeout(0, this, &IsoBuildingProgressBar::onSecond);
    }
}

void IsoBuildingProgressBar::showTime() {
    setTimeLabel(TimeFormatter::convertMillisToHHMMSS(_span->timeLeft()));
    // A span without length counts as complete, so the next tick ends the bar.
    setProgress(_span->length() > 0 ? _span->progress() : 1);
}

// Redraws before testing, because the test reads the progress just set.
void IsoBuildingProgressBar::onSecond() {
    showTime();
    if (progress() < 1 && !isJobOver()) {
        _nextUpdate = setTimeout(TimePeriod::MS_IN_SECOND, this, &IsoBuildingProgressBar::onSecond);
    } else {
        hide(FADE_SECONDS, 0, true);
    }
}

// Cancels the tick before teardown, so that none fires on a disposed bar.
void IsoBuildingProgressBar::dispose() {
    follow(std::nullopt);
    BuildingHoverGraphicBase::dispose();
}

// The status is recorded before the span is followed, since later ticks compare against it.
void GeneralProgressBar::update(IsoBuilding* building) {
    IsoBuildingProgressBar::update(building);
    if (building) {
        _job = building->model()->status();
    }
    follow(building ? spanOfJob(*building->model()) : std::nullopt);
}

// A building that no longer exists also ends the job.
bool GeneralProgressBar::isJobOver() const {
    const auto view = building();
    return !view || view->model()->status() != _job;
}

} // namespace tavrenn
