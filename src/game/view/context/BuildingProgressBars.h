#pragma once

#include "game/view/context/BuildingHoverGraphics.h"
#include "platform/time/Loop.h"
#include "services/utils/TimePeriod.h"

#include <optional>

namespace tavrenn {

class StandaloneProgressBar;

/// A bar over a building that fills as a span of time passes, under the time that is left. It
/// updates itself once a second, and fades and disposes itself when the span is over.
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
};

} // namespace tavrenn
