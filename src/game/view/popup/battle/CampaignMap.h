#pragma once

#include "game/model/PlayerPveLog.h"
#include "platform/core/Callback.h"
#include "platform/core/Object.h"

namespace tavrenn {

class BasicBitmapButton;
class MovieClip;
struct MouseEvent;
struct PveMapInfo;

/// Brings the campaign's sea chart to life: it shows each island's lock and stars, follows the
/// finger up and down, and keeps the attack button under the island that was chosen.
class CampaignMap : public Object {
public:
    /// `viewHeight` is how much of the chart the screen shows, in the chart's own units.
    CampaignMap(Ref<MovieClip> chart, double viewHeight, Callback onAttack);

    /// The player's progress; the first map and no results when there is none yet.
    static PlayerPveLog progress();

    void redraw();
    /// Selects the newest island and brings it into view.
    void showNewest();

    const PveMapInfo* selection() const { return _selection; }
    const Ref<BasicBitmapButton>& attackButton() const { return _attackButton; }
    /// Set by a selection, so that the tap which made it does not go on to hide the button.
    bool shoponce() const { return _shoponce; }
    void setShoponce(bool sparesButton) { _shoponce = sparesButton; }

protected:
    void init() override;

private:
    struct Sample {
        double y = 0;
        double time = 0;
    };

    Ref<MovieClip> islandOf(const PveMapInfo& map) const;
    void select(const PveMapInfo& map);
    void onTap();

    void onPress();
    void onDrag(MouseEvent& event);
    void onRelease();
    double pointerY() const;
    double lowestY() const;

    Ref<MovieClip> _chart;
    double _viewHeight;
    Callback _onAttack;
    Ref<BasicBitmapButton> _attackButton;
    const PveMapInfo* _selection = nullptr;
    bool _shoponce = false;

    /// The chart's place and the finger's when it was pressed.
    double _pressedAt = 0;
    double _pressY = 0;
    bool _wasDragged = false;
    Sample _newer;
    Sample _older;
};

} // namespace tavrenn
