#pragma once

#include "game/view/popup/GenericPopup.h"
#include "platform/core/Scope.h"

namespace tavrenn {

class CampaignMap;
class MovieClip;
class Timer;
struct PveMapInfo;

/// The battle menu: on the left the paid search for another player's base, and on the right the
/// campaign's islands.
class AttackPopup : public GenericPopup {
public:
    explicit AttackPopup(SingleKey);
    static AttackPopup& instance() { return single<AttackPopup>(); }

    /// Brings the window up to date and selects the newest island. Call it before every showing.
    void showMbutton();
    /// Redraws the campaign after the player's progress has changed.
    void updatepve();
    /// With true, hands out the attack button as it is; with false, hides it and gives null.
    Ref<BasicBitmapButton> showButton(bool show);

    /// The island selected last; null until there has been one.
    const PveMapInfo* activityisland() const;
    /// Whether the next tap on the open sea leaves the attack button where it is.
    bool shoponce() const;
    void setShoponce(bool sparesButton);

    /// The status ticker rests under the window, so the window itself follows the town hall: a
    /// search costs what it shows, and the server charges by the hall's level as it is.
    void activate() override;
    void deactivate() override;

protected:
    void init() override;

private:
    void buildMatchSide();
    void showSearchPrice();
    void goMatch();
    void attack();

    Ref<MovieClip> _clip;
    Ref<CampaignMap> _campaign;
    Ref<Timer> _priceTimer;
    int _shownPrice = 0;
};

} // namespace tavrenn
