#pragma once

#include "game/model/BuildingStatus.h"
#include "game/view/context/BuildingHoverGraphics.h"
#include "platform/time/Loop.h"
#include "services/utils/TimePeriod.h"

#include <optional>

namespace tavrenn {

class StandaloneProgressBar;

/// A bar over a building that fills as a span of time passes, under the time that is left. It
/// updates itself once a second, and fades and disposes itself when the span or its job is over.
class IsoBuildingProgressBar : public BuildingHoverGraphicBase {
public:
    double progress() const;
    void setProgress(double fraction);
    const std::string& timeLabel() const;
    /// Does nothing while the bar has no span.
    void setTimeLabel(std::string_view text);

    void dispose() override;

protected:
    void init() override;
    /// Without a span the bar stays empty.
    void follow(std::optional<TimePeriod> span);
    /// Whether what the bar times has ended before its span, as a cancelled job does.
    virtual bool isJobOver() const { return false; }

private:
    void showTime();
    void onSecond();

    Ref<StandaloneProgressBar> _slideBar;
    Ref<TextField> _label;
    std::optional<TimePeriod> _span;
    TimeoutId _nextUpdate = 0;
};

/// The bar of whichever job is running on its building when it is given one.
class GeneralProgressBar : public IsoBuildingProgressBar {
public:
    void update(IsoBuilding* building) override;

protected:
    /// Once the building has left the status that it was in when the bar came.
    bool isJobOver() const override;

private:
    BuildingStatus _job = BuildingStatus::ST_IDLE;
};

} // namespace tavrenn
