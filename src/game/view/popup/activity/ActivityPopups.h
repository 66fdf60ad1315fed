#pragma once

#include "game/view/popup/GeneralPopup.h"
#include "platform/value/Value.h"

namespace tavrenn {

/// The window of a timed event. When the player closes it, the event has finished.
class ActivityBasePopup : public GeneralPopup {
protected:
    /// Without an event's name, closing reports nothing.
    ActivityBasePopup(std::string_view skinName, PopupAlign align, std::string activity = {},
                      bool useCloseBtn = true);

    void clickToClose() override;
    /// Does nothing when the skin has no such field.
    void setText(std::string_view fieldName, std::string_view text);
    /// Makes "okBtn" close this window and open another.
    template <class Other>
    void leadTo(std::string_view captionKey);

private:
    std::string _activity;
};

/// The rules of the cup contest. Its button leads to the rewards.
class ActivityRankPopup : public ActivityBasePopup {
public:
    ActivityRankPopup();

private:
    void init() override;
};

/// The rewards of the cup contest. Its button leads back to the rules.
class ActivityRankRewardPopup : public ActivityBasePopup {
public:
    ActivityRankRewardPopup();

private:
    void init() override;
};

/// Tells of the gift that comes with a first purchase.
class ActivityPayPopup : public ActivityBasePopup {
public:
    ActivityPayPopup();

private:
    void init() override;
};

/// Shows a promotion's reward. Making it credits the reward's `money` (gems) and `coin`.
class PromotionPopup : public ActivityBasePopup {
public:
    explicit PromotionPopup(Value reward);

private:
    void init() override;

    Value _reward;
};

} // namespace tavrenn
