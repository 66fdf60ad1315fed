/*
 * Builds the windows of timed events on one base, which ties closing a window to reporting its
 * event as finished. The two contest windows lead to each other by closing themselves and adding
 * the other as a new popup. The purchase window only fills in its texts from the stored record,
 * while the promotion window also credits its reward as it is set up.
 */
#include "game/view/popup/activity/ActivityPopups.h"

#include "game/activity/ActivityManager.h"
#include "game/model/GameObjectManager.h"
#include "game/util/ControlLooks.h"
#include "game/util/DisplayUtils.h"
#include "game/view/popup/PopupManager.h"
#include "platform/clip/MovieClip.h"
#include "platform/text/TextField.h"
#include "services/config/AppConfig.h"

namespace tavrenn {

ActivityBasePopup::ActivityBasePopup(std::string_view skinName, PopupAlign align,
                                     std::string activity, bool useCloseBtn)
    : GeneralPopup(skinName, 0, 0, useCloseBtn), _activity(std::move(activity)) {
    _alginType = align;
}

void ActivityBasePopup::clickToClose() {
    // The event is reported only after the base class has begun to close the window.
    GeneralPopup::clickToClose();
    if (!_activity.empty()) {
        ActivityManager::instance().finish(_activity);
    }
}

void ActivityBasePopup::setText(std::string_view fieldName, std::string_view text) {
    if (const auto field = as<TextField>(_currentlyMC->getChildByName(fieldName))) {
        field->setText(text);
    }
}

// The template's body stands outside the header, so it can be instantiated only in this file,
// where both of its callers are.
template <class Other>
void ActivityBasePopup::leadTo(std::string_view captionKey) {
    const auto turnOver = [this] {
        // A second tap during the closing would report the event again and open a second copy of
        // the other window.
        if (PopupManager& windows = PopupManager::instance(); !windows.isClosing(*this)) {
            // Going through clickToClose means that turning over to the other window also reports
            // the contest as finished.
            clickToClose();
            windows.addPopup(make<Other>());
        }
    };
    registerButton("okBtn", weakCall(this, turnOver), AppConfig::text().getValue(captionKey));
}

ActivityRankPopup::ActivityRankPopup()
    : ActivityBasePopup("ActivityRankPopup", PopupAlign::Top, ActivityManager::ACTIVITY_RANK) {}

void ActivityRankPopup::init() {
    ActivityBasePopup::init();
    setTitle(AppConfig::text().getValue("ArenaDescription3"));
    setText("descText", AppConfig::text().getValue("ArenaDescription") + "\n\n");
    leadTo<ActivityRankRewardPopup>("ArenaReward");
}

ActivityRankRewardPopup::ActivityRankRewardPopup()
    : ActivityBasePopup("ActivityRankRewardPopup", PopupAlign::Center,
                        ActivityManager::ACTIVITY_RANK) {}

void ActivityRankRewardPopup::init() {
    ActivityBasePopup::init();
    setTitle(AppConfig::text().getValue("ArenaDescription3"));
    leadTo<ActivityRankPopup>("Rules");
}

ActivityPayPopup::ActivityPayPopup() : ActivityBasePopup("ActivityPayPopup", PopupAlign::Center) {}

void ActivityPayPopup::init() {
    ActivityBasePopup::init();
    const Config& texts = AppConfig::text();
    const Value& record =
        GameObjectManager::getInstance().activityRecord[ActivityManager::FIRST_PAY];
    setTitle(texts.getValue("ActivityPay1"));
    setText("t1", texts.getValue("ActivityPay4"));
    setText("t2", texts.getValue("ActivityPay2"));
    // Without a stored count the text is filled in with 0.
    setText("t3", texts.getText("ActivityPay3", record["count"].textOr("0")));
    registerButton(
        "ok", [] {}, "", "领取");
}

PromotionPopup::PromotionPopup(Value reward)
    : ActivityBasePopup("PromotionPopup", PopupAlign::Top, ActivityManager::PROMOTION),
      _reward(std::move(reward)) {}

void PromotionPopup::init() {
    ActivityBasePopup::init();
    // The button only closes the window and reports the promotion. The reward does not wait for
    // it, as it is credited further down.
    registerButton("RewardBtn", weakCall(this, &PromotionPopup::clickToClose), "", "領取獎勵");
    setTitle("歡迎來到Tavrenn");

    auto& model = GameObjectManager::getInstance();
    // With a `money` of 50, 50 points are credited and the field reads X50. At zero or below
    // nothing is credited, and the panel and its number are hidden.
    if (const int gems = _reward["money"].toInt(); gems > 0) {
        model.applyAccountChange(Value::object({{"points", gems}}));
        setText("pointsText", "X" + _reward["money"].toText());
    } else {
        GameUtils::hideIfExists(_currentlyMC->getChildByName("moneyPanel").get());
        GameUtils::hideIfExists(_currentlyMC->getChildByName("pointsText").get());
    }
    // Coins are credited in both cases, with no test of the amount.
    model.applyAccountChange(Value::object({{"coin", _reward["coin"].toInt()}}));
}

} // namespace tavrenn
